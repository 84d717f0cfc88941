/*
 * Carries a click in the list scene from a button's label to a chapter or a level. Opening a
 * chapter stores it as the current chapter, and a later level click stores only the level, so the
 * play scene relies on both steps having run in that order.
 */
#include "menus/list/list_actions.h"

#include <string>

#include "board/g_data.h"
#include "framework/tables/k_define.h"
#include "menus/button_handler.h"
#include "menus/list/list_buttons_handler.h"
#include "menus/list/list_words.h"
#include "menus/list/my_list_scene_manager.h"
#include "menus/panel_handler.h"
#include "platform/core/game_object.h"

namespace list_actions {

namespace {
constexpr const char* kListPanelName = "ListPanel";
constexpr const char* kLevelLabelName = "LvTxt";
}  // namespace

void OpenLevelList(int a_nChapter) {
  qe::GameObject* panel = MyListSceneManager::GetObj(kListPanelName);
  if (!panel) return;
  // Set before ReLoad, which reads the current chapter to decide which levels are open and whose
  // stars to show.
  GData::current_chapter() = a_nChapter;
  qe::GameObject* listObj = panel->findDescendant("ListButtons");
  if (auto* list = listObj ? listObj->getComponent<ListButtonsHandler>() : nullptr) {
    // The cells must exist before ReLoad can fill them; isInitOk keeps a list that is already set
    // up from being built twice.
    if (!list->isInitOk) list->SetupListButtons();
    list->ReLoad(ListType::LST_LEVEL_BTN);
  }
  if (auto* handler = panel->getComponent<PanelHandler>()) handler->SetTitleText(std::to_string(a_nChapter), false);
  PanelHandler::SetActivePanel(panel, true);
}

void OnListBtn() { OpenLevelList(GData::userData().openChapter); }

void OnChapterListBtn(const qe::GameObject* a_oButton) {
  const auto text = list_words::LabelText(a_oButton, kLevelLabelName);
  if (!text) return;
  // Words count from 0, so "Level 12" gives chapter 12.
  if (auto chapter = list_words::PositiveNumber(list_words::WordOf(*text, 1))) OpenLevelList(*chapter);
}

void OnLevelListBtn(const qe::GameObject* a_oButton) {
  const auto text = list_words::LabelText(a_oButton, kLevelLabelName);
  if (!text) return;
  const auto level = list_words::PositiveNumber(*text);
  if (!level) return;
  GData::current_lv() = *level;
  ButtonHandler::GoOtherScene(KDefine::G_SCENE_NAME_PLAY, true);
}

}  // namespace list_actions
