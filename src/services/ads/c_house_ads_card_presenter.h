#pragma once
// The presenter the game runs with: every house ad is a full-screen card (CHouseAdCard, from the
// template Prefabs/Services/HouseAdCard) on a screen-space overlay canvas of its own, sorted
// above every other canvas of the game (order 100), which survives scene changes and takes every
// touch on the screen while it is up. The banner is a strip at the bottom of the screen on an
// overlay just below the cards (Prefabs/Services/HouseAdBanner).
//
//   CHouseAdsSdk::SetPresenter(std::make_shared<CHouseAdsCardPresenter>());
//
// A card that cannot be made (its template does not load) closes at once without a reward, and
// the failure is written to the service log. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "services/ads/c_house_ad_card.h"
#include "services/ads/house_ads_presenter.h"

class CHouseAdsCardPresenter : public IHouseAdsPresenter {
 public:
  static constexpr std::string_view kCardTemplatePath = "Prefabs/Services/HouseAdCard";
  static constexpr std::string_view kBannerTemplatePath = "Prefabs/Services/HouseAdBanner";
  // The banner strip's object inside the banner template; its height is set to the asked one.
  static constexpr std::string_view kBannerStripName = "Strip";

  explicit CHouseAdsCardPresenter(std::string_view a_oCardTemplatePath = kCardTemplatePath,
                                  std::string_view a_oBannerTemplatePath = kBannerTemplatePath);

  void Show(const STHouseAdCard& a_stCard, std::function<void()> a_oOnReward,
            std::function<void()> a_oOnClosed) override;
  void ShowBanner(float a_fHeight) override;
  void HideBanner() override;

  // The card shown last that is still up, or null.
  CHouseAdCard* ShownCard() const;
  qe::GameObject* Banner() const { return m_oBanner.get(); }

 private:
  std::string m_oCardTemplatePath;
  std::string m_oBannerTemplatePath;
  std::vector<qe::Handle<CHouseAdCard>> m_oCards;
  qe::Handle<qe::GameObject> m_oBanner;
};
