#include "board/stage_tile_handler.h"

// Placeholder until the items land.
void StageTileHandler::RestartStage() {}
bool StageTileHandler::UndoOneTile(bool, bool, int) { return false; }
bool StageTileHandler::HintOneMatch(bool, int) { return false; }
bool StageTileHandler::ShuffleStage(bool, int) { return false; }
void StageTileHandler::Undo4Tiles() {}
