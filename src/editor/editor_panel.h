#pragma once
// The statistics panel of a test play, "EditorPanel" in the play scene: how often the stage was
// played and won, and a button that saves the stage record of the play board.
#include <string_view>

#include "menus/panel_handler.h"
#include "platform/core/handle.h"

class TimerHandler;
class TextHandler;

class EditorPanel : public PanelHandler {
 public:
  std::string_view typeName() const override { return "EditorPanel"; }

  qe::Handle<TimerHandler> timerHandler;  // "StageTimer"
  qe::Handle<TextHandler> totalPlayHandler;
  qe::Handle<TextHandler> totalWinHandler;
  qe::Handle<TextHandler> totalRatingHandler;
  bool isInitOk = false;

  void SetupEditorPanel();
  void LoadEditorPanel();
  void OnEditorSaveBtn();
};
