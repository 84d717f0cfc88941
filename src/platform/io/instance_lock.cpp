#include "platform/io/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace qe::io {
namespace {

std::string NotAPlainFile(const std::string& path, mode_t mode) {
  const char* kind = S_ISLNK(mode)                    ? "a symbolic link"
                     : S_ISDIR(mode)                  ? "a folder"
                     : S_ISFIFO(mode)                 ? "a pipe"
                     : S_ISSOCK(mode)                 ? "a socket"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                      : "something else";
  return path + " is " + kind + ", not a plain file";
}

// The lock file that is already there, opened for locking alone: a lock file that cannot be
// written (a folder made read-only after a run, a file without write permission) still locks,
// since flock needs no write access. -1 with the reason in error when it is not a plain file
// that opens.
int OpenExisting(const std::string& path, std::string& error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return -1;
  if (!S_ISREG(st.st_mode)) {
    error = NotAPlainFile(path, st.st_mode);
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) error = path + " cannot be opened: " + std::strerror(errno);
  return fd;
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::string& folder, std::string& error, Failure* failure) {
  auto fail = [failure](Failure kind) {
    if (failure) *failure = kind;
    return nullptr;
  };
  const std::string path = folder + "/" + kFileName;
  // Never through a link: the lock file is written (the holder's pid), and a link could point
  // anywhere.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  const int openError = errno;
  if (fd < 0) {
    std::string why;
    fd = OpenExisting(path, why);
    if (fd < 0 && !why.empty()) {
      error = "the data folder " + folder + " cannot be locked against a second instance of the game: " + why;
      return fail(Failure::UNUSABLE);
    }
  }
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(openError);
    return fail(Failure::NO_LOCK);
  }
  // Opened without following a link, but a pipe opens as well: only a plain file is a lock.
  if (struct stat st{}; ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "the data folder " + folder +
            " cannot be locked against a second instance of the game: " + NotAPlainFile(path, st.st_mode);
    return fail(Failure::UNUSABLE);
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    char holder[32] = {};
    const ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
    ::close(fd);
    if (why == EWOULDBLOCK) {
      std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
      while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
      error = "the data folder " + folder + " is in use by another instance of the game" +
              (pid.empty() ? std::string() : " (process " + pid + ")");
      return fail(Failure::IN_USE);
    }
    error = "cannot lock " + path + ": " + std::strerror(why);
    return fail(Failure::NO_LOCK);
  }
  // Who holds it, for the message of a second instance. Only informative: a failure to write
  // it does not matter.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
  }
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(fd_); }

}  // namespace qe::io
