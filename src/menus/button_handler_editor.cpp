// The stage editor's buttons in a test play, and the developers' test buttons, which act only
// on a development machine (--dev).
#include <algorithm>

#include "board/g_data.h"
#include "board/play_status.h"
#include "board/stage_tile_handler.h"
#include "framework/tables/k_define.h"
#include "menus/button_actions.h"
#include "menus/button_handler.h"
#include "menus/notice_panel.h"
#include "play/item_manager.h"
#include "services/analytics/c_facebook_manager.h"

namespace {

// Every chapter open and a million coins, for trying any stage at once.
void OnOpenEverythingBtn(ButtonHandler& a_oBtn) {
  UserData& user = GData::userData();
  user.openChapter = std::max(1, GData::chapterIndex());
  user.openLevel = GData::stageLimit;
  ItemManager::OnAddItems(1000000, 0, 0, 0, false);
  a_oBtn.ChangeButtonActive(false, false);
}

// The stage counts as won, as if the bar had found the board empty.
void OnSkipToWinBtn(ButtonHandler& a_oBtn) {
  PlayStatus::DeclareWin();
  a_oBtn.ClosePanel();
}

constexpr ButtonAction kRows[] = {
    {BtnType::BTN_SAVE, [](ButtonHandler& a_oBtn) { a_oBtn.OnSaveBtn(); }},
    {BtnType::BTN_TEST,
     [](ButtonHandler&) {
       CFacebookManager::Instance()->SendLog("TestLog", {{"Option1", "This is Test log.. "}});
     },
     true},
    {BtnType::BTN_FOR_TEST, OnOpenEverythingBtn, true},
    {BtnType::BTN_SKIP_FOR_TEST, OnSkipToWinBtn, true},
};

}  // namespace

std::span<const ButtonAction> button_actions::Editor() { return kRows; }

void ButtonHandler::OnSaveBtn() {
  qe::GameObject* panel = panelSet.panelObj.get();
  qe::GameObject* view = LoadFrontPanel(kSaveViewName);
  if (StageTileHandler* stage = stageHandle.get()) {
    // The record is saved from a fresh build of the stage, as the editor would read it back.
    stage->RestartStage();
    stage->SaveStage(view);
  }
  OnShowPanel();
  // A notice panel also opens its window with the view: a window the back key closed stays
  // hidden otherwise.
  if (auto* notice = panel ? panel->getComponent<NoticePanel>() : nullptr) notice->ShowNoticePanel(kSaveViewName);
}

void ButtonHandler::BackToEditor() {
  // The flag stays set: the editor reads the test stage back, shows it and clears the flag.
  GoOtherScene(KDefine::G_SCENE_NAME_EDITOR, false);
}
