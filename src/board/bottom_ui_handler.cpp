/*
 * Shifts its own object up once, on awake, so both fields must be read from the scene data before
 * then.
 */
#include "board/bottom_ui_handler.h"

#include "board/g_data.h"
#include "platform/scene/field_reader.h"

void BottomUiHandler::awake() {
  qe::GameObject* self = gameObject();
  // Without the start-up flag bottom_rect stays unset too.
  if (!GData::isInitScene() || !self) return;
  bottom_rect = self;
  if (isUseBanner) self->setAnchoredPosition(self->anchoredPosition() + qe::Vec2{0, bannerHeight});
}

void BottomUiHandler::readFields(const qe::FieldReader& fields) {
  fields.read("isUseBanner", isUseBanner);
  fields.read("bannerHeight", bannerHeight);
}
