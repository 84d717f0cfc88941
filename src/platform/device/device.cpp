#include "platform/device/device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <filesystem>

extern char** environ;

namespace qe {

Device::Device(std::string dataDir, std::string assetsDir)
    : dataDir_(std::move(dataDir)), assetsDir_(std::move(assetsDir)) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
}

std::string Device::deviceModel() const {
  utsname u{};
  if (uname(&u) != 0) return "Desktop";
  return std::string("Desktop ") + u.machine;
}

std::string Device::operatingSystem() const {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

bool Device::openURL(const std::string& url) {
  opened_.push_back(url);
  if (handler_) return handler_(url);
  // The address goes to xdg-open as one argument, never through a shell.
  pid_t pid = 0;
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  return true;  // not waited for: the browser may run for as long as it likes
}

}  // namespace qe
