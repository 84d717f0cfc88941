/*
 * Polls the scene afresh at each call, keeping no state: the cover and object list of
 * AppearenceObjCs first, then the panels by name.
 */
#include "play/board_in_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "board/appearence_obj_cs.h"
#include "board/my_play_scene_manager.h"

namespace {

constexpr std::array<std::string_view, 7> kPanels = {"TutorialPanel", "PausePanel", "NoticePanel", "RewardPanel",
                                                     "EmptyPanel",    "WinPanel",   "LosePanel"};

}  // namespace

bool IsBoardInView() {
  if (AppearenceObjCs::IsCoverActive() || !AppearenceObjCs::Shared().objs.empty()) return false;
  return std::none_of(kPanels.begin(), kPanels.end(), [](std::string_view name) {
    const qe::GameObject* panel = MyPlaySceneManager::GetObj(name);
    // A panel that is not found counts as closed, as does one under an inactive parent.
    return panel && panel->activeInHierarchy();
  });
}
