#pragma once
// The gift box above the board ("GiftBoxBtn"): 40 coins for watching a rewarded ad, once per
// play scene or restart. While it can be used it shakes now and then to be noticed.
#include "framework/core/c_component.h"
#include "platform/core/task.h"

class GiftHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "GiftHandler"; }

  // --- set in the scene
  float waitTime = 3.0f;     // seconds between two shakes
  float aniDuration = 1.0f;  // seconds of one shake
  bool isAnimationOff = false;

  // Usable (and shaking) only when asked and a rewarded ad is loaded; otherwise blocked and
  // still.
  void SetAnimationActive(bool a_bIsActive);
  // Whether the box has been asked to be usable and not used since (a restart asks again).
  bool IsOffered() const { return m_bIsOffered; }

  void Awake() override;
  void Start() override;
  void readFields(const qe::FieldReader& a_oFields) override;

 private:
  qe::Task ShakeNowAndThen();
  // An ad that loads after the box was offered (ads load a moment after the scene starts) makes
  // the box usable then, instead of leaving it blocked for the whole stage.
  qe::Task WaitForTheAd();

  bool m_bIsOffered = false;
};
