#include "play/play_components.h"

#include "platform/scene/component_registry.h"
#include "play/timer_handler.h"

void RegisterPlayComponents() { qe::ComponentRegistry::add<TimerHandler>("TimerHandler"); }
