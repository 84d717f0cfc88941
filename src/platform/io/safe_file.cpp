#include "platform/io/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/engine_log.h"
#include "platform/io/link_free_folder.h"

namespace fs = std::filesystem;

namespace qe::io {
namespace {

// Taken while the program's statics are set up, which is as close to the start of the process
// as portable code gets.
const std::chrono::system_clock::time_point kProcessStart = std::chrono::system_clock::now();

Syscalls& Calls() {
  static Syscalls calls = RealSyscalls();
  return calls;
}

std::string Reason(int error) { return std::strerror(error); }

WriteResult Fail(std::string what) { return WriteResult{false, std::move(what)}; }

// Writes all of bytes to fd, retrying short writes and interruptions; the errno of the failure.
int WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = Calls().write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;  // a write that takes nothing would loop for ever
    data += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

// Syncs the folder so that the rename itself is on the disk. A folder that cannot be opened
// for syncing (some file systems refuse) still holds the renamed file: not a failure.
void SyncFolder(const fs::path& folder) {
  const int fd = Calls().open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  Calls().fsync(fd);
  Calls().close(fd);
}

std::string NextTempPath(const fs::path& target) {
  // A name no other writer of this process uses at the same time; the pid covers other runs.
  static std::atomic<unsigned> counter{0};
  return target.string() + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

bool MakeFoldersWith(const fs::path& folder, std::string& error) {
  if (folder.empty()) return true;
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    error = "cannot create folder " + folder.string() + ": a file is in the way";
    return false;
  }
  if (!MakeFoldersWith(folder.parent_path(), error)) return false;
  if (Calls().mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    error = "cannot create folder " + folder.string() + ": " + Reason(errno);
    return false;
  }
  return true;
}

// What a link names, for the log.
std::string LinkTarget(const std::string& link) {
  std::error_code ec;
  const fs::path target = fs::read_symlink(link, ec);
  return ec ? std::string("(unreadable)") : target.string();
}

// The folders of a path below a link-free folder, made real: a linked one is moved aside (the
// link itself) and a real folder made in its place, with a line for the log in notices.
bool MakeRealFolders(const std::string& root, const fs::path& folder, std::string& error,
                     std::vector<std::string>& notices) {
  if (!MakeFoldersWith(root, error)) return false;
  const fs::path below = folder.lexically_relative(root);
  fs::path step(root);
  for (const fs::path& name : below) {
    if (name == ".") continue;
    step /= name;
    struct stat st {};
    if (::lstat(step.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;
      if (!S_ISLNK(st.st_mode)) {
        error = "cannot create folder " + step.string() + ": a file is in the way";
        return false;
      }
      const std::string target = LinkTarget(step.string());
      const auto aside = setAside(step.string(), "link");
      if (!aside) {
        error = "cannot create folder " + step.string() + ": it is a symbolic link to " + target +
                ", which is never written through, and it cannot be moved aside: " + Reason(errno);
        return false;
      }
      notices.push_back(step.string() + " is a symbolic link to " + target +
                        ", which is never written through: the link is kept as " + *aside +
                        " and a real folder made in its place");
    }
    if (Calls().mkdir(step.c_str(), 0755) != 0 && errno != EEXIST) {
      error = "cannot create folder " + step.string() + ": " + Reason(errno);
      return false;
    }
  }
  return true;
}

bool IsRunning(int pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

Syscalls RealSyscalls() {
  Syscalls s;
  s.open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
  s.write = [](int fd, const void* data, size_t size) { return ::write(fd, data, size); };
  s.fsync = [](int fd) { return ::fsync(fd); };
  s.close = [](int fd) { return ::close(fd); };
  s.rename = [](const char* from, const char* to) { return ::rename(from, to); };
  s.mkdir = [](const char* path, mode_t mode) { return ::mkdir(path, mode); };
  return s;
}

ScopedSyscalls::ScopedSyscalls(Syscalls calls) : saved_(Calls()) { Calls() = std::move(calls); }
ScopedSyscalls::~ScopedSyscalls() { Calls() = std::move(saved_); }

namespace {

// Picks the temporary name; lets write fill the temporary file (synced to the disk when it
// returns true); then renames it over the target and syncs the folder.
WriteResult Replace(const std::string& path,
                    const std::function<bool(const std::string& temp, std::string& error)>& write) {
  const fs::path target(path);
  std::string error;
  // Only a file (or a link, which is replaced) is renamed over: a folder or a device in the
  // way must never be swapped for a regular file.
  if (struct stat st; ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    return Fail("cannot write " + path + ": it is not a regular file");
  const std::string temp = NextTempPath(target);
  if (!write(temp, error)) {
    ::unlink(temp.c_str());
    return Fail("cannot write " + path + ": " + error);
  }
  if (Calls().rename(temp.c_str(), path.c_str()) != 0) {
    const int why = errno;
    ::unlink(temp.c_str());
    return Fail("cannot replace " + path + ": " + Reason(why));
  }
  SyncFolder(target.parent_path());
  return WriteResult{true, ""};
}

// A device or a pipe named as the target (/dev/stdout, /dev/full) takes the bytes as they come:
// there is no file to replace, and its errors are still reported.
WriteResult WriteStream(const std::string& path, std::span<const uint8_t> bytes) {
  const int fd = Calls().open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0);
  if (fd < 0) return Fail("cannot open " + path + ": " + Reason(errno));
  int why = WriteAll(fd, bytes.data(), bytes.size());
  if (Calls().close(fd) != 0 && why == 0) why = errno;
  if (why != 0) return Fail("cannot write " + path + ": " + Reason(why));
  return WriteResult{true, ""};
}

bool IsStream(const std::string& path) {
  struct stat st;  // a link is replaced like any link, never followed to a device
  return ::lstat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
}

std::function<void(const std::string&)>& WrittenHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

}  // namespace

void setWrittenHook(std::function<void(const std::string& path)> hook) { WrittenHook() = std::move(hook); }

namespace {

bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

WriteResult WriteTo(const std::string& path, const std::optional<LinkFreePath>& linkFree,
                    std::span<const uint8_t> bytes, std::vector<std::string>& notices) {
  std::string error;
  const fs::path folder = fs::path(path).parent_path();
  if (linkFree ? !MakeRealFolders(linkFree->root, folder, error, notices) : !MakeFoldersWith(folder, error))
    return Fail(error);
  if (IsStream(path)) return WriteStream(path, bytes);
  const std::string replacedLink = linkFree && IsLink(path) ? LinkTarget(path) : std::string();
  WriteResult result = Replace(path, [bytes](const std::string& temp, std::string& error) {
    // Exclusive and without following links: a link or a file planted under the temporary
    // name is refused instead of written through.
    const int fd = Calls().open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      error = "cannot create it: " + Reason(errno);
      return false;
    }
    int why = WriteAll(fd, bytes.data(), bytes.size());
    if (why == 0 && Calls().fsync(fd) != 0) why = errno;
    // A close can report a write the disk refused late (NFS, a full quota).
    if (Calls().close(fd) != 0 && why == 0) why = errno;
    if (why != 0) error = Reason(why);
    return why == 0;
  });
  if (result && WrittenHook()) WrittenHook()(path);
  if (result && !replacedLink.empty())
    notices.push_back(path + " was a symbolic link to " + replacedLink +
                      ", which is never written through: the file itself took the link's place");
  return result;
}

void LogNotices(const std::vector<std::string>& notices) {
  for (const std::string& notice : notices) engine_log::Write(ELogType::ERROR, notice, "");
}

}  // namespace

WriteResult writeFile(const std::string& given, std::span<const uint8_t> bytes) {
  const auto linkFree = findLinkFreeFolder(given);
  std::vector<std::string> notices;
  WriteResult result = WriteTo(linkFree ? linkFree->path : given, linkFree, bytes, notices);
  // Logged once the write is over: the log's own file is written through here as well, and its
  // next write then finds the folders real.
  LogNotices(notices);
  return result;
}

WriteResult writeFile(const std::string& path, std::string_view bytes) {
  return writeFile(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> readFile(const std::string& given, size_t maxBytes) {
  const auto linkFree = findLinkFreeFolder(given);
  if (linkFree && firstLink(*linkFree, true)) return std::nullopt;
  const std::string& path = linkFree ? linkFree->path : given;
  // Plain reads rather than a stream: a folder or an unreadable file must give "nothing",
  // and the library's streams report some of those by throwing.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (linkFree ? O_NOFOLLOW : 0));
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || bytes.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return bytes;
}

bool isFile(const std::string& path) {
  if (const auto linkFree = findLinkFreeFolder(path)) {
    struct stat st {};
    return !firstLink(*linkFree, false) && ::lstat(linkFree->path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool makeFolders(const std::string& path, std::string* error) {
  std::string why;
  std::vector<std::string> notices;
  const auto linkFree = findLinkFreeFolder(path);
  const bool ok =
      linkFree ? MakeRealFolders(linkFree->root, linkFree->path, why, notices) : MakeFoldersWith(fs::path(path), why);
  LogNotices(notices);
  if (!ok && error) *error = why;
  return ok;
}

namespace {

#ifdef __EMSCRIPTEN__
// The page's file systems have no no-replace rename: setAside takes its fallback.
constexpr unsigned RENAME_NOREPLACE = 1;
int renameat2(int, const char*, int, const char*, unsigned) {
  errno = ENOSYS;
  return -1;
}
#endif

// A removal or a move below a link-free folder works on its own spelling of the path, and not
// at all through a linked folder: that would reach a file outside.
std::optional<std::string> ReachableWithoutLinks(const std::string& path) {
  const auto linkFree = findLinkFreeFolder(path);
  if (!linkFree) return path;
  if (firstLink(*linkFree, false)) return std::nullopt;
  return linkFree->path;
}

}  // namespace

bool removeFile(const std::string& given) {
  const auto path = ReachableWithoutLinks(given);
  return path && ::unlink(path->c_str()) == 0;
}

std::optional<std::string> setAside(const std::string& given, std::string_view kind) {
  const auto reachable = ReachableWithoutLinks(given);
  if (!reachable) return std::nullopt;
  const std::string& path = *reachable;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  for (int n = 1; n < 1000; ++n) {
    const std::string candidate = path + "." + std::string(kind) + (n == 1 ? "" : std::to_string(n));
    // Never over an earlier copy, even one that appeared since we looked.
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) return candidate;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
    // A file system without the no-replace rename: look first, then rename.
    if (::lstat(candidate.c_str(), &st) == 0) continue;
    if (::rename(path.c_str(), candidate.c_str()) != 0) return std::nullopt;
    return candidate;
  }
  return std::nullopt;
}

bool isTempName(std::string_view name, int* pid) {
  const size_t at = name.rfind(".tmp");
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view rest = name.substr(at + 4);
  const size_t underscore = rest.find('_');
  if (underscore == 0 || underscore == std::string_view::npos || underscore + 1 == rest.size()) return false;
  auto allDigits = [](std::string_view s) {
    for (char c : s)
      if (c < '0' || c > '9') return false;
    return !s.empty() && s.size() <= 9;
  };
  const std::string_view pidText = rest.substr(0, underscore);
  if (!allDigits(pidText) || !allDigits(rest.substr(underscore + 1))) return false;
  if (pid) *pid = std::stoi(std::string(pidText));
  return true;
}

std::chrono::system_clock::time_point processStartTime() { return kProcessStart; }

size_t removeStaleTemps(const std::string& folder, std::chrono::system_clock::time_point startedAt) {
  size_t removed = 0;
  std::error_code ec;
  // Links inside the data folder are not followed: the sweep stays in the folder it was given.
  for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    int pid = 0;
    if (!it->is_regular_file(ec) || it->is_symlink(ec) || !isTempName(it->path().filename().string(), &pid)) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0) continue;
    const auto written =
        std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec) +
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(st.st_mtim.tv_nsec));
    if (IsRunning(pid) && written >= startedAt) continue;  // a write in progress right now
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace qe::io
