#pragma once
// The two buttons of the reward panel: take the reward, or take it doubled for an ad (usable
// only while a rewarded ad is loaded).
#include "framework/core/c_component.h"
#include "platform/core/handle.h"

class ButtonHandler;

class RewardGetButtons : public CComponent {
 public:
  std::string_view typeName() const override { return "RewardGetButtons"; }

  qe::Handle<ButtonHandler> getAdsBtn;  // "GetAdsBtn"
  qe::Handle<ButtonHandler> getBtn;     // "GetBtn"

  void Load();

  void Awake() override;
  void onEnable() override;
};
