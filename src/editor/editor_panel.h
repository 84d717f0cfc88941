#pragma once
// The statistics panel of a test play, "EditorPanel" in the play scene: how often the stage was
// played and won in this run, the share won, and a button that saves the stage record of the play
// board. It stands in for the win and lose panels at the end of a test play; its "EditorBtn"
// leads back to the editor and its "RestartBtn" (a button handler) plays the test stage again.
#include <string_view>

#include "menus/panel_handler.h"
#include "platform/core/handle.h"

class TimerHandler;
class TextHandler;

class EditorPanel : public PanelHandler {
 public:
  std::string_view typeName() const override { return "EditorPanel"; }

  static constexpr std::string_view kSaveViewName = "SaveFunc";  // the notice panel's save view

  qe::Handle<TimerHandler> timerHandler;  // "StageTimer"
  qe::Handle<TextHandler> totalPlayHandler;
  qe::Handle<TextHandler> totalWinHandler;
  qe::Handle<TextHandler> totalRatingHandler;
  bool isInitOk = false;

  // Finds the timer and the three numbers, and wires the save and editor buttons.
  void SetupEditorPanel();
  // The numbers: plays, wins and the share won (0 while no play is counted), each as the last
  // number of its text.
  void LoadEditorPanel();
  // The notice panel's "SaveFunc" view, a fresh build of the stage, its record saved with the
  // path written into the view, and the notice shown.
  void OnEditorSaveBtn();
  // Back to the editor with the test play's flag still set.
  void OnEditorBtn();

  void SetupPanel() override;
  // Every showing reads the counters again: a retry and a second result have moved them.
  void onEnable() override;

 private:
  bool m_bIsWired = false;
};
