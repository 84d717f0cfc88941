#pragma once
// The ads manager on a phone, over a house-ad provider whose cards a headless presenter shows.
#include <memory>

#include "services/ads/c_ads_manager.h"
#include "services/ads/c_headless_ads_presenter.h"
#include "services/ads/c_house_ads_sdk.h"
#include "services_fixture.h"

struct AdsTest : ServicesTest {
  static constexpr float kLatency = 0.5f;
  static constexpr int kLatencyFrames = 30;  // kLatency at 60 frames per second

  AdsTest() {
    presenter = std::make_shared<CHeadlessAdsPresenter>(CHeadlessAdsPresenter::EMode::MANUAL);
    CHouseAdsSdk::SetPresenter(presenter);
    sdk = std::make_shared<CHouseAdsSdk>(EHouseAdsMode::FILL, kLatency);
    ads = CAdsManager::Create();
    ads->SetSdk(sdk);
  }

  static CAdsManager::STParameters Parameters() {
    CAdsManager::STParameters p;
    p.m_stIronSourceParameters.m_oAppKey = "house-app-key";
    p.m_stIronSourceParameters.m_oAdsIDList = {{CAdsManager::kKeyBannerAdsID, "HouseBanner"},
                                               {CAdsManager::kKeyRewardAdsID, "HouseRewarded"},
                                               {CAdsManager::kKeyFullscreenAdsID, "HouseInterstitial"}};
    return p;
  }
  bool Init(const CAdsManager::STParameters& a_stParameters = Parameters()) {
    bool result = false;
    ads->Init(a_stParameters, [&](CAdsManager*, bool init) { result = init; });
    return result;
  }
  // Every event the provider has fired so far is handled: it has reached the frame loop from
  // the provider's thread, and the frame loop's late phase has run it.
  void Settle() {
    sdk->WaitIdle();
    Frames(1);
  }
  // A load's latency passes and its outcome is handled.
  void LoadsEnd() {
    Frames(kLatencyFrames + 1);
    Settle();
  }
  void LoadBoth() {
    ads->LoadRewardAds(EAdsType::IRON_SOURCE);
    ads->LoadFullscreenAds(EAdsType::IRON_SOURCE);
    LoadsEnd();
  }

  std::shared_ptr<CHeadlessAdsPresenter> presenter;
  std::shared_ptr<CHouseAdsSdk> sdk;
  CAdsManager* ads = nullptr;
};
