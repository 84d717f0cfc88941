#pragma once
// The game's one advertising component. It wraps the ad-mediation SDK behind per-provider tables,
// so a caller asks for "a rewarded ad of IRON_SOURCE" without knowing the SDK. Rewarded and
// fullscreen (interstitial) ads are used by the game; banners are supported but never requested;
// native ads have no provider. Every SDK event is queued with the frame loop under a fixed key and
// handled on the main thread.
//
// Load failures are recorded and retried with a doubling back-off (2 s, 4 s, ... at most 60 s of
// real time), reset once the kind loads again.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/c_singleton.h"
#include "platform/core/task.h"
#include "services/ads/ads_mediation_sdk.h"
#include "services/ads/c_ads_game_pause.h"
#include "services/ads/e_ads_type.h"
#include "services/ads/st_ads_reward_info.h"

class CAdsManager : public CSingleton<CAdsManager> {
 public:
  struct STIronSourceParameters {
    std::string m_oAppKey;                    // a secret of the ad account: never logged
    std::vector<std::string> m_oAdsUnitList;  // carried, not used
    // "AdsMBannerAdsID", "AdsMRewardAdsID", "AdsMFullscreenAdsID" -> placement names; a kind
    // whose placement is empty is switched off.
    std::map<std::string, std::string> m_oAdsIDList;
  };
  struct STParameters {
    EAdsType m_eBannerAdsType = EAdsType::IRON_SOURCE;
    std::vector<std::string> m_oDeviceIDList;  // not used
    STIronSourceParameters m_stIronSourceParameters;
  };
  struct STLoadFailAdsInfo {
    EAdsType m_eAdsType = EAdsType::NONE;
    EAdsKind m_eAdsKind = EAdsKind::NONE;
    std::function<void()> m_oCallback;  // the load to retry
  };

  using InitCallback = std::function<void(CAdsManager* a_oSender, bool a_bIsInit)>;
  using RewardCallback =
      std::function<void(CAdsManager* a_oSender, const STAdsRewardInfo& a_stInfo, bool a_bIsSuccess)>;
  using CloseCallback = std::function<void(CAdsManager* a_oSender)>;
  using ShowCallback = std::function<void(CAdsManager* a_oSender, bool a_bIsShown)>;

  static constexpr const char* kKeyBannerAdsID = "AdsMBannerAdsID";
  static constexpr const char* kKeyRewardAdsID = "AdsMRewardAdsID";
  static constexpr const char* kKeyFullscreenAdsID = "AdsMFullscreenAdsID";

  // The frame-loop keys of the SDK's events.
  static constexpr const char* kBannerAdsLoadCallback = "AdsMIronSourceBannerAdsLoadCallback";
  static constexpr const char* kBannerAdsLoadFailCallback = "AdsMIronSourceBannerAdsLoadFailCallback";
  static constexpr const char* kRewardAdsCloseCallback = "AdsMIronSourceRewardAdsCloseCallback";
  static constexpr const char* kRewardAdsReceiveRewardCallback = "AdsMIronSourceRewardAdsReceiveRewardCallback";
  static constexpr const char* kRewardAdsChangeStateCallback = "AdsMIronSourceRewardAdsChangeStateCallback";
  static constexpr const char* kFullscreenAdsLoadFailCallback = "AdsMIronSourceFullscreenAdsLoadFailCallback";
  static constexpr const char* kFullscreenAdsCloseCallback = "AdsMIronSourceFullscreenAdsCloseCallback";

  // The retry back-off: the first retry after kRetryFirstDelay, each further one twice as late,
  // never later than kRetryMaxDelay (seconds of real time). An empty ad network is not asked more
  // than once a minute.
  static constexpr float kRetryFirstDelay = 2.0f;
  static constexpr float kRetryMaxDelay = 60.0f;
  static float RetryDelay(int a_nAttempt);

  void Awake() override;

  // Once, on a phone; calls back with IsInit in any case.
  void Init(const STParameters& a_stParameters, InitCallback a_oCallback);

  bool IsInit() const { return m_bIsInit; }
  bool IsEnableBannerAds() const { return m_bIsEnableBannerAds; }
  bool IsEnableRewardAds() const { return m_bIsEnableRewardAds; }
  bool IsEnableNativeAds() const { return m_bIsEnableNativeAds; }
  bool IsEnableFullscreenAds() const { return m_bIsEnableFullscreenAds; }
  void SetIsEnableBannerAds(bool a_bIsEnable) { m_bIsEnableBannerAds = a_bIsEnable; }
  void SetIsEnableRewardAds(bool a_bIsEnable) { m_bIsEnableRewardAds = a_bIsEnable; }
  void SetIsEnableNativeAds(bool a_bIsEnable) { m_bIsEnableNativeAds = a_bIsEnable; }
  void SetIsEnableFullscreenAds(bool a_bIsEnable) { m_bIsEnableFullscreenAds = a_bIsEnable; }
  float BannerAdsHeight() const { return m_fBannerAdsHeight; }

  bool IsLoadRewardAds(EAdsType a_eType) const;
  bool IsLoadFullscreenAds(EAdsType a_eType) const;
  bool IsLoadBannerAds(EAdsType a_eType) const;
  bool IsLoadNativeAds(EAdsType a_eType) const;

  void LoadRewardAds(EAdsType a_eType);
  void LoadFullscreenAds(EAdsType a_eType);
  void LoadBannerAds(EAdsType a_eType);
  void LoadNativeAds(EAdsType a_eType);

  // Loaded: the callbacks wait for the ad's result and close, and the ad shows. Not loaded: the
  // callback is answered at once with an empty reward and failure. While a rewarded ad of the
  // provider is on screen a further request is dropped without an answer: it must not pay out a
  // second time.
  void ShowRewardAds(EAdsType a_eType, RewardCallback a_oCallback, CloseCallback a_oCloseCallback);
  // a_oCallback(shown) is answered at once, when the ad starts; a_oCloseCallback when it closes.
  void ShowFullscreenAds(EAdsType a_eType, ShowCallback a_oCallback, CloseCallback a_oCloseCallback);
  void ShowBannerAds(EAdsType a_eType, ShowCallback a_oCallback);
  void CloseBannerAds(EAdsType a_eType, bool a_bIsRemove);

  // The intro scene's checks of the SDK's set-up.
  void ValidateIntegration();
  void SetAdaptersDebug(bool a_bIsEnable);

  // The SDK behind IRON_SOURCE; the house-ad provider unless one is set before Init.
  void SetSdk(std::shared_ptr<IAdsMediationSdk> a_oSdk) { m_oSdk = std::move(a_oSdk); }
  IAdsMediationSdk* Sdk() const { return m_oSdk.get(); }

  const std::map<std::string, STLoadFailAdsInfo>& LoadFailAdsInfoList() const { return m_oLoadFailAdsInfoList; }
  bool IsShowingRewardAds(EAdsType a_eType) const;
  // A rewarded or an interstitial ad is on screen (from its show until its close is handled).
  // The game behind it stands still meanwhile (CAdsGamePause).
  bool IsShowingAds(EAdsType a_eType) const;
  bool IsRetryScheduled(EAdsKind a_eKind) const;

 protected:
  // Keeps the stand-in SDK's clock with the game's real time.
  void update() override;
  void onApplicationPause(bool a_bIsPaused) override;

 private:
  template <class T>
  using ProviderTable = std::array<T, static_cast<size_t>(EAdsType::MAX_VALUE)>;
  using Checker = std::function<bool()>;
  using Operation = std::function<void()>;

  struct STVariable {
    bool m_bIsInit = false;
    bool m_bIsLoadBannerAds = false;
  };
  struct STRetryState {
    int m_nAttempts = 0;
    bool m_bIsScheduled = false;
  };

  static int Index(EAdsType a_eType);
  const std::string& Placement(std::string_view a_oKey) const;
  static bool Run(const ProviderTable<Checker>& a_oTable, EAdsType a_eType);
  void SetupIronSource();
  void Subscribe();

  // The work of the SDK's events, on the main thread.
  void OnReceiveReward(EAdsType a_eType, const std::string& a_oName, const std::string& a_oValue, bool a_bIsSuccess);
  void OnCloseRewardAds(EAdsType a_eType);
  void OnCloseFullscreenAds(EAdsType a_eType);
  void RecordLoadFailure(EAdsType a_eType, EAdsKind a_eKind);
  void ResetRetry(EAdsKind a_eKind);
  void LoadKind(EAdsType a_eType, EAdsKind a_eKind);
  qe::Task RetryLoad(EAdsType a_eType, EAdsKind a_eKind, float a_fDelay);
  qe::Task ShowBannerNextFrame();
  qe::Task MarkInitNextFrame();
  // After a close: the game goes on once no ad of any provider is on screen.
  void ReleaseGameUnlessShowing();

  bool m_bIsInit = false;
  bool m_bIsEnableBannerAds = true;
  bool m_bIsEnableRewardAds = true;
  bool m_bIsEnableNativeAds = true;
  bool m_bIsEnableFullscreenAds = true;
  float m_fBannerAdsHeight = 0;
  STParameters m_stParameters;
  STVariable m_stVariable;
  std::shared_ptr<IAdsMediationSdk> m_oSdk;

  ProviderTable<Checker> m_oInitCheckers;
  ProviderTable<Checker> m_oBannerAdsIDCheckers, m_oRewardAdsIDCheckers, m_oFullscreenAdsIDCheckers;
  ProviderTable<Checker> m_oBannerAdsLoadCheckers, m_oRewardAdsLoadCheckers, m_oNativeAdsLoadCheckers,
      m_oFullscreenAdsLoadCheckers;
  ProviderTable<Operation> m_oBannerAdsLoaders, m_oRewardAdsLoaders, m_oNativeAdsLoaders, m_oFullscreenAdsLoaders;
  ProviderTable<Operation> m_oBannerAdsShowers, m_oRewardAdsShowers, m_oFullscreenAdsShowers;
  ProviderTable<std::function<void(bool)>> m_oBannerAdsClosers;

  ProviderTable<RewardCallback> m_oRewardAdsCallbacks;
  ProviderTable<CloseCallback> m_oRewardAdsCloseCallbacks;
  ProviderTable<CloseCallback> m_oFullscreenAdsCloseCallbacks;

  CAdsGamePause m_oGamePause;

  std::map<std::string, STLoadFailAdsInfo> m_oLoadFailAdsInfoList;
  std::array<STRetryState, static_cast<size_t>(EAdsKind::MAX_VALUE)> m_oRetryStates;
};
