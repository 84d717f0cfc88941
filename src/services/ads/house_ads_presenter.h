#pragma once
// Who draws the house-ad provider's full-screen cards (and its banner). The popups' owner installs
// one that shows an in-game card; tests use CHeadlessAdsPresenter.
//
// Contract of Show, on the main thread:
//   REWARDED: a card with a countdown of m_fRewardCountdown seconds. When it ends, call
//     a_oOnReward, then a_oOnClosed (the card closes itself). A close before the end (the card's
//     close button) calls only a_oOnClosed: the reward is forfeited.
//   INTERSTITIAL: a card whose close button appears after m_fCloseDelay seconds; pressing it
//     calls a_oOnClosed.
// Both functions may be kept and called later, from the main thread; calls after the first close
// (and a reward after the close) are ignored, as are calls after the provider has gone.
#include <functional>
#include <string>

enum class EHouseAdKind {
  NONE = -1,
  REWARDED = 0,
  INTERSTITIAL = 1,
  MAX_VALUE = 2,
};

struct STHouseAdCard {
  EHouseAdKind m_eKind = EHouseAdKind::NONE;
  std::string m_oPlacement;
  // A short house spot: long enough to feel like an ad, short enough to play through in tests.
  float m_fRewardCountdown = 5.0f;
  float m_fCloseDelay = 2.0f;
  std::string m_oRewardName;
  int m_nRewardAmount = 0;
};

class IHouseAdsPresenter {
 public:
  virtual ~IHouseAdsPresenter() = default;
  virtual void Show(const STHouseAdCard& a_stCard, std::function<void()> a_oOnReward,
                    std::function<void()> a_oOnClosed) = 0;
  // The banner strip at the bottom of the screen, a_fHeight design pixels high.
  virtual void ShowBanner(float /*a_fHeight*/) {}
  virtual void HideBanner() {}
};
