#include "menus/list/star_counter_handler.h"

#include <fmt/format.h>

#include "board/g_data.h"
#include "menus/list/list_buttons_handler.h"
#include "menus/list/list_words.h"
#include "menus/list/my_list_scene_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"

void StarCounterHandler::Awake() {
  CComponent::Awake();
  if (qe::GameObject* label = gameObject()->findChild("StarTxt")) starTxt = label->getComponent<qe::Text>();
}

void StarCounterHandler::ReLoadStarCnt() {
  const StarCountMap& stars = list_words::PlayerStars();
  if (!stars.Find(std::to_string(GData::current_chapter()))) return;
  // The player's whole haul, whichever page is shown: every chapter that can be played counts,
  // the run stopping at the first one without a level 1.
  const auto [first, last] = GData::GetLastOpendChapter(1, GData::chapterIndex());
  currentCnt = 0;
  for (int chapter = first; chapter <= last; ++chapter) currentCnt += list_words::StarSum(stars, chapter);
  if (MyListSceneManager::IsListScene())
    totalCnt = ((last - first) * GData::stageLimit + GData::stageLimit) * ListButtonsHandler::kStarsPerLevel;
  if (qe::Text* label = starTxt.get())
    label->text = list_words::WithWord(label->text, 1, fmt::format("{}/{}", currentCnt, totalCnt));
}
