#include "play/play_components.h"

#include "platform/scene/component_registry.h"
#include "play/inventory_handler.h"

void RegisterPlayComponents() { qe::ComponentRegistry::add<InventoryHandler>("InventoryHandler"); }
#include "play/timer_handler.h"
void RegisterPlayComponents() { qe::ComponentRegistry::add<TimerHandler>("TimerHandler"); }
