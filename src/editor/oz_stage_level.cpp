#include "editor/oz_stage_level.h"

std::optional<StageNumber> OzStageLevel::ParseStageEntry(std::string_view) { return std::nullopt; }
bool OzStageLevel::ChangeStageLevel(int, int) { return false; }
void OzStageLevel::OnStageEntry(std::string_view) {}
void OzStageLevel::UpdateStageLevel() {}
void OzStageLevel::OnLArrowBtn() {}
void OzStageLevel::OnRArrowBtn() {}
void OzStageLevel::Awake() { CComponent::Awake(); }
void OzStageLevel::Start() {}
