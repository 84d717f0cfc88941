#pragma once
// Owner-bound interval timers.
namespace qe {

class TimerManager {
 public:
  TimerManager();
  ~TimerManager();
  void tick(float scaledDt, float realDt);
  void clear();
};

}  // namespace qe
