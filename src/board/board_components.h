#pragma once
// Makes the board's components loadable from scene and template data: "FxSoundHandler", "TileHandler",
// "TilePoolHandler" and "StageTileHandler". Call once before loading a scene that holds a board.
void RegisterBoardComponents();
