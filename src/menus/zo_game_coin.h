#pragma once
// The coin counter: its child text "CoinTxt" shows the player's coins grouped by thousands
// (12,345), rewritten only when the coins change. Coins gained climb to the new total as they
// fly in (CoinCountUp, and the scene's CoinFlight when it has one); coins spent show at once.
#include <string>
#include <string_view>

#include "framework/core/c_component.h"
#include "menus/coin_count_up.h"
#include "platform/core/handle.h"

class CoinFlight;

class ZoGameCoin : public CComponent {
 public:
  std::string_view typeName() const override { return "ZoGameCoin"; }

  int cachedGold = -1;                // the value last shown
  qe::Handle<CoinFlight> coinFlight;  // set in the scene: the coins that fly in to the counter

  // 1234567 -> "1,234,567"; negative counts keep their sign in front.
  static std::string GroupThousands(int a_nValue);

  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 private:
  void ShowGold();
  void StartClimb(int a_nTo, double a_dNow);
  void Write(int a_nValue);
  void Land();
  // A coin landing swells the counter's coin by a fifth and back in 0.12 s, long enough to see at
  // the last landing; the landings before it start it again, so the coin throbs while they come.
  static constexpr float kLandPunch = 1.2f;
  static constexpr float kLandPunchSeconds = 0.12f;
  bool m_bIsShown = false;  // a first value is written even when it happens to be -1
  CoinCountUp m_oClimb;
  int m_nLanded = 0;  // coins of the climb whose sound has played
};
