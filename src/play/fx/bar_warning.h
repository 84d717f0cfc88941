#pragma once
// The bar's warning while it holds six of its seven tiles: the bar's picture pulses towards a
// warm red and the free slot glows, until the count drops again.
#include "platform/anim/tween.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace qe {
class Image;
}

class BarWarning {
 public:
  // One pulse a second (half each way): calm enough to keep on screen while the player thinks,
  // quick enough to be seen at once.
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr qe::Color kWarmTint{1.0f, 0.7f, 0.64f, 1.0f};
  static constexpr float kGlowLow = 0.25f;  // alpha of the free slot's glow, between pulses
  static constexpr float kGlowHigh = 0.9f;

  // The bar's picture and the glow over its last slot (either may be missing).
  void Setup(qe::Image* a_oBarImage, qe::Image* a_oGlow);
  // On: the pulse runs, and the glow too when a slot is free. Off: all as it was.
  void Show(bool a_bIsOn, bool a_bHasFreeSlot, qe::Component* a_oOwner);
  bool IsOn() const { return m_bIsOn; }
  bool IsGlowing() const;

 private:
  void Stop();

  qe::Handle<qe::Image> m_oBarImage;
  qe::Handle<qe::Image> m_oGlow;
  qe::Color m_stBarColour = qe::Color::white();
  qe::Color m_stGlowColour = qe::Color::white();
  qe::TweenHandle m_oPulse;
  qe::TweenHandle m_oGlowPulse;
  bool m_bIsOn = false;
  bool m_bHasFreeSlot = false;
};
