#include "services/native/c_permission_manager.h"

#include "platform/engine.h"

namespace {

double RealNow() { return qe::Engine::get().time().realtimeSinceStartup(); }

// Frame steps are summed in floating point: a wait of exactly 15 s may come out a hair short.
constexpr double kTimeSlack = 1e-4;

}  // namespace

bool CPermissionManager::IsEnablePermission(const std::string& a_oPermission) const {
  return m_stBackend.m_oIsGranted ? m_stBackend.m_oIsGranted(a_oPermission) : true;
}

void CPermissionManager::RequestPermission(const std::string& a_oPermission, Callback a_oCallback) {
  if (m_stBackend.m_oRequest) m_stBackend.m_oRequest(a_oPermission);
  startTask(WaitForPermission(a_oPermission, std::move(a_oCallback)));
}

qe::Task CPermissionManager::WaitForPermission(std::string a_oPermission, Callback a_oCallback) {
  // The limit is read from the clock, not counted in looks: a look falls on a frame, so the looks
  // drift later than their 0.15 s by up to a frame each.
  const double requestedAt = RealNow();
  while (true) {
    co_await qe::WaitRealtime(kCheckPeriod);
    const bool granted = IsEnablePermission(a_oPermission);
    if (granted || RealNow() - requestedAt >= kTimeout - kTimeSlack) {
      if (a_oCallback) a_oCallback(this, granted);
      co_return;
    }
  }
}
