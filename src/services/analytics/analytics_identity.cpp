/*
 * Keeps one replaceable source of the device's identity and stamps it, with the current time, onto
 * outgoing event parameters. Nothing is cached: each stamping asks the provider again, so values
 * that become known later show up in later events. With no provider the identity values are empty
 * strings, but the keys are still added.
 */
#include "services/analytics/analytics_identity.h"

#include <fmt/format.h>

#include <ctime>

#include "framework/core/static_state.h"

namespace {

struct STProviderState {
  CHook<STAnalyticsIdentity()> m_oProvider;
  bool operator==(const STProviderState&) const = default;
};

CHook<STAnalyticsIdentity()>& ProviderSlot() { return CStaticState<STProviderState>::Get().m_oProvider; }

}  // namespace

void CAnalyticsIdentity::SetProvider(Provider a_oProvider) { ProviderSlot() = std::move(a_oProvider); }

STAnalyticsIdentity CAnalyticsIdentity::Current() { return ProviderSlot() ? ProviderSlot()() : STAnalyticsIdentity{}; }

std::string CAnalyticsIdentity::FormatLogTime(std::chrono::system_clock::time_point a_oTime) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(a_oTime);
  std::tm utc{};
  // gmtime_r fills the caller's own struct, unlike gmtime with its shared buffer.
  gmtime_r(&seconds, &utc);
  // tm_year counts from 1900 and tm_mon from 0, so the epoch gives "19700101 00:00:00".
  return fmt::format("{:04}{:02}{:02} {:02}:{:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                     utc.tm_min, utc.tm_sec);
}

void CAnalyticsIdentity::AddIdentifyingParams(LogParams& a_oParams) {
  const STAnalyticsIdentity identity = Current();
  AddLogParamIfAbsent(a_oParams, "DeviceID", identity.m_oDeviceID);
  AddLogParamIfAbsent(a_oParams, "Platform", identity.m_oPlatformName);
  AddLogParamIfAbsent(a_oParams, "UserType", identity.m_oUserType);
  AddLogParamIfAbsent(a_oParams, "LogTime", FormatLogTime(std::chrono::system_clock::now()));
  AddLogParamIfAbsent(a_oParams, "InstallTime",
                      identity.m_oUTCInstallTime ? FormatLogTime(*identity.m_oUTCInstallTime) : std::string());
}
