#include "framework/core/c_background_tasks.h"

#include <exception>
#include <string>

#include "platform/core/engine_log.h"

bool CBackgroundTasks::Start(Task a_oTask, Finish a_oFinish) {
  if (IsShutDown()) return false;
  JoinFinished();
  auto owned = std::make_unique<STThread>();
  STThread& thread = *owned;
  thread.m_oFinish = std::move(a_oFinish);
  const uint64_t id = ++m_nLastThreadID;
#ifdef QUENLODE_SINGLE_THREAD
  // A build without threads (the web page) runs the task here and now; its continuation still
  // reaches the game through the frame loop's lists, a frame later, as from a thread.
  Run(thread, a_oTask, id, std::stop_token{});
#else
  thread.m_oThread = std::jthread([this, &thread, task = std::move(a_oTask), id](std::stop_token a_oStop) {
    Run(thread, task, id, std::move(a_oStop));
  });
#endif
  m_oThreads.push_back(std::move(owned));
  return true;
}

void CBackgroundTasks::Run(STThread& a_stThread, const Task& a_oTask, uint64_t a_nThreadID, std::stop_token a_oStop) {
  try {
    if (a_oTask) a_oTask(a_oStop);
  } catch (const std::exception& e) {
    // Thrown out of a thread's function it would end the process; the continuation still runs,
    // as it does for a task that fails by returning.
    engine_log::Write(ELogType::EXCEPTION, std::string("background task failed: ") + e.what(), "");
  } catch (...) {
    engine_log::Write(ELogType::EXCEPTION, "background task failed", "");
  }
  {
    // Under the lock, so that once Shutdown has set the flag no continuation is handed on.
    std::lock_guard lock(m_oLock);
    if (!m_bIsShutDown && a_stThread.m_oFinish) {
      Finish finish = std::move(a_stThread.m_oFinish);
      a_stThread.m_oFinish = nullptr;
      finish(a_nThreadID);
    }
  }
  a_stThread.m_bIsDone.store(true, std::memory_order_release);
}

void CBackgroundTasks::JoinFinished() {
  for (auto it = m_oThreads.begin(); it != m_oThreads.end();) {
    if ((*it)->m_bIsDone.load(std::memory_order_acquire)) {
      if ((*it)->m_oThread.joinable()) (*it)->m_oThread.join();  // past its last step: returns at once
      it = m_oThreads.erase(it);
    } else {
      ++it;
    }
  }
}

void CBackgroundTasks::WaitIdle() {
  for (auto& thread : m_oThreads)
    if (thread->m_oThread.joinable()) thread->m_oThread.join();
  m_oThreads.clear();
}

void CBackgroundTasks::Shutdown() {
  {
    std::lock_guard lock(m_oLock);
    m_bIsShutDown = true;
  }
  for (auto& thread : m_oThreads) thread->m_oThread.request_stop();
  for (auto& thread : m_oThreads)
    if (thread->m_oThread.joinable()) thread->m_oThread.join();
  m_oThreads.clear();  // continuations that were dropped are destroyed here, on this thread
}

bool CBackgroundTasks::IsShutDown() const {
  std::lock_guard lock(m_oLock);
  return m_bIsShutDown;
}
