#include "platform/input/event_system.h"

#include "platform/core/game_object.h"

namespace qe {
// Placeholder until the event system lands: input is accepted and ignored.
EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;
void EventSystem::queuePointerDown(Vec2 p) { queue_.push_back({Queued::Kind::Down, p}); }
void EventSystem::queuePointerMove(Vec2 p) { queue_.push_back({Queued::Kind::Move, p}); }
void EventSystem::queuePointerUp(Vec2 p) { queue_.push_back({Queued::Kind::Up, p}); }
void EventSystem::queueKey(Key k) { queue_.push_back({Queued::Kind::Key, {}, k}); }
void EventSystem::queueText(std::string t) { queue_.push_back({Queued::Kind::Text, {}, Key::Back, std::move(t)}); }
bool EventSystem::keyDown(Key k) const {
  for (Key x : keysThisFrame_) if (x == k) return true;
  return false;
}
std::vector<GameObject*> EventSystem::raycastAll(Vec2) const { return {}; }
void EventSystem::setSelected(GameObject* o) { selected_ = o; }
void EventSystem::processInput() { queue_.clear(); keysThisFrame_.clear(); }
void EventSystem::clear() { queue_.clear(); }
}  // namespace qe
