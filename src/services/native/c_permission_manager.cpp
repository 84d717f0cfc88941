#include "services/native/c_permission_manager.h"

bool CPermissionManager::IsEnablePermission(const std::string& a_oPermission) const {
  return m_stBackend.m_oIsGranted ? m_stBackend.m_oIsGranted(a_oPermission) : true;
}

void CPermissionManager::RequestPermission(const std::string& a_oPermission, Callback a_oCallback) {
  if (m_stBackend.m_oRequest) m_stBackend.m_oRequest(a_oPermission);
  startTask(WaitForPermission(a_oPermission, std::move(a_oCallback)));
}

qe::Task CPermissionManager::WaitForPermission(std::string a_oPermission, Callback a_oCallback) {
  // Counted in looks rather than summed seconds, so float error never adds or drops a look.
  for (int check = 1; check <= kMaxChecks; ++check) {
    co_await qe::WaitRealtime(kCheckPeriod);
    const bool granted = IsEnablePermission(a_oPermission);
    if (granted || check == kMaxChecks) {
      if (a_oCallback) a_oCallback(this, granted);
      co_return;
    }
  }
}
