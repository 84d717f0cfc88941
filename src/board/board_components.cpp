#include "board/board_components.h"

#include "board/fx_sound_handler.h"
#include "board/play_scene_components.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "board/tile_pool_handler.h"
#include "platform/scene/component_registry.h"

void RegisterBoardComponents() {
  qe::ComponentRegistry::add<FxSoundHandler>("FxSoundHandler");
  qe::ComponentRegistry::add<TileHandler>("TileHandler");
  qe::ComponentRegistry::add<TilePoolHandler>("TilePoolHandler");
  qe::ComponentRegistry::add<StageTileHandler>("StageTileHandler");
  // The board template enters its controller into the play scene's table, wherever it is used.
  RegisterPlaySceneComponents();
}
