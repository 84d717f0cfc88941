#pragma once
// A presenter that draws nothing: for tests and for runs with no card presenter installed. It
// either finishes every ad at once (watched to the end, or skipped) or holds it until told.
#include <functional>

#include "services/ads/house_ads_presenter.h"

class CHeadlessAdsPresenter : public IHouseAdsPresenter {
 public:
  enum class EMode {
    NONE = -1,
    COMPLETE = 0,  // a rewarded ad rewards and closes at once; an interstitial closes at once
    SKIP = 1,      // every ad closes at once without a reward
    MANUAL = 2,    // the ad stays up until Reward() / Close()
    MAX_VALUE = 3,
  };

  explicit CHeadlessAdsPresenter(EMode a_eMode = EMode::COMPLETE) : m_eMode(a_eMode) {}

  void Show(const STHouseAdCard& a_stCard, std::function<void()> a_oOnReward,
            std::function<void()> a_oOnClosed) override;
  void ShowBanner(float a_fHeight) override { m_fBannerHeight = a_fHeight; }
  void HideBanner() override { m_fBannerHeight = 0; }

  void SetMode(EMode a_eMode) { m_eMode = a_eMode; }
  // MANUAL: the countdown of the ad on screen ends (its reward) / its close button is pressed.
  void Reward();
  void Close();

  bool IsShowing() const { return static_cast<bool>(m_oOnClosed); }
  int ShowCount() const { return m_nShowCount; }
  const STHouseAdCard& LastCard() const { return m_stLastCard; }
  bool IsBannerShown() const { return m_fBannerHeight > 0; }

 private:
  EMode m_eMode;
  int m_nShowCount = 0;
  STHouseAdCard m_stLastCard;
  std::function<void()> m_oOnReward;
  std::function<void()> m_oOnClosed;
  float m_fBannerHeight = 0;
};
