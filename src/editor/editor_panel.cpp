#include "editor/editor_panel.h"

#include <algorithm>

#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_tile_handler.h"
#include "menus/button_handler.h"
#include "menus/notice_panel.h"
#include "menus/text_handler.h"
#include "platform/ui/button.h"
#include "play/root_scene.h"
#include "play/timer_handler.h"

namespace {

constexpr std::string_view kWordSeparator = " ";

TextHandler* TextHandlerOf(qe::GameObject* a_oPanel, std::string_view a_oName) {
  qe::GameObject* label = a_oPanel->findDescendant(a_oName);
  return label ? label->getComponent<TextHandler>() : nullptr;
}

// The engine button of a button object: on the object itself or on its "ClickZone".
qe::Button* ButtonOf(qe::GameObject* a_oPanel, std::string_view a_oName) {
  qe::GameObject* holder = a_oPanel->findDescendant(a_oName);
  if (!holder) return nullptr;
  if (auto* button = holder->getComponent<qe::Button>()) return button;
  qe::GameObject* zone = holder->findChild("ClickZone");
  return zone ? zone->getComponent<qe::Button>() : nullptr;
}

StageTileHandler* PlayBoard() {
  if (auto* stage = MyPlaySceneManager::GetHandler<StageTileHandler>("StageTileHandler")) return stage;
  qe::GameObject* tiles = MyPlaySceneManager::GetObj("StageTiles");
  return tiles ? tiles->getComponent<StageTileHandler>() : nullptr;
}

}  // namespace

void EditorPanel::SetupPanel() {
  PanelHandler::SetupPanel();
  if (GData::isInitScene()) SetupEditorPanel();
}

void EditorPanel::SetupEditorPanel() {
  qe::GameObject* self = gameObject();
  if (qe::GameObject* timer = MyPlaySceneManager::GetObj("StageTimer"))
    timerHandler = timer->getComponent<TimerHandler>();
  totalPlayHandler = TextHandlerOf(self, "TotalPlay");
  totalWinHandler = TextHandlerOf(self, "TotalWin");
  totalRatingHandler = TextHandlerOf(self, "TotalRating");
  if (!m_bIsWired) {
    m_bIsWired = true;
    qe::Handle<EditorPanel> handle(this);
    if (qe::Button* save = ButtonOf(self, "SaveBtn"))
      save->onClick.addListener([handle] {
        if (EditorPanel* live = handle.get()) live->OnEditorSaveBtn();
      });
    if (qe::Button* editor = ButtonOf(self, "EditorBtn"))
      editor->onClick.addListener([handle] {
        if (EditorPanel* live = handle.get()) live->OnEditorBtn();
      });
  }
  isInitOk = true;
}

void EditorPanel::onEnable() {
  PanelHandler::onEnable();
  if (GData::isInitScene()) LoadEditorPanel();
}

void EditorPanel::LoadEditorPanel() {
  if (!isInitOk) SetupEditorPanel();
  // -1: no stage record has been read in this run, so nothing has been counted.
  const int plays = std::max(GData::current_totalPlay(), 0);
  const int wins = std::max(GData::current_totalWin(), 0);
  if (TextHandler* text = totalPlayHandler.get()) text->ChangeLastNum(plays, kWordSeparator);
  if (TextHandler* text = totalWinHandler.get()) text->ChangeLastNum(wins, kWordSeparator);
  if (TextHandler* text = totalRatingHandler.get())
    text->ChangeLastNum(GData::GetTotalRating(plays, wins), kWordSeparator);
}

void EditorPanel::OnEditorSaveBtn() {
  qe::GameObject* holder = MyPlaySceneManager::GetObj("NoticePanel");
  auto* notice = holder ? holder->getComponent<NoticePanel>() : nullptr;
  if (!notice) return;
  notice->Setup();  // a notice panel never shown yet has not listed its views
  qe::GameObject* view = notice->GetNoticePanel(kSaveViewName);
  if (RootSceneName() == MyPlaySceneManager::kSceneName) {
    if (StageTileHandler* stage = PlayBoard()) {
      // The record is saved from a fresh build of the stage, as the editor would read it back.
      stage->RestartStage();
      stage->SaveStage(view);
    }
  }
  // In front of every other panel (the statistics panel, a pause panel shown since), on the stack.
  PanelHandler::SetActivePanel(holder, true);
  notice->ShowNoticePanel(kSaveViewName);
}

void EditorPanel::OnEditorBtn() { ButtonHandler::BackToEditor(); }
