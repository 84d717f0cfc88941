/*
 * Tints a button's images as the pointer enters, presses, releases and leaves. Awake records every
 * image with its scene colour, and the pointer handlers then pick a tint that is multiplied onto
 * those recorded colours. Until Awake has completed in an initialised scene, Tint does nothing,
 * though a press can still play its sound.
 */
#include "menus/my_button_ux.h"

#include "board/fx_sound_handler.h"
#include "board/g_data.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

void MyButtonUx::readFields(const qe::FieldReader& fields) {
  fields.read("normalColor", normalColor);
  fields.read("highlightedColor", highlightedColor);
  fields.read("pressedColor", pressedColor);
  fields.read("disabledColor", disabledColor);
}

void MyButtonUx::resolveReferences(const qe::FieldReader& fields) {
  if (auto* sound = fields.getComponentRef<FxSoundHandler>("fxSoundHandler", "FxSoundHandler")) fxSoundHandler = sound;
}

void MyButtonUx::Awake() {
  CUIComponent::Awake();
  if (!GData::isInitScene()) return;
  std::vector<qe::Image*> images;
  gameObject()->getComponentsInChildren(images, true);
  targetImg.assign(images.begin(), images.end());
  // Filled in the same order as targetImg: index i in both lists means the same image, so the two
  // must change together.
  targetImgColor.clear();
  for (const qe::Image* image : images) targetImgColor.push_back(image->color);
  // A scene that names no sound handler gets the one on the button itself, if any.
  if (!fxSoundHandler) fxSoundHandler = gameObject()->getComponent<FxSoundHandler>();
  // Two tints on one image would fight: the button's own one gives way.
  if (auto* button = gameObject()->getComponent<qe::Button>();
      button && button->transition == qe::Selectable::Transition::ColorTint)
    button->transition = qe::Selectable::Transition::None;
  m_bIsSetup = true;
}

void MyButtonUx::onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData&) {
  switch (a_eKind) {
    case qe::kPointerEnter:
      OnPointerEnter();
      break;
    case qe::kPointerExit:
      OnPointerExit();
      break;
    case qe::kPointerDown:
      OnPointerDown();
      break;
    case qe::kPointerUp:
      OnPointerUp();
      break;
    default:
      break;
  }
}

// isPressed survives leaving the button, so a pointer dragged off and back while held shows the
// pressed tint again, not the highlight.
void MyButtonUx::OnPointerEnter() { Tint(isPressed ? &pressedColor : &highlightedColor); }

void MyButtonUx::OnPointerExit() { Tint(nullptr); }

void MyButtonUx::OnPointerDown() {
  isPressed = true;
  Tint(&pressedColor);
  if (FxSoundHandler* sound = fxSoundHandler.get()) sound->PlayFx();
}

// The scene's colours return even with the pointer still over the button; the highlight comes back
// at the next enter.
void MyButtonUx::OnPointerUp() {
  isPressed = false;
  Tint(nullptr);
}

void MyButtonUx::Tint(const qe::Color* a_pTint) {
  if (!m_bIsSetup) return;
  for (size_t i = 0; i < targetImg.size(); ++i) {
    qe::Image* image = targetImg[i].get();
    // A destroyed image is skipped but keeps its slot, so the indices still line up.
    if (!image) continue;
    // Always computed from the recorded colour, so tints never pile up: a channel of 1.0 pressed
    // twice is 200/255, about 0.78, both times. A colour set by other code after Awake is lost at
    // the next pointer event.
    image->color = a_pTint ? targetImgColor[i] * *a_pTint : targetImgColor[i];
  }
}
