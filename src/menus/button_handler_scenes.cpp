// Pause and resume, opening and closing panels, the ways between scenes (the title, the list,
// the next stage, a restart) and quitting the game.

#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/stage_tile_handler.h"
#include "framework/tables/k_define.h"
#include "menus/button_actions.h"
#include "menus/button_handler.h"
#include "menus/list/list_actions.h"
#include "menus/list/my_list_scene_manager.h"
#include "platform/engine.h"

namespace {

// Serves both the close and the continue button. The panel has to close first: the resume step
// looks for a result or pause panel still up, and would find this one and keep the play held.
void OnCloseBtn(ButtonHandler& a_oBtn) {
  a_oBtn.ClosePanel();
  ButtonHandler::ResumePlayWhenNothingHolds();
}

// The interstitial turn comes before the panel closes, because ShowAdsOnBtn counts a press only
// while a result or pause panel is shown. With no stage handle the restart is skipped, but the
// panel still closes and the play resumes.
void OnRestartBtn(ButtonHandler& a_oBtn) {
  a_oBtn.ShowAdsOnBtn();
  if (StageTileHandler* stage = a_oBtn.stageHandle.get()) stage->RestartStage();
  a_oBtn.ClosePanel();
  ButtonHandler::ResumePlayWhenNothingHolds();
}

void OnMainBtn(ButtonHandler& a_oBtn) {
  // A test play's way home is the editor it came from.
  if (GData::isTestPlay()) {
    ButtonHandler::BackToEditor();
    return;
  }
  // Taken before the scene changes, while the result or pause panel that entitles the press to a
  // turn is still up.
  a_oBtn.ShowAdsOnBtn();
  ButtonHandler::GoOtherScene(KDefine::G_SCENE_NAME_TITLE, true);
}

void OnTitleStartBtn(ButtonHandler&) {
  const UserData& user = GData::userData();
  // The furthest open stage becomes the current one before the play scene is asked for, whatever
  // stage was played last.
  GData::current_chapter() = user.openChapter;
  GData::current_lv() = user.openLevel;
  ButtonHandler::GoOtherScene(KDefine::G_SCENE_NAME_PLAY, true);
}

void OnExitBtn(ButtonHandler&) {
  GData::isGameQuit() = true;
  // The record is written before the engine is told to quit, so progress held only in memory is
  // kept.
  GData::SaveGameData();
  qe::Engine::get().quit();
}

void OnShowPanelBtn(ButtonHandler& a_oBtn) { a_oBtn.OnShowPanel(); }

constexpr ButtonAction kRows[] = {
    {BtnType::BTN_PAUSE, [](ButtonHandler& a_oBtn) { ButtonHandler::PausePlay(a_oBtn.panelSet.panelObj.get()); }},
    {BtnType::BTN_SETUP, OnShowPanelBtn},
    {BtnType::BTN_SKIN, OnShowPanelBtn},
    {BtnType::BTN_GIFT_TITLE, OnShowPanelBtn},
    {BtnType::BTN_STORE, OnShowPanelBtn},
    {BtnType::BTN_CLOSE, OnCloseBtn},
    {BtnType::BTN_CONTINUE, OnCloseBtn},
    {BtnType::BTN_RESTART, OnRestartBtn},
    {BtnType::BTN_MAIN, OnMainBtn},
    {BtnType::BTN_GO_TITLE, [](ButtonHandler&) { ButtonHandler::GoOtherScene(KDefine::G_SCENE_NAME_TITLE, false); }},
    {BtnType::BTN_GO_LIST, [](ButtonHandler&) { ButtonHandler::GoOtherScene(KDefine::G_SCENE_NAME_LIST, false); }},
    {BtnType::BTN_NEXT, [](ButtonHandler& a_oBtn) { a_oBtn.OnNextBtn(); }},
    {BtnType::BTN_TITLE_START, OnTitleStartBtn},
    {BtnType::BTN_EXIT, OnExitBtn},
    {BtnType::BTN_LIST,
     [](ButtonHandler&) {
       // The three list rows do nothing when pressed outside the list scene, since their actions
       // belong to it.
       if (MyListSceneManager::IsListScene()) list_actions::OnListBtn();
     }},
    {BtnType::BTN_CHAPTER_LIST,
     [](ButtonHandler& a_oBtn) {
       if (MyListSceneManager::IsListScene()) list_actions::OnChapterListBtn(a_oBtn.gameObject());
     }},
    {BtnType::BTN_LEVEL_LIST,
     [](ButtonHandler& a_oBtn) {
       if (MyListSceneManager::IsListScene()) list_actions::OnLevelListBtn(a_oBtn.gameObject());
     }},
};

}  // namespace

std::span<const ButtonAction> button_actions::Scenes() { return kRows; }

// Moves on to the stage after the current one. The interstitial turn is taken first, so the press
// counts towards the ads even when no next stage is found.
void ButtonHandler::OnNextBtn() {
  ShowAdsOnBtn();
  // The level plus one can run past the chapter's stageLimit, so chapter and level are normalised
  // as a pair before either is used.
  const StageNumber next =
      GData::GetNormalStageLevel(GData::current_chapter(), GData::current_lv() + 1, GData::stageLimit);
  // A chapter or level of zero or less, or a stage that doesn't exist, ends the press here: the
  // current stage stays selected and the panel stays open.
  if (next.chapter <= 0 || next.level <= 0 || !GTile::IsExistStage(next.chapter, next.level)) return;
  GData::current_chapter() = next.chapter;
  GData::current_lv() = next.level;
  GoOtherScene(KDefine::G_SCENE_NAME_PLAY, true);
  ClosePanel();
}
