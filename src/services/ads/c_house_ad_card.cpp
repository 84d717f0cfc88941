#include "services/ads/c_house_ad_card.h"

#include <algorithm>
#include <cmath>

#include "framework/core/c_schedule_manager.h"
#include "framework/tables/string_table.h"
#include "framework/ui/c_navigation_manager.h"
#include "platform/anim/time_tolerance.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"

namespace {

// "{0}" replaced by the number; done by hand so that a text from data can never make a
// formatter throw.
std::string WithSeconds(const std::string& a_oFormat, int a_nSeconds) {
  std::string out = a_oFormat;
  const std::string number = std::to_string(a_nSeconds);
  for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + number.size()))
    out.replace(at, 3, number);
  return out;
}

// Whole seconds left of a_dTotal after a_dElapsed, counted up: 5 at the start, 1 in the last
// second, 0 at the end.
int SecondsLeft(double a_dTotal, double a_dElapsed) {
  const double left = a_dTotal - a_dElapsed - qe::kAnimTimeEpsilon;
  return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

// The share of a_dTotal that has passed, 0..1 (an empty span is over at once).
float Progress(double a_dTotal, double a_dElapsed) {
  if (a_dTotal <= 0) return 1;
  return static_cast<float>(std::clamp(a_dElapsed / a_dTotal, 0.0, 1.0));
}

}  // namespace

void CHouseAdCard::Init(const STHouseAdCard& a_stCard, std::function<void()> a_oOnReward,
                        std::function<void()> a_oOnClosed) {
  if (m_bIsInit) return;
  m_bIsInit = true;
  m_stCard = a_stCard;
  m_oOnReward = std::move(a_oOnReward);
  m_oOnClosed = std::move(a_oOnClosed);
  LocalizeTexts();
  if (m_oTitleText)
    m_oTitleText->text = m_stCard.m_eKind == EHouseAdKind::REWARDED ? m_oRewardedTitle : m_oInterstitialTitle;
  if (qe::GameObject* btn = m_oCloseBtn.get()) {
    btn->setActive(false);
    if (auto* button = btn->getComponent<qe::Button>()) {
      qe::Handle<CHouseAdCard> self(this);
      button->onClick.addListener([self] {
        if (CHouseAdCard* card = self.get()) card->Close();
      });
    }
  }
  // A card over the game takes the back key, as a phone's ad screen does: nothing below it
  // (a result popup) may close while the ad is up.
  if (auto* nav = CNavigationManager::InstanceOrNull()) {
    SetIsIgnoreNavigationEvent(true);
    nav->AddComponent(this);
  }
  Advance(0);
}

void CHouseAdCard::LocalizeTexts() {
  // Once, at the start: a card is up for seconds, and the language cannot change under it.
  m_oRewardedTitle = CStringTable::TextOr(kRewardedTitleKey, m_oRewardedTitle);
  m_oInterstitialTitle = CStringTable::TextOr(kInterstitialTitleKey, m_oInterstitialTitle);
  m_oRewardCountdownFormat = CStringTable::TextOr(kRewardCountdownKey, m_oRewardCountdownFormat);
  m_oCloseCountdownFormat = CStringTable::TextOr(kCloseCountdownKey, m_oCloseCountdownFormat);
  m_oCloseReadyText = CStringTable::TextOr(kCloseReadyKey, m_oCloseReadyText);
}

bool CHouseAdCard::Close() {
  if (!m_bIsInit || m_bIsClosed || !m_bIsCloseEnabled) return false;
  Finish();
  return true;
}

void CHouseAdCard::Start() {
  CComponent::Start();
  CScheduleManager::Instance()->AddComponent(this);
}

void CHouseAdCard::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  // Real time: the ad plays on while a popup has stopped the game clock.
  Advance(CScheduleManager::Instance()->UnscaleDeltaTime());
}

void CHouseAdCard::OnDestroy() {
  CComponent::OnDestroy();
  if (m_bIsClosed || !m_bIsInit) return;
  m_bIsClosed = true;
  m_oOnReward = nullptr;
  if (qe::Engine::exists() && qe::Engine::get().isQuitting()) return;
  // Taken away by something else (its container went): the provider still hears of the close,
  // or it would wait for this ad for ever.
  if (auto closed = std::move(m_oOnClosed)) closed();
}

void CHouseAdCard::OnReceiveNavigationEvent(ENavigationEventType a_eEventType) {
  // Not the base behaviour: the card leaves the stack only by closing, and the back key works
  // as the close button, so it does nothing until the button shows.
  if (a_eEventType == ENavigationEventType::BACK_KEY_DOWN) Close();
}

void CHouseAdCard::Advance(double a_dRealStep) {
  if (!m_bIsInit || m_bIsClosed) return;
  m_dElapsed += a_dRealStep;
  if (!m_bIsCloseEnabled && m_dElapsed + qe::kAnimTimeEpsilon >= m_stCard.m_fCloseDelay) {
    m_bIsCloseEnabled = true;
    if (qe::GameObject* btn = m_oCloseBtn.get()) btn->setActive(true);
  }
  if (m_stCard.m_eKind == EHouseAdKind::REWARDED && !m_bIsRewarded &&
      m_dElapsed + qe::kAnimTimeEpsilon >= m_stCard.m_fRewardCountdown) {
    m_bIsRewarded = true;
    ShowState();
    // The reward first, then the close, as the provider expects.
    if (auto reward = std::move(m_oOnReward)) reward();
    Finish();
    return;
  }
  ShowState();
}

void CHouseAdCard::ShowState() {
  const bool isRewarded = m_stCard.m_eKind == EHouseAdKind::REWARDED;
  if (qe::Text* text = m_oCountdownText.get()) {
    if (isRewarded) {
      text->text = WithSeconds(m_oRewardCountdownFormat, SecondsLeft(m_stCard.m_fRewardCountdown, m_dElapsed));
    } else if (!m_bIsCloseEnabled) {
      text->text = WithSeconds(m_oCloseCountdownFormat, SecondsLeft(m_stCard.m_fCloseDelay, m_dElapsed));
    } else {
      text->text = m_oCloseReadyText;
    }
  }
  if (qe::Image* gauge = m_oGauge.get())
    gauge->fillAmount = Progress(isRewarded ? m_stCard.m_fRewardCountdown : m_stCard.m_fCloseDelay, m_dElapsed);
}

void CHouseAdCard::Finish() {
  if (m_bIsClosed) return;
  m_bIsClosed = true;
  m_oOnReward = nullptr;
  if (auto* nav = CNavigationManager::InstanceOrNull()) nav->RemoveComponent(this);
  qe::Engine::get().destroy(gameObject());
  // Taken out first: the close may show the next ad.
  if (auto closed = std::move(m_oOnClosed)) closed();
}

void CHouseAdCard::readFields(const qe::FieldReader& a_oFields) {
  CComponent::readFields(a_oFields);
  a_oFields.read("rewardedTitle", m_oRewardedTitle);
  a_oFields.read("interstitialTitle", m_oInterstitialTitle);
  a_oFields.read("rewardCountdownFormat", m_oRewardCountdownFormat);
  a_oFields.read("closeCountdownFormat", m_oCloseCountdownFormat);
  a_oFields.read("closeReadyText", m_oCloseReadyText);
}

void CHouseAdCard::resolveReferences(const qe::FieldReader& a_oFields) {
  CComponent::resolveReferences(a_oFields);
  m_oTitleText = a_oFields.getComponentRef<qe::Text>("titleText", "Text");
  m_oCountdownText = a_oFields.getComponentRef<qe::Text>("countdownText", "Text");
  if (a_oFields.has("gauge")) {
    if (qe::GameObject* o = a_oFields.getObject("gauge")) {
      m_oGauge = o->getComponent<qe::Image>();
      if (!m_oGauge) a_oFields.error("gauge: \"" + o->path() + "\" has no Image");
    }
  }
  // Without a close button an interstitial could never be closed: the template must have one.
  qe::GameObject* btn = a_oFields.has("closeBtn") ? a_oFields.getObject("closeBtn") : nullptr;
  if (btn && !btn->getComponent<qe::Button>()) a_oFields.error("closeBtn: \"" + btn->path() + "\" has no Button");
  if (!a_oFields.has("closeBtn")) a_oFields.error("closeBtn: the card needs a close button");
  m_oCloseBtn = btn;
}
