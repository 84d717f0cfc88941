#include "platform/core/file_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qe {

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = std::strerror(errno);
    return false;
  }
  // The buffered write may only fail on the flush or the close, so each step is checked.
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  int reason = ok ? 0 : errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    reason = errno;
  }
  if (!ok) error = std::strerror(reason != 0 ? reason : EIO);
  return ok;
}

}  // namespace qe
