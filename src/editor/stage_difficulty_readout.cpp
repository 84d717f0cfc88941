#include "editor/stage_difficulty_readout.h"

void StageDifficultyReadout::Request(const GTile::SaveData&) { ++generation_; }
void StageDifficultyReadout::Awake() { CComponent::Awake(); }
