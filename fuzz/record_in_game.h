#pragma once
// Shared by the player record's targets: the decoded record loaded into the game's state as
// the title scene loads it, then read the way the game reads it: the coin and item badges, the
// open stage, the level list's star sums. Values outside their ranges must never get this far
// (a negative stock reads as a free item, a huge star count overflows a chapter's sum, which
// UBSan turns into a finding).
#include <cstdint>

#include "board/g_data.h"
#include "fuzz_check.h"
#include "menus/list/list_words.h"
#include "player/user_data.h"

namespace fuzz {

inline void CheckRecordInGame(const UserData& a_oRecord) {
  GData::userData() = a_oRecord;
  const UserData& user = GData::userData();
  FUZZ_CHECK(GData::IsEnoughGold(0));
  for (int type : {user_items::ITM_UNDO, user_items::ITM_HINT, user_items::ITM_SHUFFLE}) {
    FUZZ_CHECK(GData::GetItemCnt(type, 0) >= 0);
    const int shown = GData::GetNormal_itemCnt(type, 0);
    FUZZ_CHECK(shown >= 0 && shown <= 999);
  }
  FUZZ_CHECK(user.openChapter >= 0 && user.openLevel >= 0 && user.openLevel <= GData::stageLimit);
  (void)GData::GetOpenGlobalLevel();
  if (!user.hasStarCnt) return;
  // Each chapter's sum as its list button shows it, and the whole haul as the star counter adds
  // the chapters up.
  int total = 0;
  for (const auto& [chapter, levels] : *user.hasStarCnt) {
    const std::optional<int> number = list_words::PositiveNumber(chapter);
    if (!number) continue;
    const int sum = list_words::StarSum(*user.hasStarCnt, *number);
    FUZZ_CHECK(sum >= 0 && static_cast<int64_t>(sum) <= 3 * static_cast<int64_t>(levels.size()));
    total += sum;
  }
  FUZZ_CHECK(total >= 0);
}

}  // namespace fuzz
