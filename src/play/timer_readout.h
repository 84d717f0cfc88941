#pragma once
// The stage timer's face beside its bar: the time left as "m:ss" in "TmText", and the bar
// "TmFg" in the colour of the stars still held (green with three, then yellow, orange and red),
// so a player sees a star coming close to going out before it does. It reads the timer on the
// same object each frame and writes only what changed.
#include <array>
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace qe {
class Text;
}
class TimerHandler;

class TimerReadout : public CComponent {
 public:
  std::string_view typeName() const override { return "TimerReadout"; }

  // The bar's colour by the stars still lit, index 0 to 3.
  static const std::array<qe::Color, 4> kBarColours;
  static qe::Color BarColourFor(int a_nLitStars);
  // Whole seconds left, rounded up (a stage with 0.2 s left still shows 0:01), as "m:ss";
  // below zero shows 0:00.
  static void FormatSeconds(float a_fSeconds, char (&a_oOut)[16]);

  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;

 private:
  void Show();
  qe::Handle<TimerHandler> m_oTimer;
  qe::Handle<qe::Text> m_oText;
  int m_nShownSeconds = -1;
  int m_nShownStars = -1;
};
