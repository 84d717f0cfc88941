#pragma once
// The thread an SDK stand-in calls its listeners on, as a real SDK calls back from threads of its
// own. Jobs run one at a time in the order given, so an SDK's events keep their order (a reward
// before the close that follows it). The thread is joined when the worker goes; jobs not yet run
// then are dropped.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CSdkWorker {
 public:
  CSdkWorker();
  ~CSdkWorker();
  CSdkWorker(const CSdkWorker&) = delete;
  CSdkWorker& operator=(const CSdkWorker&) = delete;

  // Any thread.
  void Run(std::function<void()> a_oJob);
  // Blocks until every job given so far has finished (tests; also from a frame-loop callback,
  // which runs without the frame loop's lock; never from inside a job, which would wait for
  // itself).
  void WaitIdle();

 private:
  void Loop();

  std::mutex m_oLock;
  std::condition_variable m_oWake;
  std::condition_variable m_oIdle;
  std::deque<std::function<void()>> m_oJobs;
  bool m_bIsBusy = false;
  bool m_bIsStop = false;
  std::thread m_oThread;  // last: starts once the members above exist
};
