#include "services/analytics/m_func.h"

#include "services/analytics/c_apps_flyer_manager.h"
#include "services/analytics/c_facebook_manager.h"
#include "services/analytics/c_firebase_manager.h"

void MFunc::SendLog(const std::string& a_oLogName, const LogParams& a_oLogParams) {
  // Only the managers that exist: sending an event never creates a service.
  if (auto* social = CFacebookManager::InstanceOrNull()) social->SendLog(a_oLogName, a_oLogParams);
  if (auto* analytics = CFirebaseManager::InstanceOrNull()) analytics->SendLog(a_oLogName, a_oLogParams);
  if (auto* attribution = CAppsFlyerManager::InstanceOrNull()) attribution->SendLog(a_oLogName, a_oLogParams);
}
