#include "services/analytics/c_firebase_manager.h"

#include "platform/engine.h"

#include "services/analytics/analytics_identity.h"
#include "services/analytics/c_local_event_store.h"
#include "services/native/sdk_event_poster.h"
#include "services/native/sdk_worker.h"
#include "services/native/service_log.h"
#include "services/native/service_settings.h"

namespace {

LogParams ParamsOf(const std::map<std::string, std::string>& a_oMap) { return LogParams(a_oMap.begin(), a_oMap.end()); }

}  // namespace

CFirebaseManager::CFirebaseManager() = default;
CFirebaseManager::~CFirebaseManager() {
  // Events kept while the SDK was starting are written before the app closes: a short run or a
  // quick quit loses none of them.
  m_oSdkThread.reset();  // joined first: nothing opens the store beside us
  if (m_oStore || m_oPendingWrites.empty() || !qe::Engine::exists()) return;
  std::string error;
  if (auto store = CLocalEventStore::Open(CLocalEventStore::DefaultPath(), error))
    for (const STPendingWrite& w : m_oPendingWrites) store->Write(w.m_pService, w.m_oName, w.m_oParams);
}

void CFirebaseManager::Init(const std::map<std::string, std::string>& /*a_oConfigDataList*/, InitCallback a_oCallback) {
  if (m_bIsInit || !CServiceSettings::IsMobilePlatform()) {
    if (a_oCallback) a_oCallback(this, m_bIsInit);
    return;
  }
  // A second request while the check runs is answered with the first.
  m_oInitCallbacks.push_back(std::move(a_oCallback));
  if (m_bIsChecking) return;
  m_bIsChecking = true;
  if (!m_oSdkThread) m_oSdkThread = std::make_unique<CSdkWorker>();
  const CSdkEventPoster poster = CSdkEventPoster::OfFrameLoop();
  const qe::Handle<CFirebaseManager> self(this);
  m_oSdkThread->Run([poster, self, path = CLocalEventStore::DefaultPath()] {
    std::string error;
    // Handed to the main thread in a shared holder: a posted action must be copyable.
    auto store = std::make_shared<std::unique_ptr<CLocalEventStore>>(CLocalEventStore::Open(path, error));
    if (!*store) CServiceLog::Error("Analytics", "event store unavailable: " + error);
    poster.Post(kInitCallbackKey, [self, store] {
      CFirebaseManager* manager = self.get();
      if (!manager) return;
      manager->m_bIsChecking = false;
      manager->m_oStore = std::move(*store);
      manager->m_bIsInit = manager->m_oStore != nullptr;
      if (manager->m_bIsInit) CServiceLog::Info("Analytics", "analytics collection on");
      std::vector<STPendingWrite> pending = std::move(manager->m_oPendingWrites);
      manager->m_oPendingWrites.clear();
      for (const STPendingWrite& w : pending) manager->Write(w.m_pService, w.m_oName, w.m_oParams);
      std::vector<InitCallback> callbacks = std::move(manager->m_oInitCallbacks);
      manager->m_oInitCallbacks.clear();
      for (auto& callback : callbacks)
        if (callback) callback(manager, manager->m_bIsInit);
    });
  });
}

bool CFirebaseManager::Write(const char* a_oService, const std::string& a_oName, const LogParams& a_oParams) {
  // What is sent while the SDK is still starting is kept and sent once it runs, as the SDK
  // itself would: the start-up sends its first events before the check has come back.
  if (!m_bIsInit && m_bIsChecking) {
    m_oPendingWrites.push_back({a_oService, a_oName, a_oParams});
    return true;
  }
  return m_bIsInit && m_oStore && m_oStore->Write(a_oService, a_oName, a_oParams);
}

void CFirebaseManager::SetAnalyticsUserID(const std::string& a_oID) { Write(kService, "$user_id", {{"id", a_oID}}); }

void CFirebaseManager::SetAnalyticsDatas(const std::map<std::string, std::string>& a_oDatas) {
  Write(kService, "$user_properties", ParamsOf(a_oDatas));
}

void CFirebaseManager::SetCrashUserID(const std::string& a_oID) { Write(kCrashService, "$user_id", {{"id", a_oID}}); }

void CFirebaseManager::SetCrashDatas(const std::map<std::string, std::string>& a_oDatas) {
  Write(kCrashService, "$custom_keys", ParamsOf(a_oDatas));
}

void CFirebaseManager::SendLog(const std::string& a_oName, const std::string& a_oParameter,
                               std::vector<std::string> a_oList) {
  if (!m_bIsInit && !m_bIsChecking) return;  // kept by Write while the check runs
  a_oList.push_back(CAnalyticsIdentity::Current().m_oDeviceID);
  std::string joined;
  for (size_t i = 0; i < a_oList.size(); ++i) {
    if (i) joined += ',';
    joined += a_oList[i];
  }
  Write(kService, a_oName, {{a_oParameter, joined}});
}

void CFirebaseManager::SendLog(const std::string& a_oName, LogParams a_oParams) {
  if (!m_bIsInit && !m_bIsChecking) return;  // kept by Write while the check runs
  CAnalyticsIdentity::AddIdentifyingParams(a_oParams);
  Write(kService, a_oName, a_oParams);
}
