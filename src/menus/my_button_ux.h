#pragma once
// The press feedback of a button: every image of the button and below it is tinted lighter
// while the pointer is over it and darker while it is held, back to the scene's colours when it
// is let go or left; a press plays the button's touch sound when it has a sound handler.
//
// Scene fields: "normalColor", "highlightedColor", "pressedColor", "disabledColor" ([r, g, b, a]
// as fractions), "fxSoundHandler" (the object whose FxSoundHandler plays the touch sound).
#include <string_view>
#include <vector>

#include "board/fx_sound_handler.h"
#include "framework/core/c_ui_component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace qe {
class Image;
}

class MyButtonUx : public CUIComponent {
 public:
  std::string_view typeName() const override { return "MyButtonUx"; }

  // Channels in 0..255, kept as fractions of 255.
  static constexpr qe::Color Rgba255(float r, float g, float b, float a) {
    return {r / 255, g / 255, b / 255, a / 255};
  }

  // The touch sound: the handler the scene names, else the one on the button itself, if any.
  qe::Handle<FxSoundHandler> fxSoundHandler;
  qe::Color normalColor = Rgba255(255, 255, 255, 255);
  qe::Color highlightedColor = Rgba255(245, 245, 245, 255);
  qe::Color pressedColor = Rgba255(200, 200, 200, 255);
  qe::Color disabledColor = Rgba255(200, 200, 200, 128);
  std::vector<qe::Handle<qe::Image>> targetImg;  // the button's images, its own first
  std::vector<qe::Color> targetImgColor;         // their colours as the scene set them
  bool isPressed = false;

  void OnPointerEnter();
  void OnPointerExit();
  void OnPointerDown();
  void OnPointerUp();

  void Awake() override;
  void readFields(const qe::FieldReader& fields) override;
  void resolveReferences(const qe::FieldReader& fields) override;
  unsigned pointerEvents() const override {
    return qe::kPointerDown | qe::kPointerUp | qe::kPointerEnter | qe::kPointerExit;
  }
  void onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData& a_oData) override;

 private:
  void Tint(const qe::Color* a_pTint);  // null: the scene's colours
  bool m_bIsSetup = false;
};
