#pragma once
// One running game per data folder. Two instances writing the same files would each replace
// the other's saves and could record two device ids, so the second one must not start at all.
//
// The lock is an flock() on "{folder}/instance.lock", held for the life of the object. The
// system drops it when the process ends, however it ends, so a killed run never leaves the
// folder locked.
#include <memory>
#include <string>

namespace qe::io {

class InstanceLock {
 public:
  static constexpr const char* kFileName = "instance.lock";

  enum class Failure {
    IN_USE,    // another process holds the folder (the message names it)
    NO_LOCK,   // the lock file cannot be made (a read-only folder, a full disk): nobody holds
               // it then, and nothing can be written there either
    UNUSABLE,  // the lock file is there but not a plain file that opens (a link, a folder): the
               // folder itself may well be writable, so without its lock it must not be used
  };
  // Takes the folder's lock without waiting. Null with the reason in error (and its kind in
  // failure) when it cannot.
  static std::unique_ptr<InstanceLock> acquire(const std::string& folder, std::string& error,
                                               Failure* failure = nullptr);

  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace qe::io
