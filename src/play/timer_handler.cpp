#include "play/timer_handler.h"

// Placeholder until the timer lands.
void TimerHandler::StartRunTimer() {}
void TimerHandler::AddTimer(float) {}
void TimerHandler::ResetTimer(float) {}
int TimerHandler::GetActiveStarCnt() const { return 3; }
void TimerHandler::Awake() { CComponent::Awake(); }
void TimerHandler::readFields(const qe::FieldReader&) {}
