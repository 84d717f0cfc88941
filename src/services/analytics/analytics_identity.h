#pragma once
// The values that identify the player's device in every event: the device id (empty until the
// device has reported it), the platform name, the user type (its enumeration name) and the
// install time. They live in the app and user info storages; the app installs a provider that
// reads them there, so this layer does not depend on the storages.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "services/analytics/log_params.h"

struct STAnalyticsIdentity {
  std::string m_oDeviceID;
  std::string m_oPlatformName;
  std::string m_oUserType;
  std::optional<std::chrono::system_clock::time_point> m_oUTCInstallTime;  // none: not known yet
};

class CAnalyticsIdentity {
 public:
  using Provider = std::function<STAnalyticsIdentity()>;

  // Main thread. Null: every value empty.
  static void SetProvider(Provider a_oProvider);
  static STAnalyticsIdentity Current();

  // "yyyyMMdd HH:mm:ss" in UTC.
  static std::string FormatLogTime(std::chrono::system_clock::time_point a_oTime);

  // Adds, without replacing the caller's values, "DeviceID", "Platform", "UserType", "LogTime"
  // (now) and "InstallTime" (empty when not known).
  static void AddIdentifyingParams(LogParams& a_oParams);
};
