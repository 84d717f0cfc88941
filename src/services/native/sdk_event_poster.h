#pragma once
// How an SDK's callback, arriving on one of the SDK's own threads, reaches the game: it queues an
// action under a fixed key with the frame loop, which runs it on the main thread in its late phase.
// The poster is made on the main thread and keeps the frame loop's shared callback lists, so a
// post from another thread never touches the engine (reaching CScheduleManager::Instance() from
// there could create objects) and a post after shut-down lands in a list nobody reads.
#include <memory>
#include <string>

#include "framework/core/c_schedule_manager.h"

class CSdkEventPoster {
 public:
  // An inert poster: Post does nothing.
  CSdkEventPoster() = default;
  // The poster of the current frame loop. Main thread only.
  static CSdkEventPoster OfFrameLoop();

  // Thread-safe: the same as CScheduleManager::AddCallback(a_oKey, a_oAction).
  void Post(const std::string& a_oKey, CScheduleManager::Action a_oAction) const;
  bool IsValid() const { return m_oLists != nullptr; }

 private:
  explicit CSdkEventPoster(std::shared_ptr<CScheduleManager::CallbackLists> a_oLists) : m_oLists(std::move(a_oLists)) {}
  std::shared_ptr<CScheduleManager::CallbackLists> m_oLists;
};
