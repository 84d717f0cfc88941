#pragma once
// The strip above the board; its gift box offers a rewarded ad for coins.
#include "framework/core/c_component.h"

class StageTopPlay : public CComponent {
 public:
  std::string_view typeName() const override { return "StageTopPlay"; }

  // Shows the notice that offers the ad ("NoticeAdsFunc"); its OK button asks for the ad.
  void OnGiftBoxBtn();

  void Awake() override;
};
