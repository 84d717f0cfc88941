/*
 * Runs the game's ads through per-provider tables of small closures, filled in Awake and called by
 * the public load, show and close methods. Init keeps or creates the SDK, subscribes to its events
 * and starts it; until then the loads do nothing. A full-screen show puts its callbacks in the
 * provider's slots and holds the game; the SDK's events come back through the frame loop, empty
 * those slots, release the game and then call the caller. A failed load leaves a record and at
 * most one waiting retry per kind, which goes back through the same load methods.
 */
#include "services/ads/c_ads_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/engine.h"
#include "services/ads/c_house_ads_sdk.h"
#include "services/native/sdk_event_poster.h"
#include "services/native/service_log.h"
#include "services/native/service_settings.h"

namespace {

constexpr const char* kLogSource = "Ads";

// Seconds since 1970-01-01 00:00 UTC with their fraction, in the default text form of a double.
std::string NowKey() {
  using namespace std::chrono;
  const double seconds = duration<double>(system_clock::now().time_since_epoch()).count();
  return fmt::format("{}", seconds);
}

}  // namespace

// Attempts count from 0: 0 gives 2 s, 1 gives 4 s, 4 gives 32 s, and 5 would give 64 s but is cut
// to 60 s. The clamp to 0..16 keeps the power finite however long the failures go on.
float CAdsManager::RetryDelay(int a_nAttempt) {
  const float delay = kRetryFirstDelay * std::pow(2.0f, static_cast<float>(std::clamp(a_nAttempt, 0, 16)));
  return std::min(delay, kRetryMaxDelay);
}

// Gives the table position of a provider, or -1 for a value outside the tables; callers must test
// for it before indexing.
int CAdsManager::Index(EAdsType a_eType) {
  const int index = static_cast<int>(a_eType);
  return index >= 0 && index < static_cast<int>(EAdsType::MAX_VALUE) ? index : -1;
}

bool CAdsManager::Run(const ProviderTable<Checker>& a_oTable, EAdsType a_eType) {
  const int index = Index(a_eType);
  // An empty slot answers false, since calling an empty std::function throws. Native ads rely on
  // this: their checker is never filled, so they never count as loaded.
  return index >= 0 && a_oTable[index] && a_oTable[index]();
}

// By reference and without a key string: the gift box and the buttons ask about an ad every
// few frames, and a frame of play allocates nothing.
const std::string& CAdsManager::Placement(std::string_view a_oKey) const {
  // Static, so the reference returned for an unknown key stays valid. A found placement refers
  // into m_stParameters and holds only as long as that map is left unchanged.
  static const std::string kNone;
  for (const auto& [key, id] : m_stParameters.m_stIronSourceParameters.m_oAdsIDList)
    if (key == a_oKey) return id;
  return kNone;
}

void CAdsManager::Awake() {
  CSingleton::Awake();
  // The closures read m_oSdk when they are called, not here, so the tables can be filled before
  // SetSdk or Init provides the SDK.
  SetupIronSource();
}

// The provider operations of IRON_SOURCE, over the mediation SDK.
void CAdsManager::SetupIronSource() {
  const int i = Index(EAdsType::IRON_SOURCE);
  m_oInitCheckers[i] = [this] { return m_stVariable.m_bIsInit; };
  m_oBannerAdsIDCheckers[i] = [this] { return !Placement(kKeyBannerAdsID).empty(); };
  m_oRewardAdsIDCheckers[i] = [this] { return !Placement(kKeyRewardAdsID).empty(); };
  m_oFullscreenAdsIDCheckers[i] = [this] { return !Placement(kKeyFullscreenAdsID).empty(); };

  // The SDK interface has no query for a loaded banner, so this flag stands in: the loaded event
  // sets it and the closer clears it.
  m_oBannerAdsLoadCheckers[i] = [this, i] { return m_oBannerAdsIDCheckers[i]() && m_stVariable.m_bIsLoadBannerAds; };
  m_oRewardAdsLoadCheckers[i] = [this, i] {
    return m_oRewardAdsIDCheckers[i]() && m_oSdk && m_oSdk->IsRewardedVideoAvailable();
  };
  m_oFullscreenAdsLoadCheckers[i] = [this, i] {
    return m_oFullscreenAdsIDCheckers[i]() && m_oSdk && m_oSdk->IsInterstitialReady();
  };
  // Native ads have no provider: no checker, no loader.

  // Rewarded videos are asked for explicitly (the SDK's manual-load mode), so that the retry of
  // a failed load has something to run.
  m_oRewardAdsLoaders[i] = [this, i] {
    if (m_oRewardAdsIDCheckers[i]() && m_oSdk) m_oSdk->LoadRewardedVideo();
  };
  m_oFullscreenAdsLoaders[i] = [this, i] {
    if (m_oFullscreenAdsIDCheckers[i]() && m_oSdk) m_oSdk->LoadInterstitial();
  };
  m_oBannerAdsLoaders[i] = [this, i] {
    if (m_oBannerAdsIDCheckers[i]() && m_oSdk) m_oSdk->LoadBanner(Placement(kKeyBannerAdsID));
  };

  // No null test on the SDK here: ShowRewardAds and ShowFullscreenAds call these only after their
  // load checker has passed, and that checker tests the pointer.
  m_oRewardAdsShowers[i] = [this] { m_oSdk->ShowRewardedVideo(Placement(kKeyRewardAdsID)); };
  m_oFullscreenAdsShowers[i] = [this] { m_oSdk->ShowInterstitial(Placement(kKeyFullscreenAdsID)); };
  m_oBannerAdsShowers[i] = [this] {
    m_oSdk->DisplayBanner();
    m_fBannerAdsHeight = m_oSdk->BannerHeight();
  };
  m_oBannerAdsClosers[i] = [this](bool a_bIsRemove) {
    if (!m_oSdk) return;
    m_oSdk->HideBanner();
    m_fBannerAdsHeight = 0;
    // With the flag cleared, IsLoadBannerAds is false until another loaded event arrives, so a
    // closed banner needs a new load even when it was only hidden and not destroyed.
    m_stVariable.m_bIsLoadBannerAds = false;
    if (a_bIsRemove) m_oSdk->DestroyBanner();
  };
}

// Only the first call on a mobile platform takes the parameters; a later call leaves them alone
// and just answers its callback with true. Elsewhere the callback gets false. No ad is requested
// here: the caller does that through the load methods.
void CAdsManager::Init(const STParameters& a_stParameters, InitCallback a_oCallback) {
  if (!m_bIsInit && CServiceSettings::IsMobilePlatform()) {
    m_bIsInit = true;
    m_stParameters = a_stParameters;
    m_stVariable.m_bIsInit = true;
    // An SDK given through SetSdk is kept; the house-ad one is made only when none is there.
    if (!m_oSdk) {
      const STServiceSettings& settings = CServiceSettings::Get();
      m_oSdk = std::make_shared<CHouseAdsSdk>(settings.m_eAdsMode, settings.m_fAdsLoadLatency);
    }
    // Subscribed before the start, so no event of the start-up can be missed.
    Subscribe();
    // The unit list is built from the placements that are not empty, in the key order of the map.
    std::vector<std::string> adsUnits;
    for (const auto& [key, placement] : m_stParameters.m_stIronSourceParameters.m_oAdsIDList)
      if (!placement.empty()) adsUnits.push_back(placement);
    m_oSdk->Init(m_stParameters.m_stIronSourceParameters.m_oAppKey, adsUnits);
    startTask(MarkInitNextFrame());
  }
  if (a_oCallback) a_oCallback(this, m_bIsInit);
}

qe::Task CAdsManager::MarkInitNextFrame() {
  co_await qe::NextFrame();
  m_stVariable.m_bIsInit = true;
}

// Each handler runs on the SDK's thread and only queues the work with the frame loop.
void CAdsManager::Subscribe() {
  const CSdkEventPoster poster = CSdkEventPoster::OfFrameLoop();
  // The handle is resolved only when the queued work runs; each handler does nothing if it no
  // longer leads to a manager.
  const qe::Handle<CAdsManager> self(this);
  // A constexpr passed on by value, so the nested lambdas can use it without capturing it.
  constexpr EAdsType type = EAdsType::IRON_SOURCE;
  STAdsSdkListener listener;
  listener.m_oOnBannerLoaded = [poster, self] {
    poster.Post(kBannerAdsLoadCallback, [self] {
      if (CAdsManager* ads = self.get()) {
        ads->m_stVariable.m_bIsLoadBannerAds = true;
        ads->ResetRetry(EAdsKind::BANNER);
        ads->startTask(ads->ShowBannerNextFrame());
      }
    });
  };
  listener.m_oOnBannerLoadFailed = [poster, self](const std::string&) {
    poster.Post(kBannerAdsLoadFailCallback, [self] {
      if (CAdsManager* ads = self.get()) ads->RecordLoadFailure(type, EAdsKind::BANNER);
    });
  };
  listener.m_oOnRewardedClosed = [poster, self] {
    poster.Post(kRewardAdsCloseCallback, [self] {
      if (CAdsManager* ads = self.get()) {
        // The close comes first, so that its slots are free and the caller has been answered; then
        // the next video is requested, because the SDK loads none by itself in manual mode.
        ads->OnCloseRewardAds(type);
        ads->LoadRewardAds(type);
      }
    });
  };
  listener.m_oOnRewardedRewarded = [poster, self](const std::string& a_oName, int a_nAmount) {
    // The name and amount are captured by value, since this work runs after the SDK's call has
    // returned.
    poster.Post(kRewardAdsReceiveRewardCallback, [self, a_oName, a_nAmount] {
      if (CAdsManager* ads = self.get()) ads->OnReceiveReward(type, a_oName, std::to_string(a_nAmount), true);
    });
  };
  listener.m_oOnRewardedAvailabilityChanged = [poster, self](bool a_bIsAvailable) {
    poster.Post(kRewardAdsChangeStateCallback, [self, a_bIsAvailable] {
      CAdsManager* ads = self.get();
      if (!ads) return;
      // Becoming available is the sign of a good load and resets the back-off; becoming
      // unavailable is handled as a failed load and leads to a retry.
      if (a_bIsAvailable) {
        ads->ResetRetry(EAdsKind::REWARD);
      } else {
        ads->RecordLoadFailure(type, EAdsKind::REWARD);
      }
    });
  };
  listener.m_oOnInterstitialLoadFailed = [poster, self](const std::string&) {
    poster.Post(kFullscreenAdsLoadFailCallback, [self] {
      if (CAdsManager* ads = self.get()) ads->RecordLoadFailure(type, EAdsKind::FULLSCREEN);
    });
  };
  listener.m_oOnInterstitialClosed = [poster, self] {
    poster.Post(kFullscreenAdsCloseCallback, [self] {
      if (CAdsManager* ads = self.get()) {
        ads->OnCloseFullscreenAds(type);
        ads->LoadFullscreenAds(type);
      }
    });
  };
  m_oSdk->SetListener(std::move(listener));
}

// --- loaded?

bool CAdsManager::IsLoadRewardAds(EAdsType a_eType) const {
  // A kind that is switched off counts as not loaded even when the SDK has an ad ready, which also
  // stops the show methods.
  return m_bIsInit && m_bIsEnableRewardAds && CServiceSettings::IsMobilePlatform() &&
         Run(m_oRewardAdsLoadCheckers, a_eType);
}

bool CAdsManager::IsLoadFullscreenAds(EAdsType a_eType) const {
  return m_bIsInit && m_bIsEnableFullscreenAds && CServiceSettings::IsMobilePlatform() &&
         Run(m_oFullscreenAdsLoadCheckers, a_eType);
}

bool CAdsManager::IsLoadBannerAds(EAdsType a_eType) const {
  return m_bIsInit && m_bIsEnableBannerAds && CServiceSettings::IsMobilePlatform() &&
         Run(m_oBannerAdsLoadCheckers, a_eType);
}

bool CAdsManager::IsLoadNativeAds(EAdsType a_eType) const {
  return m_bIsInit && m_bIsEnableNativeAds && CServiceSettings::IsMobilePlatform() &&
         Run(m_oNativeAdsLoadCheckers, a_eType);
}

// --- loads

void CAdsManager::LoadRewardAds(EAdsType a_eType) {
  const int i = Index(a_eType);
  // An ad that is already loaded is not requested again, so calling this repeatedly is harmless.
  // The loader itself still skips an empty placement or a missing SDK.
  if (i >= 0 && m_bIsInit && m_bIsEnableRewardAds && !IsLoadRewardAds(a_eType) && m_oRewardAdsLoaders[i])
    m_oRewardAdsLoaders[i]();
}

void CAdsManager::LoadFullscreenAds(EAdsType a_eType) {
  const int i = Index(a_eType);
  if (i >= 0 && m_bIsInit && m_bIsEnableFullscreenAds && !IsLoadFullscreenAds(a_eType) && m_oFullscreenAdsLoaders[i])
    m_oFullscreenAdsLoaders[i]();
}

void CAdsManager::LoadBannerAds(EAdsType a_eType) {
  const int i = Index(a_eType);
  if (i >= 0 && m_bIsInit && m_bIsEnableBannerAds && !IsLoadBannerAds(a_eType) && m_oBannerAdsLoaders[i])
    m_oBannerAdsLoaders[i]();
}

void CAdsManager::LoadNativeAds(EAdsType a_eType) {
  const int i = Index(a_eType);
  if (i >= 0 && m_bIsInit && m_bIsEnableNativeAds && !IsLoadNativeAds(a_eType) && m_oNativeAdsLoaders[i])
    m_oNativeAdsLoaders[i]();
}

// --- shows

bool CAdsManager::IsShowingRewardAds(EAdsType a_eType) const {
  const int i = Index(a_eType);
  // The reward empties the first slot while the ad is still open, so the close slot is what keeps
  // this true until the close is handled.
  return i >= 0 && (m_oRewardAdsCallbacks[i] || m_oRewardAdsCloseCallbacks[i]);
}

bool CAdsManager::IsShowingAds(EAdsType a_eType) const {
  const int i = Index(a_eType);
  return i >= 0 && (IsShowingRewardAds(a_eType) || m_oFullscreenAdsCloseCallbacks[i]);
}

void CAdsManager::ReleaseGameUnlessShowing() {
  // Call this only after the closed ad's slots are emptied; otherwise that ad still counts as
  // showing and the game stays held.
  for (int i = 0; i < static_cast<int>(EAdsType::MAX_VALUE); ++i)
    if (IsShowingAds(static_cast<EAdsType>(i))) return;
  m_oGamePause.Release();
}

void CAdsManager::ShowRewardAds(EAdsType a_eType, RewardCallback a_oCallback, CloseCallback a_oCloseCallback) {
  if (IsShowingRewardAds(a_eType)) {
    CServiceLog::Info(kLogSource, "a rewarded ad is already on screen: request dropped");
    return;
  }
  if (IsLoadRewardAds(a_eType)) {
    const int i = Index(a_eType);
    // Both are kept even when the caller gave none, so the close always ends the ad's turn.
    m_oRewardAdsCallbacks[i] = a_oCallback ? std::move(a_oCallback) : [](CAdsManager*, const STAdsRewardInfo&, bool) {};
    m_oRewardAdsCloseCallbacks[i] = a_oCloseCallback ? std::move(a_oCloseCallback) : [](CAdsManager*) {};
    m_oGamePause.Hold();
    m_oRewardAdsShowers[i]();
  } else if (a_oCallback) {
    // No ad opens on this path, so the close callback is not run.
    a_oCallback(this, STAdsRewardInfo{}, false);
  }
}

void CAdsManager::ShowFullscreenAds(EAdsType a_eType, ShowCallback a_oCallback, CloseCallback a_oCloseCallback) {
  bool shown = false;
  if (IsLoadFullscreenAds(a_eType)) {
    const int i = Index(a_eType);
    // The slot doubles as the sign that an ad is on screen, so an empty lambda fills it when the
    // caller gave no callback. A callback already waiting there is kept.
    if (!m_oFullscreenAdsCloseCallbacks[i])
      m_oFullscreenAdsCloseCallbacks[i] = a_oCloseCallback ? std::move(a_oCloseCallback) : [](CAdsManager*) {};
    m_oGamePause.Hold();
    m_oFullscreenAdsShowers[i]();
    // The listener has no event for a loaded interstitial, so an ad that could be shown is taken
    // as the proof that loading works again.
    ResetRetry(EAdsKind::FULLSCREEN);
    shown = true;
  }
  if (a_oCallback) a_oCallback(this, shown);
}

void CAdsManager::ShowBannerAds(EAdsType a_eType, ShowCallback a_oCallback) {
  const bool shown = IsLoadBannerAds(a_eType);
  if (shown) m_oBannerAdsShowers[Index(a_eType)]();
  if (a_oCallback) a_oCallback(this, shown);
}

void CAdsManager::CloseBannerAds(EAdsType a_eType, bool a_bIsRemove) {
  const int i = Index(a_eType);
  if (i < 0 || !m_oBannerAdsClosers[i]) return;
  // The first half covers banners switched off after Init: IsLoadBannerAds is then false, yet a
  // banner still on screen has to be closable.
  if ((m_bIsInit && !m_bIsEnableBannerAds) || IsLoadBannerAds(a_eType)) m_oBannerAdsClosers[i](a_bIsRemove);
}

qe::Task CAdsManager::ShowBannerNextFrame() {
  co_await qe::NextFrame();
  // ShowBannerAds checks the loaded state again, so a banner closed during the awaited frame does
  // not reappear.
  ShowBannerAds(EAdsType::IRON_SOURCE, nullptr);
}

void CAdsManager::ValidateIntegration() {
  if (m_bIsInit && m_oSdk) m_oSdk->ValidateIntegration();
}

void CAdsManager::SetAdaptersDebug(bool a_bIsEnable) {
  if (m_bIsInit && m_oSdk) m_oSdk->SetAdaptersDebug(a_bIsEnable);
}

// --- the SDK's events

void CAdsManager::OnReceiveReward(EAdsType a_eType, const std::string& a_oName, const std::string& a_oValue,
                                  bool a_bIsSuccess) {
  const int i = Index(a_eType);
  // An empty slot means that the reward was already paid or the ad already closed, so a repeated
  // event pays nothing.
  if (i < 0 || !m_oRewardAdsCallbacks[i]) return;
  RewardCallback callback = std::move(m_oRewardAdsCallbacks[i]);
  // A moved-from std::function has an unspecified state, so the slot is emptied explicitly, and
  // before the call, so that nothing the callback does can find it still filled.
  m_oRewardAdsCallbacks[i] = nullptr;
  callback(this, STAdsRewardInfo{a_oName, a_oValue}, a_bIsSuccess);
}

void CAdsManager::OnCloseRewardAds(EAdsType a_eType) {
  const int i = Index(a_eType);
  if (i < 0 || !m_oRewardAdsCloseCallbacks[i]) return;
  CloseCallback callback = std::move(m_oRewardAdsCloseCallbacks[i]);
  m_oRewardAdsCloseCallbacks[i] = nullptr;
  m_oRewardAdsCallbacks[i] = nullptr;  // a reward after the close is not paid
  ReleaseGameUnlessShowing();
  // Called last, with the slots free and the clock running, so the callback may start another ad,
  // which then holds the game afresh.
  callback(this);
}

void CAdsManager::OnCloseFullscreenAds(EAdsType a_eType) {
  const int i = Index(a_eType);
  if (i < 0 || !m_oFullscreenAdsCloseCallbacks[i]) return;
  CloseCallback callback = std::move(m_oFullscreenAdsCloseCallbacks[i]);
  m_oFullscreenAdsCloseCallbacks[i] = nullptr;
  // The slot is already empty here, so this ad no longer counts, but a rewarded ad still open
  // keeps the game held.
  ReleaseGameUnlessShowing();
  callback(this);
}

// --- load failures and their retries

void CAdsManager::RecordLoadFailure(EAdsType a_eType, EAdsKind a_eKind) {
  const qe::Handle<CAdsManager> self(this);
  STLoadFailAdsInfo info{a_eType, a_eKind, [self, a_eType, a_eKind] {
                           if (CAdsManager* ads = self.get()) ads->LoadKind(a_eType, a_eKind);
                         }};
  // Recorded before the check for a waiting retry, so that retry finds this failure too and clears
  // it. If the key is already taken, try_emplace keeps the older record.
  m_oLoadFailAdsInfoList.try_emplace(fmt::format("{}_{}", NowKey(), AdsTypeName(a_eType)), std::move(info));

  STRetryState& retry = m_oRetryStates[static_cast<size_t>(a_eKind)];
  if (retry.m_bIsScheduled) return;  // the retry under way covers this failure too
  // The counter goes up after use: the first failure waits 2 s, the next 4 s, and the sixth and
  // later ones 60 s until ResetRetry.
  const float delay = RetryDelay(retry.m_nAttempts++);
  retry.m_bIsScheduled = true;
  CServiceLog::Info(kLogSource, fmt::format("load failed; retry in {} s", delay));
  startTask(RetryLoad(a_eType, a_eKind, delay));
}

// Only the count is reset. A retry already waiting still runs, and its load method decides whether
// there is anything left to request.
void CAdsManager::ResetRetry(EAdsKind a_eKind) { m_oRetryStates[static_cast<size_t>(a_eKind)].m_nAttempts = 0; }

bool CAdsManager::IsRetryScheduled(EAdsKind a_eKind) const {
  const int k = static_cast<int>(a_eKind);
  // The range is checked before the array is indexed, as this query is public and may be given a
  // value such as NONE.
  return k >= 0 && k < static_cast<int>(EAdsKind::MAX_VALUE) && m_oRetryStates[k].m_bIsScheduled;
}

// Each load method repeats its own checks, so a retry does nothing if the kind was switched off or
// loaded in the meantime.
void CAdsManager::LoadKind(EAdsType a_eType, EAdsKind a_eKind) {
  switch (a_eKind) {
    case EAdsKind::BANNER:
      LoadBannerAds(a_eType);
      break;
    case EAdsKind::REWARD:
      LoadRewardAds(a_eType);
      break;
    case EAdsKind::NATIVE:
      LoadNativeAds(a_eType);
      break;
    case EAdsKind::FULLSCREEN:
      LoadFullscreenAds(a_eType);
      break;
    default:
      break;
  }
}

// Real time: a popup that stops the game clock must not stop the ads from coming back.
qe::Task CAdsManager::RetryLoad(EAdsType a_eType, EAdsKind a_eKind, float a_fDelay) {
  co_await qe::WaitRealtime(a_fDelay);
  // Cleared before the load, so that a new failure can schedule the next retry; left set, it would
  // make RecordLoadFailure return early from then on.
  m_oRetryStates[static_cast<size_t>(a_eKind)].m_bIsScheduled = false;
  // The records of this kind are answered by this retry.
  std::function<void()> retry;
  for (auto it = m_oLoadFailAdsInfoList.begin(); it != m_oLoadFailAdsInfoList.end();) {
    if (it->second.m_eAdsType == a_eType && it->second.m_eAdsKind == a_eKind) {
      // Only the first matching callback is kept and the rest are erased with their records: three
      // failures during one wait lead to a single load.
      if (!retry) retry = std::move(it->second.m_oCallback);
      it = m_oLoadFailAdsInfoList.erase(it);
    } else {
      ++it;
    }
  }
  if (retry) {
    retry();
  } else {
    // Reached when no record of this kind was found, for example because its key was taken by
    // another record; the load is still retried.
    LoadKind(a_eType, a_eKind);
  }
}

// --- engine hooks

void CAdsManager::update() {
  if (m_oSdk) m_oSdk->Tick(qe::Engine::get().time().unscaledDeltaTime());
}

void CAdsManager::onApplicationPause(bool a_bIsPaused) {
  // An SDK set through SetSdk exists before Init has started it, so the pointer alone is not
  // enough.
  if (m_bIsInit && m_oSdk) m_oSdk->OnApplicationPause(a_bIsPaused);
}
