#include "board/packaged_text.h"

#include <string>

#include "board/stage_file_io.h"
#include "platform/engine.h"
#include "platform/res/resources.h"

namespace {
// A text resource is named without its extension; the file may carry one of these.
constexpr std::string_view kTextExtensions[] = {"", ".txt", ".bytes"};
// Far above any stage or index file; keeps a stray large file out of memory.
constexpr size_t kMaxTextBytes = 4 << 20;
}  // namespace

std::optional<std::vector<uint8_t>> PackagedText::LoadBytes(std::string_view path) {
  if (!qe::Engine::exists()) return std::nullopt;
  // The roots are searched in order, as the resource loader does, so shipped assets win over
  // generated ones.
  for (const std::string& root : qe::Engine::get().resources().roots()) {
    for (std::string_view extension : kTextExtensions) {
      const std::string file = root + "/" + std::string(path) + std::string(extension);
      if (!StageFileIO::IsExistFile(file)) continue;
      return StageFileIO::ReadAllBytes(file, kMaxTextBytes);
    }
  }
  return std::nullopt;
}
