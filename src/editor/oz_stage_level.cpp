#include "editor/oz_stage_level.h"

#include <cctype>
#include <string>

#include "editor/editor_wiring.h"
#include "editor/input_field_handler.h"
#include "framework/core/c_extension.h"

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<StageNumber> OzStageLevel::ParseStageEntry(std::string_view entry) {
  entry = Trim(entry);
  const char separator = entry.find('-') != std::string_view::npos   ? '-'
                         : entry.find('.') != std::string_view::npos ? '.'
                                                                     : '\0';
  if (separator == '\0') return std::nullopt;
  // The chapter is the first part and the level the last; each a whole number, white space
  // around it allowed ("4 - 7").
  const size_t first = entry.find(separator);
  const size_t last = entry.rfind(separator);
  const std::optional<int> chapter = CExtension::ExParseInt(entry.substr(0, first), true);
  const std::optional<int> level = CExtension::ExParseInt(entry.substr(last + 1), true);
  if (!chapter || !level) return std::nullopt;
  return StageNumber{*chapter, *level};
}

void OzStageLevel::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  inputFieldHandler = editor_wiring::FindComponentBelow<InputFieldHandler>(*gameObject(), "StageInput");
  // Entering the editor starts on the first stage (before the board, which may load a test
  // stage of another one, wakes).
  GData::current_chapter() = 1;
  GData::current_lv() = 1;
  UpdateStageLevel();
  editor_wiring::BindButton(*gameObject(), "LArrowBtn", this, &OzStageLevel::OnLArrowBtn);
  editor_wiring::BindButton(*gameObject(), "RArrowBtn", this, &OzStageLevel::OnRArrowBtn);
}

void OzStageLevel::Start() { CComponent::Start(); }

bool OzStageLevel::ChangeStageLevel(int chapter, int level) {
  const StageNumber stage = GData::GetNormalStageLevel(chapter, level, GData::stageLimit);
  if (stage.chapter <= 0 || stage.level < 1 || stage.level > GData::stageLimit) {
    if (InputFieldHandler* field = inputFieldHandler.get()) field->ShowValidity(false);
    return false;
  }
  GData::current_chapter() = stage.chapter;
  GData::current_lv() = stage.level;
  UpdateStageLevel();
  return true;
}

void OzStageLevel::OnStageEntry(std::string_view entry) {
  if (const std::optional<StageNumber> stage = ParseStageEntry(entry)) {
    ChangeStageLevel(stage->chapter, stage->level);
  } else if (InputFieldHandler* field = inputFieldHandler.get()) {
    field->ShowValidity(false);
  }
}

void OzStageLevel::UpdateStageLevel() {
  if (InputFieldHandler* field = inputFieldHandler.get()) field->ShowText(GData::GetStrStage(), true);
}

// An arrow steps from the stage being edited, not from what the field shows: a step that leads
// nowhere (back from 1-1) leaves that stage named in the field, in black.
void OzStageLevel::OnLArrowBtn() {
  if (!ChangeStageLevel(GData::current_chapter(), GData::current_lv() - 1)) UpdateStageLevel();
}

void OzStageLevel::OnRArrowBtn() {
  if (!ChangeStageLevel(GData::current_chapter(), GData::current_lv() + 1)) UpdateStageLevel();
}
