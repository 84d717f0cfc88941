/*
 * Places the object from the top inset once, at Awake; a later change of the inset needs another
 * Refresh.
 */
#include "menus/startup/ui_safe_area.h"

#include "framework/core/float_compare.h"
#include "framework/scene/c_scene_manager.h"

void UiSafeArea::Awake() {
  CComponent::Awake();
  Refresh();
}

void UiSafeArea::Refresh() {
  const float offset = CSceneManager::TopUIOffset();
  if (ExIsEquals(offset, 0)) return;
  qe::GameObject* self = gameObject();
  if (self->isRect()) {
    qe::Vec2 pos = self->anchoredPosition();
    // Replaced, not added to: an offset of -90 gives 90 however often this runs.
    pos.y = -offset;
    self->setAnchoredPosition(pos);
  } else {
    qe::Vec3 pos = self->localPosition();
    pos.y = -offset;
    self->setLocalPosition(pos);
  }
}
