#include "platform/device/device.h"

#include <sys/utsname.h>

#include <filesystem>
#include <string_view>

#include "platform/core/engine_log.h"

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
  // The desktop stands in for the phone: it says what the phone would open and starts nothing
  // (no browser or mail client pops up during a test run or a scripted play).
  engine_log::Write(ELogType::LOG, std::string("Device: would open ") + url, std::string_view());
  return true;
}

}  // namespace qe
