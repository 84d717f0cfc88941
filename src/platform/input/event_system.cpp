#include "platform/input/event_system.h"

namespace qe {
EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;
void EventSystem::processInput() {}
void EventSystem::clear() {}
}  // namespace qe
