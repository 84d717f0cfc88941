#pragma once
// The coin counter: its child text "CoinTxt" shows the player's coins grouped by thousands
// (12,345), rewritten only when the coins change.
#include <string>
#include <string_view>

#include "framework/core/c_component.h"

class ZoGameCoin : public CComponent {
 public:
  std::string_view typeName() const override { return "ZoGameCoin"; }

  int cachedGold = -1;  // the value last shown

  // 1234567 -> "1,234,567"; negative counts keep their sign in front.
  static std::string GroupThousands(int a_nValue);

  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;

 private:
  void ShowGold();
  bool m_bIsShown = false;  // a first value is written even when it happens to be -1
};
