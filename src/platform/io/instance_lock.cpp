#include "platform/io/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace qe::io {

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::string& folder, std::string& error, Failure* failure) {
  auto fail = [failure](Failure kind) {
    if (failure) *failure = kind;
    return nullptr;
  };
  const std::string path = folder + "/" + kFileName;
  // Never through a link: the lock file is written (the holder's pid), and a link could point
  // anywhere.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return fail(Failure::NO_LOCK);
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
