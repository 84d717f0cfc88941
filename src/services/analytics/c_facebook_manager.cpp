/*
 * Writes social app events to the local store once a worker thread has opened it. Init starts the
 * opening, and the result is posted back to OnInit, which takes the store, replays the events
 * SendLog kept meanwhile and then answers the waiting Init callers. Off a phone nothing is opened
 * or kept, and events are dropped.
 */
#include "services/analytics/c_facebook_manager.h"
#include "framework/core/static_state.h"

#include "platform/engine.h"

#include <nlohmann/json.hpp>

#include "services/analytics/analytics_identity.h"
#include "services/analytics/c_local_event_store.h"
#include "services/native/sdk_event_poster.h"
#include "services/native/sdk_worker.h"
#include "services/native/service_log.h"
#include "services/native/service_settings.h"

CFacebookManager::CFacebookManager() = default;
CFacebookManager::~CFacebookManager() {
  // As analytics does: what was kept while the SDK started is written before the app closes.
  m_oSdkThread.reset();
  // A store already here means OnInit has run and replayed the kept events.
  if (m_oStore || m_oPendingLogs.empty() || !qe::Engine::exists()) return;
  std::string error;
  m_oStore = CLocalEventStore::Open(CLocalEventStore::DefaultPath(), error);
  if (!m_oStore) return;
  // SendLog looks at both flags: while m_bIsIniting is set it would queue the events again, and
  // without m_bIsSdkInit it would drop them.
  m_bIsSdkInit = true;
  m_bIsIniting = false;
  std::vector<STPendingLog> pending = std::move(m_oPendingLogs);
  for (STPendingLog& p : pending) SendLog(p.m_oName, std::move(p.m_oParams), p.m_oValue);
}

namespace {
struct STIndicatorState {
  CHook<void(bool)> m_oHandler;
  bool operator==(const STIndicatorState&) const = default;
};
}  // namespace

CHook<void(bool)>& CFacebookManager::ActivityIndicatorHandler() {
  return CStaticState<STIndicatorState>::Get().m_oHandler;
}

bool CFacebookManager::IsInit() const { return m_bIsSdkInit && CServiceSettings::IsMobilePlatform(); }

void CFacebookManager::Init(Callback a_oCallback) {
  // These callers are answered at once, inside Init; the others wait for OnInit.
  if (IsInit() || !CServiceSettings::IsMobilePlatform()) {
    if (a_oCallback) a_oCallback(this, IsInit());
    return;
  }
  // A second request while the SDK starts is answered with the first.
  m_oInitCallbacks.push_back(std::move(a_oCallback));
  if (m_bIsIniting) return;
  m_bIsIniting = true;
  // After a failed opening a later Init comes through here again and reuses the worker.
  if (!m_oSdkThread) m_oSdkThread = std::make_unique<CSdkWorker>();
  m_oPoster = CSdkEventPoster::OfFrameLoop();
  const CSdkEventPoster poster = m_oPoster;
  const qe::Handle<CFacebookManager> self(this);
  // The SDK starts on its own thread and calls its init handler there.
  m_oSdkThread->Run([poster, self, path = CLocalEventStore::DefaultPath()] {
    std::string error;
    // The posted function must be copyable and a unique_ptr is not, so a shared holder carries the
    // store across.
    auto store = std::make_shared<std::unique_ptr<CLocalEventStore>>(CLocalEventStore::Open(path, error));
    if (!*store) CServiceLog::Error("Social", "event store unavailable: " + error);
    poster.Post(kInitCallbackKey, [self, store] {
      if (CFacebookManager* manager = self.get()) manager->OnInit(std::move(*store));
    });
  });
}

void CFacebookManager::OnInit(std::unique_ptr<CLocalEventStore> a_oStore) {
  // Cleared before the replay below, or SendLog would put each event back in the queue.
  m_bIsIniting = false;
  m_oStore = std::move(a_oStore);
  m_bIsSdkInit = m_oStore != nullptr;
  if (m_bIsSdkInit) {
    m_bIsAutoLogAppEvents = true;
    m_bIsAdvertiserIDCollection = true;
    // Activating the app is an event of the SDK's own.
    m_oStore->Write(kService, kActivateAppEvent, {});
  }
  std::vector<STPendingLog> pending = std::move(m_oPendingLogs);
  m_oPendingLogs.clear();
  // DeviceID is added during this replay, so an id reported while the SDK was starting still
  // reaches the kept events. If the store did not open, SendLog drops them.
  for (STPendingLog& p : pending) SendLog(p.m_oName, std::move(p.m_oParams), p.m_oValue);
  // Moved to a local first: after a failed start a callback may call Init again, which appends to
  // the member during this loop.
  std::vector<Callback> callbacks = std::move(m_oInitCallbacks);
  m_oInitCallbacks.clear();
  for (auto& callback : callbacks)
    if (callback) callback(this, IsInit());
}

void CFacebookManager::Logout(LogoutCallback a_oCallback) {
  if (IsInit() && m_oStore) m_oStore->Write(kService, "$logout", {});
  if (a_oCallback) a_oCallback(this);
}

void CFacebookManager::SendLog(const std::string& a_oName, LogParams a_oParams, std::optional<double> a_oValue) {
  if (m_bIsIniting && CServiceSettings::IsMobilePlatform()) {
    // Kept until the SDK has started, as the SDK itself would.
    m_oPendingLogs.push_back({a_oName, std::move(a_oParams), a_oValue});
    return;
  }
  if (!IsInit() || !m_oStore) return;
  AddLogParamIfAbsent(a_oParams, "DeviceID", CAnalyticsIdentity::Current().m_oDeviceID);
  if (!a_oValue) {
    m_oStore->Write(kService, a_oName, a_oParams);
    return;
  }
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : a_oParams) params[key] = value;
  // Stays a JSON number, and replaces a parameter of the same name from the caller.
  params["_valueToSum"] = *a_oValue;
  // With the replace handler, invalid UTF-8 in a value becomes a replacement character; the
  // default handler would throw.
  m_oStore->WriteJson(kService, a_oName, params.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void CFacebookManager::OnViewStateChanged(bool a_bIsShown) {
  // m_oPoster is set once, on the main thread, before the SDK can report anything.
  m_oPoster.Post(a_bIsShown ? kViewStateShowCallbackKey : kViewStateCloseCallbackKey, [a_bIsShown] {
    if (auto& indicator = ActivityIndicatorHandler()) indicator(!a_bIsShown);
  });
}
