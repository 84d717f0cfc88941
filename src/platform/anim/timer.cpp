#include "platform/anim/timer.h"

namespace qe {
TimerManager::TimerManager() = default;
TimerManager::~TimerManager() = default;
void TimerManager::tick(float, float) {}
void TimerManager::clear() {}
}  // namespace qe
