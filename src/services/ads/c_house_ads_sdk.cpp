#include "services/ads/c_house_ads_sdk.h"
#include "framework/core/static_state.h"

#include <fmt/format.h>

#include "services/ads/c_headless_ads_presenter.h"
#include "services/native/sdk_worker.h"
#include "services/native/service_log.h"

namespace {

constexpr const char* kLogSource = "HouseAds";

enum class ESlot { EMPTY, LOADING, READY, SHOWING };

// One kind's ad: what it is doing and, while loading, how much latency is left.
struct STSlot {
  ESlot m_eState = ESlot::EMPTY;
  float m_fRemaining = 0;
};

// The presenter of this run's cards (one struct, so that a reset cannot forget a field).
struct STPresenterState {
  std::shared_ptr<IHouseAdsPresenter> m_oPresenter;
  bool operator==(const STPresenterState&) const = default;
};

std::shared_ptr<IHouseAdsPresenter>& PresenterSlot() { return CStaticState<STPresenterState>::Get().m_oPresenter; }

const char* ErrorOf(EHouseAdsMode a_eMode) { return a_eMode == EHouseAdsMode::NO_FILL ? "no fill" : "load failed"; }

}  // namespace

// Everything here belongs to the main thread except the worker, which only runs the listener's
// functions with the values handed to it.
struct CHouseAdsSdk::State {
  EHouseAdsMode m_eMode;
  float m_fLoadLatency;
  bool m_bIsInit = false;
  bool m_bIsPaused = false;
  STAdsSdkListener m_stListener;
  STSlot m_stRewarded;
  STSlot m_stInterstitial;
  STSlot m_stBanner;
  bool m_bIsBannerShown = false;
  CSdkWorker m_oWorker;

  State(EHouseAdsMode a_eMode, float a_fLatency) : m_eMode(a_eMode), m_fLoadLatency(a_fLatency) {}

  // Hands an event to the worker; the listener's function is copied now, on the main thread.
  template <class Fn, class... Args>
  void Fire(const Fn& a_oListenerFn, Args... a_oArgs) {
    if (!a_oListenerFn) return;
    m_oWorker.Run([fn = a_oListenerFn, a_oArgs...] { fn(a_oArgs...); });
  }

  bool StartLoad(STSlot& a_stSlot, const char* a_oWhat) {
    if (!m_bIsInit) {
      CServiceLog::Warning(kLogSource, fmt::format("{} requested before a successful Init", a_oWhat));
      return false;
    }
    if (a_stSlot.m_eState != ESlot::EMPTY) return false;  // loading, loaded or on screen
    a_stSlot.m_eState = ESlot::LOADING;
    a_stSlot.m_fRemaining = m_fLoadLatency;
    return true;
  }

  // True when the slot's load ended this frame; a_bIsFilled tells how.
  bool Advance(STSlot& a_stSlot, float a_fDeltaTime, bool& a_bIsFilled) {
    if (a_stSlot.m_eState != ESlot::LOADING) return false;
    a_stSlot.m_fRemaining -= a_fDeltaTime;
    if (a_stSlot.m_fRemaining > 0) return false;
    a_bIsFilled = m_eMode == EHouseAdsMode::FILL;
    a_stSlot.m_eState = a_bIsFilled ? ESlot::READY : ESlot::EMPTY;
    return true;
  }
};

CHouseAdsSdk::CHouseAdsSdk(EHouseAdsMode a_eMode, float a_fLoadLatency)
    : m_oState(std::make_shared<State>(a_eMode, a_fLoadLatency)) {}

CHouseAdsSdk::~CHouseAdsSdk() = default;

void CHouseAdsSdk::SetPresenter(std::shared_ptr<IHouseAdsPresenter> a_oPresenter) {
  PresenterSlot() = std::move(a_oPresenter);
}

std::shared_ptr<IHouseAdsPresenter> CHouseAdsSdk::Presenter() {
  if (!PresenterSlot()) {
    static auto s_oFallback = std::make_shared<CHeadlessAdsPresenter>(CHeadlessAdsPresenter::EMode::COMPLETE);
    return s_oFallback;
  }
  return PresenterSlot();
}

void CHouseAdsSdk::SetMode(EHouseAdsMode a_eMode) { m_oState->m_eMode = a_eMode; }

EHouseAdsMode CHouseAdsSdk::Mode() const { return m_oState->m_eMode; }

void CHouseAdsSdk::WaitIdle() { m_oState->m_oWorker.WaitIdle(); }

void CHouseAdsSdk::SetListener(STAdsSdkListener a_stListener) { m_oState->m_stListener = std::move(a_stListener); }

void CHouseAdsSdk::Init(const std::string& a_oAppKey, const std::vector<std::string>& a_oAdsUnitList) {
  // The key itself is never logged; only whether there is one.
  if (a_oAppKey.empty()) {
    CServiceLog::Error(kLogSource, "no app key configured: no ads will load");
    return;
  }
  m_oState->m_bIsInit = true;
  CServiceLog::Info(kLogSource, fmt::format("started with {} ad unit(s)", a_oAdsUnitList.size()));
}

void CHouseAdsSdk::OnApplicationPause(bool a_bIsPaused) {
  // A paused app gets no fills, as a real SDK's network stops in the background.
  m_oState->m_bIsPaused = a_bIsPaused;
}

void CHouseAdsSdk::ValidateIntegration() {
  CServiceLog::Info(kLogSource, m_oState->m_bIsInit ? "integration valid: house provider" : "integration: not started");
}

void CHouseAdsSdk::SetAdaptersDebug(bool a_bIsEnable) {
  CServiceLog::Info(kLogSource, a_bIsEnable ? "adapter debug on" : "adapter debug off");
}

bool CHouseAdsSdk::IsRewardedVideoAvailable() const { return m_oState->m_stRewarded.m_eState == ESlot::READY; }

void CHouseAdsSdk::LoadRewardedVideo() { m_oState->StartLoad(m_oState->m_stRewarded, "rewarded video"); }

void CHouseAdsSdk::ShowRewardedVideo(const std::string& a_oPlacement) {
  State& state = *m_oState;
  if (state.m_stRewarded.m_eState != ESlot::READY) {
    // A show that cannot happen still ends, so that nobody waits for it for ever.
    CServiceLog::Warning(kLogSource, "rewarded video shown while none is loaded");
    state.Fire(state.m_stListener.m_oOnRewardedClosed);
    return;
  }
  state.m_stRewarded.m_eState = ESlot::SHOWING;
  STHouseAdCard card;
  card.m_eKind = EHouseAdKind::REWARDED;
  card.m_oPlacement = a_oPlacement;
  card.m_oRewardName = kRewardName;
  card.m_nRewardAmount = kRewardAmount;

  // Once each, and no reward after the close.
  struct STSession {
    bool m_bIsRewarded = false;
    bool m_bIsClosed = false;
  };
  auto session = std::make_shared<STSession>();
  std::weak_ptr<State> weak = m_oState;
  auto onReward = [weak, session] {
    auto live = weak.lock();
    if (!live || session->m_bIsRewarded || session->m_bIsClosed) return;
    session->m_bIsRewarded = true;
    live->Fire(live->m_stListener.m_oOnRewardedRewarded, std::string(kRewardName), kRewardAmount);
  };
  auto onClosed = [weak, session] {
    auto live = weak.lock();
    if (!live || session->m_bIsClosed) return;
    session->m_bIsClosed = true;
    live->m_stRewarded.m_eState = ESlot::EMPTY;
    live->Fire(live->m_stListener.m_oOnRewardedClosed);
  };
  Presenter()->Show(card, onReward, onClosed);
}

bool CHouseAdsSdk::IsInterstitialReady() const { return m_oState->m_stInterstitial.m_eState == ESlot::READY; }

void CHouseAdsSdk::LoadInterstitial() { m_oState->StartLoad(m_oState->m_stInterstitial, "interstitial"); }

void CHouseAdsSdk::ShowInterstitial(const std::string& a_oPlacement) {
  State& state = *m_oState;
  if (state.m_stInterstitial.m_eState != ESlot::READY) {
    CServiceLog::Warning(kLogSource, "interstitial shown while none is loaded");
    state.Fire(state.m_stListener.m_oOnInterstitialClosed);
    return;
  }
  state.m_stInterstitial.m_eState = ESlot::SHOWING;
  STHouseAdCard card;
  card.m_eKind = EHouseAdKind::INTERSTITIAL;
  card.m_oPlacement = a_oPlacement;
  auto closed = std::make_shared<bool>(false);
  std::weak_ptr<State> weak = m_oState;
  auto onClosed = [weak, closed] {
    auto live = weak.lock();
    if (!live || *closed) return;
    *closed = true;
    live->m_stInterstitial.m_eState = ESlot::EMPTY;
    live->Fire(live->m_stListener.m_oOnInterstitialClosed);
  };
  Presenter()->Show(
      card, [] {}, onClosed);
}

void CHouseAdsSdk::LoadBanner(const std::string& /*a_oPlacement*/) {
  State& state = *m_oState;
  // A banner that was only hidden is still there: it reports itself loaded again.
  if (state.m_bIsInit && state.m_stBanner.m_eState == ESlot::READY) {
    state.Fire(state.m_stListener.m_oOnBannerLoaded);
    return;
  }
  state.StartLoad(state.m_stBanner, "banner");
}

void CHouseAdsSdk::DisplayBanner() {
  if (m_oState->m_stBanner.m_eState != ESlot::READY || m_oState->m_bIsBannerShown) return;
  m_oState->m_bIsBannerShown = true;
  Presenter()->ShowBanner(kBannerHeight);
}

void CHouseAdsSdk::HideBanner() {
  if (!m_oState->m_bIsBannerShown) return;
  m_oState->m_bIsBannerShown = false;
  Presenter()->HideBanner();
}

void CHouseAdsSdk::DestroyBanner() {
  HideBanner();
  m_oState->m_stBanner = STSlot{};
}

void CHouseAdsSdk::Tick(float a_fRealDeltaTime) {
  State& state = *m_oState;
  if (state.m_bIsPaused) return;
  const EHouseAdsMode mode = state.m_eMode;
  bool filled = false;
  if (state.Advance(state.m_stRewarded, a_fRealDeltaTime, filled)) {
    // Rewarded videos report a fill and a miss alike through their availability.
    state.Fire(state.m_stListener.m_oOnRewardedAvailabilityChanged, filled);
  }
  if (state.Advance(state.m_stInterstitial, a_fRealDeltaTime, filled) && !filled) {
    state.Fire(state.m_stListener.m_oOnInterstitialLoadFailed, std::string(ErrorOf(mode)));
  }
  if (state.Advance(state.m_stBanner, a_fRealDeltaTime, filled)) {
    if (filled) {
      state.Fire(state.m_stListener.m_oOnBannerLoaded);
    } else {
      state.Fire(state.m_stListener.m_oOnBannerLoadFailed, std::string(ErrorOf(mode)));
    }
  }
}
