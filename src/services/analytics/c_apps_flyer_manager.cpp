#include "services/analytics/c_apps_flyer_manager.h"

#include <cctype>

#include "framework/core/c_schedule_manager.h"
#include "services/analytics/analytics_identity.h"
#include "services/analytics/c_local_event_store.h"
#include "services/native/service_log.h"

namespace {
constexpr const char* kLogSource = "Attribution";
}

CAppsFlyerManager::CAppsFlyerManager() = default;
CAppsFlyerManager::~CAppsFlyerManager() = default;

bool CAppsFlyerManager::IsWellFormedDevKey(const std::string& a_oKey) {
  if (a_oKey.size() != kDevKeyLength) return false;
  for (char c : a_oKey)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

void CAppsFlyerManager::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
  if (m_bIsInit) {
    if (a_stCallbackParams.m_oCallback) a_stCallbackParams.m_oCallback(this, true);
    return;
  }
  // A second request while the SDK starts is answered with the first; the first one's keys stay.
  m_oInitCallbacks.push_back(a_stCallbackParams.m_oCallback);
  if (m_bIsStarting) return;
  m_bIsStarting = true;
  m_stParams = a_stParams;
  // The SDK would refuse a malformed key at its server; say so here, without the key.
  if (!IsWellFormedDevKey(m_stParams.m_oDevKey))
    CServiceLog::Warning(kLogSource, "the developer key is not 22 letters and digits");
  startTask(QueueInitNextFrame());
}

qe::Task CAppsFlyerManager::QueueInitNextFrame() {
  co_await qe::NextFrame();
  const qe::Handle<CAppsFlyerManager> self(this);
  CScheduleManager::Instance()->AddCallback(kInitCallbackKey, [self] {
    if (CAppsFlyerManager* manager = self.get()) manager->StartSdk();
  });
}

void CAppsFlyerManager::StartSdk() {
  std::string error;
  m_oStore = CLocalEventStore::Open(CLocalEventStore::DefaultPath(), error);
  // The real SDK keeps events while offline: an unavailable store loses them, but the service
  // counts as started all the same.
  if (!m_oStore) CServiceLog::Error(kLogSource, "event store unavailable: " + error);
  m_bIsStarting = false;
  m_bIsInit = true;
  auto callbacks = std::move(m_oInitCallbacks);
  m_oInitCallbacks.clear();
  for (auto& callback : callbacks)
    if (callback) callback(this, true);
}

void CAppsFlyerManager::SetAnalyticsUserID(const std::string& a_oID) {
  if (m_bIsInit && m_oStore) m_oStore->Write(kService, "$customer_user_id", {{"id", a_oID}});
}

void CAppsFlyerManager::SendLog(const std::string& a_oName, LogParams a_oParams) {
  if (!m_bIsInit || !m_oStore) return;
  CAnalyticsIdentity::AddIdentifyingParams(a_oParams);
  m_oStore->Write(kService, a_oName, a_oParams);
}
