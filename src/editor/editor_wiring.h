#pragma once
// How the editor's controls find their parts: objects by name in the scene, and buttons whose
// clicks they listen to. A listener holds its component by handle, so a click that arrives after
// the component went does nothing.
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace editor_wiring {

// The first object of that name in the object's scene (depth first over its top-level objects),
// or below its top-level ancestor while it is in no scene yet; null when there is none.
inline qe::GameObject* FindInScene(qe::GameObject& from, std::string_view name) {
  if (qe::Scene* scene = from.scene())
    if (qe::GameObject* found = scene->find(name)) return found;
  return from.root()->findDescendant(name);
}

template <class T>
T* FindComponentInScene(qe::GameObject& from, std::string_view name) {
  qe::GameObject* o = FindInScene(from, name);
  return o ? o->getComponent<T>() : nullptr;
}

// The component of type T on the object of that name below `under` (itself included).
template <class T>
T* FindComponentBelow(const qe::GameObject& under, std::string_view name) {
  qe::GameObject* o = under.findDescendant(name);
  return o ? o->getComponent<T>() : nullptr;
}

// Makes a click on the button of that name below `under` call `action` on `self`. False when
// there is no such button.
template <class T>
bool BindButton(const qe::GameObject& under, std::string_view name, T* self, void (T::*action)()) {
  auto* button = FindComponentBelow<qe::Button>(under, name);
  if (!button) return false;
  qe::Handle<T> handle(self);
  button->onClick.addListener([handle, action] {
    if (T* live = handle.get()) (live->*action)();
  });
  return true;
}

}  // namespace editor_wiring
