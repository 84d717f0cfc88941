#pragma once
// Ends the test program when a scenario does not finish in time, so that a deadlock fails the
// run instead of hanging it. The limit is generous: the scenarios take milliseconds, also
// under ThreadSanitizer.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
 public:
  explicit Watchdog(std::string a_oScenario, std::chrono::seconds a_oLimit = std::chrono::seconds(20))
      : m_oThread([this, scenario = std::move(a_oScenario), a_oLimit] {
          std::unique_lock lock(m_oLock);
          if (m_oDone.wait_for(lock, a_oLimit, [this] { return m_bIsDone; })) return;
          std::fprintf(stderr, "DEADLOCK: \"%s\" did not finish within %lld s\n", scenario.c_str(),
                       static_cast<long long>(a_oLimit.count()));
          std::fflush(nullptr);
          std::_Exit(1);
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(m_oLock);
      m_bIsDone = true;
    }
    m_oDone.notify_all();
    m_oThread.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex m_oLock;
  std::condition_variable m_oDone;
  bool m_bIsDone = false;
  std::thread m_oThread;  // last: starts once the members above exist
};
