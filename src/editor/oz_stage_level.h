#pragma once
// The stage field and its arrows on "StageLevel": names the chapter and level being edited as
// "chapter-level" (or "chapter.level"); an entry past the chapter's 20 levels carries over.
#include <optional>
#include <string_view>

#include "board/g_data.h"
#include "framework/core/c_component.h"
#include "platform/core/handle.h"

class InputFieldHandler;

class OzStageLevel : public CComponent {
 public:
  std::string_view typeName() const override { return "OzStageLevel"; }

  qe::Handle<InputFieldHandler> inputFieldHandler;  // "StageInput"

  // The entry's chapter and level before carrying over, or nothing when it does not parse.
  static std::optional<StageNumber> ParseStageEntry(std::string_view entry);
  // True when the stage was taken; false turns the field red and keeps the stage.
  bool ChangeStageLevel(int chapter, int level);
  void OnStageEntry(std::string_view entry);
  void UpdateStageLevel();  // shows current_chapter-current_lv
  void OnLArrowBtn();
  void OnRArrowBtn();

  void Awake() override;
  void Start() override;
};
