#include "menus/zo_game_coin.h"

#include "board/g_data.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/sound/game_sounds.h"
#include "menus/coin_flight.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"

std::string ZoGameCoin::GroupThousands(int a_nValue) {
  // In 64 bits, so the smallest int has a positive counterpart.
  const long long value = a_nValue;
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6 left
    // and one with 3 left, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}

void ZoGameCoin::resolveReferences(const qe::FieldReader& a_oFields) {
  if (auto* flight = a_oFields.getComponentRef<CoinFlight>("coinFlight", "CoinFlight")) coinFlight = flight;
}

void ZoGameCoin::Start() {
  CComponent::Start();
  if (!GData::isInitScene()) return;
  ShowGold();
  CScheduleManager::Instance()->AddComponent(this);
}

void ZoGameCoin::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  ShowGold();
}

void ZoGameCoin::ShowGold() {
  const int gold = GData::userData().gameGolds;
  // Real time: a panel that stops the game clock must not hold the coins in the air.
  const double now = qe::Engine::exists() ? qe::Engine::get().time().realtimeSinceStartup() : 0;
  const bool isGain = m_bIsShown && gold > (m_oClimb.IsRunning() ? m_oClimb.Target() : cachedGold);
  if (isGain) StartClimb(gold, now);
  if (m_oClimb.IsRunning() && gold == m_oClimb.Target()) {
    for (const int landed = m_oClimb.Landed(now); m_nLanded < landed; ++m_nLanded) Land();
    const int shown = m_oClimb.ShownAt(now);
    if (m_nLanded >= CoinCountUp::kCoins) m_oClimb.Stop();
    if (shown != cachedGold) Write(shown);
    return;
  }
  // Coins spent (also in the middle of a climb) show at once.
  m_oClimb.Stop();
  if (m_bIsShown && gold == cachedGold) return;
  Write(gold);
}

void ZoGameCoin::StartClimb(int a_nTo, double a_dNow) {
  // A second gain while coins are still in the air climbs on from what the counter shows.
  m_oClimb.Start(cachedGold, a_nTo, a_dNow);
  m_nLanded = 0;
  CoinFlight* flight = coinFlight.get();
  if (!flight) return;
  const qe::GameObject* icon = gameObject()->findDescendant("CoinImg");
  flight->Launch((icon ? icon : gameObject())->position());
}

void ZoGameCoin::Land() {
  if (auto* snd = CSndManager::InstanceOrNull()) snd->PlayFXSnd(GameSounds::kCoin, 0, false);
  // The counter's coin gives a little at each coin that lands on it, and comes back to its size.
  qe::GameObject* icon = gameObject()->findDescendant("CoinImg");
  if (!icon || !qe::Engine::exists()) return;
  qe::TweenManager& tweens = qe::Engine::get().tweens();
  tweens.killAll(icon);
  icon->setLocalScale({1, 1, 1});
  tweens.scale(icon, {kLandPunch, kLandPunch, 1}, kLandPunchSeconds / 2)
      .loops(2, qe::LoopType::Yoyo)
      .owner(this)
      .realtime();
}

void ZoGameCoin::Write(int a_nValue) {
  qe::GameObject* label = gameObject()->findDescendant("CoinTxt");
  qe::Text* text = label ? label->getComponent<qe::Text>() : nullptr;
  if (!text) return;
  cachedGold = a_nValue;
  m_bIsShown = true;
  text->text = GroupThousands(a_nValue);
}
