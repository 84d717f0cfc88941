#include "services/native/sdk_worker.h"

#ifdef QUENLODE_SINGLE_THREAD
// A build without threads (the web page): the jobs wait, in order, for the frame loop, which
// runs them through WaitIdle once per frame. They still run outside the call that gave them, as
// an SDK's callbacks do. Jobs not yet run when the worker goes are dropped.
CSdkWorker::CSdkWorker() = default;

CSdkWorker::~CSdkWorker() { m_bIsStop = true; }

void CSdkWorker::Run(std::function<void()> a_oJob) {
  if (a_oJob) m_oJobs.push_back(std::move(a_oJob));
}

void CSdkWorker::WaitIdle() {
  if (m_bIsBusy) return;  // a job that waits: the jobs after it run once it has returned
  m_bIsBusy = true;
  while (!m_bIsStop && !m_oJobs.empty()) {  // jobs given by a job run in this same pass
    std::function<void()> job = std::move(m_oJobs.front());
    m_oJobs.pop_front();
    job();
  }
  m_bIsBusy = false;
}

void CSdkWorker::Loop() {}

#else
CSdkWorker::CSdkWorker() : m_oThread([this] { Loop(); }) {}

CSdkWorker::~CSdkWorker() {
  {
    std::lock_guard lock(m_oLock);
    m_bIsStop = true;
  }
  m_oWake.notify_all();
  m_oThread.join();
}

void CSdkWorker::Run(std::function<void()> a_oJob) {
  if (!a_oJob) return;
  {
    std::lock_guard lock(m_oLock);
    m_oJobs.push_back(std::move(a_oJob));
  }
  m_oWake.notify_one();
}

void CSdkWorker::WaitIdle() {
  std::unique_lock lock(m_oLock);
  m_oIdle.wait(lock, [this] { return m_bIsStop || (m_oJobs.empty() && !m_bIsBusy); });
}

void CSdkWorker::Loop() {
  std::unique_lock lock(m_oLock);
  while (true) {
    m_oWake.wait(lock, [this] { return m_bIsStop || !m_oJobs.empty(); });
    if (m_bIsStop) break;
    std::function<void()> job = std::move(m_oJobs.front());
    m_oJobs.pop_front();
    m_bIsBusy = true;
    lock.unlock();
    job();
    lock.lock();
    m_bIsBusy = false;
    if (m_oJobs.empty()) m_oIdle.notify_all();
  }
  m_oIdle.notify_all();
}

#endif  // QUENLODE_SINGLE_THREAD
