/*
 * Shows the player's gold in the "CoinTxt" label, checking it on each update but rewriting the
 * text only when the amount changes.
 */
#include "menus/zo_game_coin.h"

#include "board/g_data.h"
#include "framework/core/c_schedule_manager.h"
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
  if (m_bIsShown && gold == cachedGold) return;
  qe::GameObject* label = gameObject()->findDescendant("CoinTxt");
  qe::Text* text = label ? label->getComponent<qe::Text>() : nullptr;
  if (!text) return;
  // Remembered only once a label is found; until then each update searches again.
  cachedGold = gold;
  m_bIsShown = true;
  text->text = GroupThousands(gold);
}
