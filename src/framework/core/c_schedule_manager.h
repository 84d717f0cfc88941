#pragma once
// The frame loop: calls OnUpdate on every registered component once a frame with a clamped
// step, and runs keyed one-shot callbacks in the late phase of the frame (the only way work
// posted from other threads reaches the main thread).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/c_background_tasks.h"
#include "framework/core/c_singleton.h"
#include "platform/anim/timer.h"

class CScheduleManager : public CSingleton<CScheduleManager> {
 public:
  using Action = std::function<void()>;
  using CallbackInfo = std::pair<std::string, Action>;
  using ComponentInfo = std::pair<int, qe::Handle<CComponent>>;
  using TimerCallback = std::function<void()>;

  void AddComponent(CComponent* a_oComponent);
  void RemoveComponent(CComponent* a_oComponent);
  void OnReceiveScheduleCallback(CComponent* a_oSender);

  // Thread-safe. The late phase runs the callbacks without holding the lock, so a callback may
  // post (what it posts runs in the next late phase) or wait for a thread that posts.
  void AddCallback(const std::string& a_oKey, Action a_oCallback);
  void RemoveCallback(const std::string& a_oKey);

  // Timers of the engine's timer service, owned by the component. A callback cannot be compared
  // with another in C++, so RemoveTimer takes the id the add returned.
  qe::TimerId AddTimer(CComponent* a_oComponent, float a_fDeltaTime, unsigned a_nRepeatTimes,
                       TimerCallback a_oCallback);
  qe::TimerId AddRealtimeTimer(CComponent* a_oComponent, float a_fDeltaTime, unsigned a_nRepeatTimes,
                               TimerCallback a_oCallback);
  qe::TimerId AddRepeatTimer(CComponent* a_oComponent, float a_fDeltaTime, TimerCallback a_oCallback);
  void RemoveTimer(qe::TimerId a_nTimerID);

  float DeltaTime() const { return m_fDeltaTime; }
  float UnscaleDeltaTime() const { return m_fUnscaleDeltaTime; }

  // The per-frame and late steps (driven by the engine through update and lateUpdate).
  void ScheduleUpdate(float a_fScaledStep, float a_fRealStep, int a_nTargetFrameRate);
  void ScheduleLateUpdate();

  // For tests and diagnostics.
  size_t RegisteredCount() const { return m_oComponentInfoList.size(); }

  // Where callbacks from other threads are posted: shared, so a late poster after the game
  // has shut down finds a live list rather than freed memory; the list is closed then, and
  // drops what is posted to it.
  struct CallbackLists {
    std::vector<CallbackInfo> m_oCallbackInfoList;
    std::vector<CallbackInfo> m_oAddCallbackInfoList;
    std::vector<CallbackInfo> m_oRemoveCallbackInfoList;
    bool m_bIsClosed = false;
    void Add(const std::string& a_oKey, Action a_oCallback);
    void Remove(const std::string& a_oKey);
    // Drops every callback, pending or active, and every later post. Main thread.
    void Close();
  };
  std::shared_ptr<CallbackLists> SharedCallbackLists() const { return m_oCallbacks; }

  // The threads of the framework's background tasks (Func::WaitAsyncTask). They are stopped
  // and waited for when the application quits, or at the latest when the frame loop goes.
  CBackgroundTasks& BackgroundTasks() { return m_oBackgroundTasks; }

 protected:
  void update() override;
  void lateUpdate() override;
  void onApplicationQuit() override;
  void OnDestroy() override;

 private:
  void UpdateComponentState();
  void UpdateCallbackState();

  std::shared_ptr<CallbackLists> m_oCallbacks = std::make_shared<CallbackLists>();
  CBackgroundTasks m_oBackgroundTasks;  // after the lists: its threads are joined first
  bool m_bIsRunningCallbacks = false;   // a late step called from inside a callback does nothing
  std::vector<ComponentInfo> m_oComponentInfoList;
  std::vector<ComponentInfo> m_oAddComponentInfoList;
  std::vector<ComponentInfo> m_oRemoveComponentInfoList;
  float m_fDeltaTime = 0;
  float m_fUnscaleDeltaTime = 0;
};
