/*
 * Runs the pulses of the bar's picture and the glow. Setup notes the colours both images have at
 * that moment, and Stop puts these back, so Setup has to run while they look as they should at
 * rest. Show does nothing while its state is unchanged, so repeated calls do not restart a pulse.
 */
#include "play/fx/bar_warning.h"

#include "platform/engine.h"
#include "platform/ui/graphic.h"

void BarWarning::Setup(qe::Image* a_oBarImage, qe::Image* a_oGlow) {
  m_oBarImage = a_oBarImage;
  m_oGlow = a_oGlow;
  if (a_oBarImage) m_stBarColour = a_oBarImage->color;
  if (a_oGlow) {
    m_stGlowColour = a_oGlow->color;
    a_oGlow->gameObject()->setActive(false);
  }
}

bool BarWarning::IsGlowing() const {
  const qe::Image* glow = m_oGlow.get();
  return glow && glow->gameObject()->activeSelf();
}

void BarWarning::Show(bool a_bIsOn, bool a_bHasFreeSlot, qe::Component* a_oOwner) {
  // A free slot means nothing while the warning is off, so it is cleared before the comparison.
  a_bHasFreeSlot = a_bHasFreeSlot && a_bIsOn;
  if (a_bIsOn == m_bIsOn && a_bHasFreeSlot == m_bHasFreeSlot) return;
  // Back to the resting colours first, so that going from six tiles to seven drops the glow and
  // restarts the bar's pulse from its own colour.
  Stop();
  m_bIsOn = a_bIsOn;
  m_bHasFreeSlot = a_bHasFreeSlot;
  if (!a_bIsOn || !qe::Engine::exists()) return;
  qe::TweenManager& tweens = qe::Engine::get().tweens();
  if (qe::Image* bar = m_oBarImage.get())
    m_oPulse = tweens.color(bar, m_stBarColour * kWarmTint, kPulseSeconds)
                   .ease(qe::Ease::InOutSine)
                   .loops(-1, qe::LoopType::Yoyo)
                   .owner(a_oOwner);
  if (qe::Image* glow = m_oGlow.get(); glow && a_bHasFreeSlot) {
    // Both ends scale the glow's own alpha: at 0.8 it swings between 0.2 and 0.72.
    glow->color.a = m_stGlowColour.a * kGlowLow;
    glow->gameObject()->setActive(true);
    m_oGlowPulse = tweens.fade(glow, m_stGlowColour.a * kGlowHigh, kPulseSeconds)
                       .ease(qe::Ease::InOutSine)
                       .loops(-1, qe::LoopType::Yoyo)
                       .owner(a_oOwner);
  }
}

void BarWarning::Stop() {
  m_oPulse.kill();
  m_oGlowPulse.kill();
  if (qe::Image* bar = m_oBarImage.get()) bar->color = m_stBarColour;
  if (qe::Image* glow = m_oGlow.get()) {
    glow->color = m_stGlowColour;
    glow->gameObject()->setActive(false);
  }
}
