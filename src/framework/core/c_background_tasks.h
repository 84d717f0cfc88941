#pragma once
// The threads the framework starts for background tasks, owned in one place so that none
// outlives the game: Shutdown asks every task to stop and waits for its thread. A task's
// continuation is handed on only while the owner is running; after Shutdown has begun it is
// dropped, and destroyed on the thread that shuts down rather than on the task's own thread.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

class CBackgroundTasks {
 public:
  using Task = std::function<void(std::stop_token a_oStop)>;
  // Called on the task's thread once the task has returned, with the framework's number of
  // that thread (unique for the run, unlike the system's thread ids, which are reused).
  using Finish = std::function<void(uint64_t a_nThreadID)>;

  CBackgroundTasks() = default;
  ~CBackgroundTasks() { Shutdown(); }
  CBackgroundTasks(const CBackgroundTasks&) = delete;
  CBackgroundTasks& operator=(const CBackgroundTasks&) = delete;

  // Runs a_oTask on a thread of its own, then a_oFinish unless Shutdown has begun by then.
  // Refused after Shutdown: nothing runs and false is returned. Owner's thread only.
  bool Start(Task a_oTask, Finish a_oFinish);
  // Asks every task to stop, waits for every thread and refuses later starts. A task that
  // ignores its stop token is waited for all the same. Owner's thread only; idempotent.
  void Shutdown();
  bool IsShutDown() const;
  // Waits until every task started so far has returned and handed on its continuation. For
  // headless runs, which must meet a task's answer at the same frame on any machine; a game
  // with a window never waits for its tasks. Owner's thread only.
  void WaitIdle();
  // Threads started and not yet waited for (finished ones are waited for at the next Start).
  size_t ThreadCount() const { return m_oThreads.size(); }

 private:
  struct STThread {
    Finish m_oFinish;  // left here when dropped, so the owner destroys it
    std::atomic<bool> m_bIsDone = false;
    std::jthread m_oThread;
  };

  void Run(STThread& a_stThread, const Task& a_oTask, uint64_t a_nThreadID, std::stop_token a_oStop);
  void JoinFinished();

  mutable std::mutex m_oLock;  // guards m_bIsShutDown against the finishing threads
  bool m_bIsShutDown = false;
  uint64_t m_nLastThreadID = 0;
  std::list<std::unique_ptr<STThread>> m_oThreads;  // the owner's thread only
};
