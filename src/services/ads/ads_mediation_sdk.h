#pragma once
// The ad-mediation SDK as the ads manager uses it. Its events arrive on the SDK's own threads
// through the listener; the manager only queues work with the frame loop from there. Every other
// call is made on the main thread.
#include <functional>
#include <string>
#include <vector>

struct STAdsSdkListener {
  std::function<void()> m_oOnBannerLoaded;
  std::function<void(const std::string& a_oError)> m_oOnBannerLoadFailed;
  std::function<void()> m_oOnRewardedClosed;
  std::function<void(const std::string& a_oName, int a_nAmount)> m_oOnRewardedRewarded;
  std::function<void(bool a_bIsAvailable)> m_oOnRewardedAvailabilityChanged;
  std::function<void(const std::string& a_oError)> m_oOnInterstitialLoadFailed;
  std::function<void()> m_oOnInterstitialClosed;
};

class IAdsMediationSdk {
 public:
  virtual ~IAdsMediationSdk() = default;

  virtual void SetListener(STAdsSdkListener a_stListener) = 0;
  // a_oAppKey is a secret of the app's account: an SDK never writes it to a log.
  virtual void Init(const std::string& a_oAppKey, const std::vector<std::string>& a_oAdsUnitList) = 0;
  virtual void OnApplicationPause(bool a_bIsPaused) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void SetAdaptersDebug(bool a_bIsEnable) = 0;

  // Rewarded videos are loaded on request (the SDK's manual-load mode), so that a failed load
  // can be retried on our own schedule.
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(const std::string& a_oPlacement) = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& a_oPlacement) = 0;

  // A banner of the standard size at the bottom of the screen.
  virtual void LoadBanner(const std::string& a_oPlacement) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  // In design pixels.
  virtual float BannerHeight() const = 0;

  // For stand-ins that keep time by the game's clock (real seconds of this frame); a real SDK
  // has its own clock and ignores it.
  virtual void Tick(float /*a_fRealDeltaTime*/) {}
};
