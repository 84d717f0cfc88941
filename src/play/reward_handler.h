#pragma once
// The reward shown in "RewardPanel" (on its "RewardAncr"): the amounts become the pending goods
// of the item manager, and each kind with an amount shows its row ("RwCoin", "RwUndo", "RwHint",
// "RwShuffle") with the amount.
#include "framework/core/c_component.h"

class RewardHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "RewardHandler"; }

  // The gift box's coins, set up front so the panel always has something to show.
  static constexpr int kGiftCoins = 40;
  static constexpr std::string_view kRewardSoundPath = "Sounds/Game Win 2";

  void SetReward(int a_nCoin, int a_nUndo, int a_nHint, int a_nShuffle);
  // Credits the pending goods (doubled when asked) and clears them.
  void GetReward(bool a_bIsDouble);
  // The same for whoever takes a reward (its buttons, the back key, a rewarded ad's answer).
  // When the goods are a chapter's reward, that chapter counts as paid from now on, and the
  // record is saved at once: coins and the chapter's mark are never written apart, so a reward
  // is never paid twice nor lost to an app closed in between.
  static void CreditPendingReward(bool a_bIsDouble);

  void Awake() override;
};
