#include "framework/core/c_schedule_manager.h"

#include <algorithm>

#include "framework/core/locks.h"
#include "platform/core/engine_log.h"
#include "platform/core/frame_wake.h"

namespace {

bool HasKey(const std::vector<CScheduleManager::CallbackInfo>& a_oList, const std::string& a_oKey) {
  return std::any_of(a_oList.begin(), a_oList.end(), [&](const auto& e) { return e.first == a_oKey; });
}

}  // namespace

// --- components

void CScheduleManager::AddComponent(CComponent* a_oComponent) {
  if (!a_oComponent) return;
  const int id = a_oComponent->instanceId();
  // Only the active list is consulted: a second add in one frame queues a second entry,
  // which the merge then drops.
  for (auto& e : m_oComponentInfoList)
    if (e.first == id) return;
  m_oAddComponentInfoList.emplace_back(id, a_oComponent);
}

void CScheduleManager::RemoveComponent(CComponent* a_oComponent) {
  if (!a_oComponent) return;
  const int id = a_oComponent->instanceId();
  for (auto& e : m_oComponentInfoList)
    if (e.first == id) {
      m_oRemoveComponentInfoList.emplace_back(id, a_oComponent);
      return;
    }
}

void CScheduleManager::OnReceiveScheduleCallback(CComponent* a_oSender) { RemoveComponent(a_oSender); }

void CScheduleManager::UpdateComponentState() {
  for (auto& add : m_oAddComponentInfoList) {
    CComponent* c = add.second.get();
    if (!c) continue;  // gone before it was merged
    c->ScheduleCallback = [this](CComponent* a_oSender) { OnReceiveScheduleCallback(a_oSender); };
    const bool present = std::any_of(m_oComponentInfoList.begin(), m_oComponentInfoList.end(),
                                     [&](const auto& e) { return e.first == add.first && e.second == c; });
    if (!present) m_oComponentInfoList.push_back(add);
  }
  for (auto& rem : m_oRemoveComponentInfoList) {
    auto it = std::find_if(m_oComponentInfoList.begin(), m_oComponentInfoList.end(),
                           [&](const auto& e) { return e.first == rem.first; });
    if (CComponent* c = rem.second.get()) c->ScheduleCallback = nullptr;
    if (it != m_oComponentInfoList.end()) m_oComponentInfoList.erase(it);
  }
  m_oAddComponentInfoList.clear();
  m_oRemoveComponentInfoList.clear();
}

void CScheduleManager::ScheduleUpdate(float a_fScaledStep, float a_fRealStep, int a_nTargetFrameRate) {
  if (m_oAddComponentInfoList.empty() && m_oRemoveComponentInfoList.empty() && m_oComponentInfoList.empty()) return;
  UpdateComponentState();
  // One long frame (a load hitch) must not move the game by more than two frames' worth.
  // Start-up always sets a target; without one the step is left unclamped.
  if (a_nTargetFrameRate > 0) {
    const float limit = 2.0f / float(a_nTargetFrameRate);
    m_fDeltaTime = a_fScaledStep < limit ? a_fScaledStep : limit;
  } else {
    m_fDeltaTime = a_fScaledStep;
  }
  m_fUnscaleDeltaTime = a_fRealStep;
  for (size_t i = 0; i < m_oComponentInfoList.size(); ++i) {
    CComponent* c = m_oComponentInfoList[i].second.get();
    if (!c || c->IsDestroy() || c->isDestroyMarked() || !c->gameObject()->activeSelf()) continue;
    try {
      c->OnUpdate(m_fDeltaTime);
    } catch (...) {
      // Logged first; the component leaves the frame loop (a record every frame would flood
      // the log) and the others are called as usual.
      engine_log::WriteCurrentException("OnUpdate of " + c->describe());
      RemoveComponent(c);
    }
  }
}

void CScheduleManager::update() {
  qe::Time& time = qe::Engine::get().time();
  ScheduleUpdate(time.deltaTime(), time.unscaledDeltaTime(), time.targetFrameRate());
}

// --- callbacks

void CScheduleManager::CallbackLists::Add(const std::string& a_oKey, Action a_oCallback) {
  {
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE);
    if (m_bIsClosed) return;  // the action is destroyed by the caller, outside the lock
    if (HasKey(m_oCallbackInfoList, a_oKey)) return;
    m_oAddCallbackInfoList.emplace_back(a_oKey, std::move(a_oCallback));
  }
  qe::frame_wake::wake();  // a loop waiting for input runs the next frame now
}

void CScheduleManager::CallbackLists::Remove(const std::string& a_oKey) {
  std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE);
  if (HasKey(m_oCallbackInfoList, a_oKey)) m_oRemoveCallbackInfoList.emplace_back(a_oKey, nullptr);
}

void CScheduleManager::CallbackLists::Close() {
  std::vector<CallbackInfo> dropped[3];
  {
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE);
    m_bIsClosed = true;
    dropped[0].swap(m_oCallbackInfoList);
    dropped[1].swap(m_oAddCallbackInfoList);
    dropped[2].swap(m_oRemoveCallbackInfoList);
  }
  // The actions and what they hold are destroyed here, without the lock.
}

void CScheduleManager::AddCallback(const std::string& a_oKey, Action a_oCallback) {
  m_oCallbacks->Add(a_oKey, std::move(a_oCallback));
}

void CScheduleManager::RemoveCallback(const std::string& a_oKey) { m_oCallbacks->Remove(a_oKey); }

void CScheduleManager::UpdateCallbackState() {
  auto& lists = *m_oCallbacks;
  // Pending entries are distinct objects, so none is ever "already there": append them all.
  for (auto& add : lists.m_oAddCallbackInfoList) lists.m_oCallbackInfoList.push_back(std::move(add));
  for (auto& rem : lists.m_oRemoveCallbackInfoList) {
    auto it = std::find_if(lists.m_oCallbackInfoList.begin(), lists.m_oCallbackInfoList.end(),
                           [&](const auto& e) { return e.first == rem.first; });
    if (it != lists.m_oCallbackInfoList.end()) lists.m_oCallbackInfoList.erase(it);
  }
  lists.m_oAddCallbackInfoList.clear();
  lists.m_oRemoveCallbackInfoList.clear();
}

void CScheduleManager::ScheduleLateUpdate() {
  if (m_bIsRunningCallbacks) return;
  auto& lists = *m_oCallbacks;
  auto& active = lists.m_oCallbackInfoList;
  // The actions are taken out under the lock and run without it, so that a callback may post,
  // or wait for a thread that posts, and other threads post while the callbacks run. Their
  // keys stay in the active list until the phase ends: a post with the key of a callback of
  // this phase is refused and RemoveCallback sees them, as when the lock was held throughout.
  // Only this function changes the active list, so its entries keep their places meanwhile.
  std::vector<Action> running;
  {
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE);
    if (active.empty() && lists.m_oAddCallbackInfoList.empty() && lists.m_oRemoveCallbackInfoList.empty()) return;
    UpdateCallbackState();
    running.reserve(active.size());
    for (auto& entry : active) {
      running.push_back(std::move(entry.second));
      entry.second = nullptr;
    }
  }
  // Every callback runs exactly once. One that throws is logged, before anything else, and
  // dropped; the callbacks after it still run: each is a one-shot answer of its own (an SDK
  // event, a background task's continuation), and none may be lost for another's fault.
  m_bIsRunningCallbacks = true;
  for (size_t i = 0; i < running.size(); ++i) {
    if (!running[i]) continue;
    try {
      running[i]();
    } catch (...) {
      engine_log::WriteCurrentException("the late callback \"" + active[i].first + "\" of CScheduleManager");
    }
  }
  m_bIsRunningCallbacks = false;
  std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE);
  active.clear();
}

void CScheduleManager::lateUpdate() { ScheduleLateUpdate(); }

// --- shutdown: the background threads first, then the lists, so nothing is posted after

void CScheduleManager::onApplicationQuit() { m_oBackgroundTasks.Shutdown(); }

void CScheduleManager::OnDestroy() {
  m_oBackgroundTasks.Shutdown();
  m_oCallbacks->Close();
  CSingleton<CScheduleManager>::OnDestroy();
}

// --- timers

qe::TimerId CScheduleManager::AddTimer(CComponent* a_oComponent, float a_fDeltaTime, unsigned a_nRepeatTimes,
                                       TimerCallback a_oCallback) {
  return qe::Engine::get().timers().addTimer(a_oComponent, a_fDeltaTime, a_nRepeatTimes, std::move(a_oCallback));
}

qe::TimerId CScheduleManager::AddRealtimeTimer(CComponent* a_oComponent, float a_fDeltaTime, unsigned a_nRepeatTimes,
                                               TimerCallback a_oCallback) {
  return qe::Engine::get().timers().addRealtimeTimer(a_oComponent, a_fDeltaTime, a_nRepeatTimes,
                                                     std::move(a_oCallback));
}

qe::TimerId CScheduleManager::AddRepeatTimer(CComponent* a_oComponent, float a_fDeltaTime, TimerCallback a_oCallback) {
  return qe::Engine::get().timers().addRepeatTimer(a_oComponent, a_fDeltaTime, std::move(a_oCallback));
}

void CScheduleManager::RemoveTimer(qe::TimerId a_nTimerID) { qe::Engine::get().timers().removeTimer(a_nTimerID); }
