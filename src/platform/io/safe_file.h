#pragma once
// The one place where the game writes files: stages, saves, info files, logs, the device id,
// screenshots and dumps all go through here.
//
// A write is crash-safe: the new bytes go into a temporary file beside the target
// ("{target}.tmp{pid}_{n}", created exclusively and never through a link), which is written,
// synced to the disk and then renamed over the target; the folder is synced last so that the
// rename itself survives a power cut. A kill or a full disk at any moment leaves either the old
// file or the new one, never neither and never half of one. A target that is a symbolic link is
// replaced by the file itself: nothing is ever written through a link. Below the data folder
// no folder is reached through a link either (link_free_folder.h).
//
// The temporary files of a run that was killed are removed by RemoveStaleTemps at the next start.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qe::io {

// The system calls the layer makes. Tests replace them (ScopedSyscalls) to fail or stop a write
// at any step; the game always runs with the real ones.
struct Syscalls {
  std::function<int(const char* path, int flags, mode_t mode)> open;
  std::function<ssize_t(int fd, const void* data, size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const char* path, mode_t mode)> mkdir;
};
Syscalls RealSyscalls();

// Replaces the layer's system calls for its lifetime (tests only; not thread-safe against
// writes running meanwhile).
class ScopedSyscalls {
 public:
  explicit ScopedSyscalls(Syscalls calls);
  ~ScopedSyscalls();
  ScopedSyscalls(const ScopedSyscalls&) = delete;
  ScopedSyscalls& operator=(const ScopedSyscalls&) = delete;

 private:
  Syscalls saved_;
};

struct WriteResult {
  bool ok = false;
  std::string error;  // names the step, the file and the system's reason ("No space left on device")
  explicit operator bool() const { return ok; }
};

// Creates missing folders, then replaces the file whole. On failure the old file is untouched
// and no temporary file is left.
WriteResult writeFile(const std::string& path, std::span<const uint8_t> bytes);
WriteResult writeFile(const std::string& path, std::string_view bytes);

// Called with the path after each file writeFile has replaced (not after a failed write, nor
// a write to a stream). The web page keeps its data folder in the browser's storage, which
// must be told when there is something new to keep. One hook; an empty one removes it.
void setWrittenHook(std::function<void(const std::string& path)> hook);

// The whole file, or nothing when it is missing, not a regular file, unreadable or larger than
// maxBytes (so a stray huge file is never pulled into memory).
std::optional<std::vector<uint8_t>> readFile(const std::string& path, size_t maxBytes = SIZE_MAX);
bool isFile(const std::string& path);
// Creates the folder and its parents; false with the reason when it cannot.
bool makeFolders(const std::string& path, std::string* error = nullptr);
bool removeFile(const std::string& path);

// Moves a file that could not be read out of the way, to "{path}.damaged" (then ".damaged2",
// ".damaged3", ...), never over an earlier damaged copy; kind names another reason ("link":
// "{path}.link"). A link is moved itself, never what it points to. The new path, or nothing
// when the move failed.
std::optional<std::string> setAside(const std::string& path, std::string_view kind = "damaged");

// True for a name this layer gives its temporary files: "{name}.tmp{pid}_{n}".
bool isTempName(std::string_view fileName, int* pid = nullptr);

// When this process started (the reference time of RemoveStaleTemps).
std::chrono::system_clock::time_point processStartTime();

// Removes, in folder and below, the temporary files this layer left when a run was killed:
// only names of its own pattern, and only those of a process that no longer runs or written
// before startedAt (a pid may be reused by a later process). Returns how many went.
size_t removeStaleTemps(const std::string& folder,
                        std::chrono::system_clock::time_point startedAt = processStartTime());

}  // namespace qe::io
