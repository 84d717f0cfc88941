#pragma once
// The house-ad provider: our stand-in for the ad-mediation SDK on the desktop. It serves our own
// full-screen cards (drawn by the installed presenter) as rewarded and interstitial ads, and a
// banner strip. A load takes a short latency of real game time (counted by Tick, so a run in
// fixed steps is repeatable) and then fills, finds nothing or fails, as the ads mode says. Its
// events reach the listener on the provider's own thread, as a real SDK's do.
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ads_mediation_sdk.h"
#include "services/ads/house_ads_presenter.h"
#include "services/native/service_settings.h"

class CHouseAdsSdk : public IAdsMediationSdk {
 public:
  // The house reward: one unit; what it pays is the game's own (its pending goods).
  static constexpr const char* kRewardName = "Reward";
  static constexpr int kRewardAmount = 1;
  // A standard 320 x 50 banner on a 360-point-wide phone is 100 of our 720 design pixels high.
  static constexpr float kBannerHeight = 100.0f;

  CHouseAdsSdk(EHouseAdsMode a_eMode, float a_fLoadLatency);
  ~CHouseAdsSdk() override;

  // Who draws the cards, for every house provider of the run (main thread). Null: ads finish at
  // once, as CHeadlessAdsPresenter's COMPLETE does.
  static void SetPresenter(std::shared_ptr<IHouseAdsPresenter> a_oPresenter);
  static std::shared_ptr<IHouseAdsPresenter> Presenter();

  // How loads end; a load under way ends with the mode in force when its latency is over.
  void SetMode(EHouseAdsMode a_eMode);
  EHouseAdsMode Mode() const;
  // Blocks until every event fired so far has reached the listener (tests).
  void WaitIdle();

  void SetListener(STAdsSdkListener a_stListener) override;
  void Init(const std::string& a_oAppKey, const std::vector<std::string>& a_oAdsUnitList) override;
  void OnApplicationPause(bool a_bIsPaused) override;
  void ValidateIntegration() override;
  void SetAdaptersDebug(bool a_bIsEnable) override;

  bool IsRewardedVideoAvailable() const override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(const std::string& a_oPlacement) override;

  bool IsInterstitialReady() const override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& a_oPlacement) override;

  void LoadBanner(const std::string& a_oPlacement) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  float BannerHeight() const override { return kBannerHeight; }

  void Tick(float a_fRealDeltaTime) override;

 private:
  struct State;
  std::shared_ptr<State> m_oState;  // the presenter's callbacks hold it weakly
};
