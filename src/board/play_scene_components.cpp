/*
 * Enters the component types of the play scene in the engine's component registry, each under a
 * text name.
 */
#include "board/play_scene_components.h"

#include "board/appearence_obj_cs.h"
#include "board/back_board_handler.h"
#include "board/back_img_handler.h"
#include "board/bottom_ui_handler.h"
#include "board/cache_objs_cs.h"
#include "board/game_cover_handler.h"
#include "board/my_play_scene_manager.h"
#include "board/obj_collector.h"
#include "platform/scene/component_registry.h"

// For GameCoverHandler and ObjCollector the text equals what their typeName() returns, so a rename
// has to change both places.
void RegisterPlaySceneComponents() {
  qe::ComponentRegistry::add<AppearenceObjCs>("AppearenceObjCs");
  qe::ComponentRegistry::add<BackBoardHandler>("BackBoardHandler");
  qe::ComponentRegistry::add<BackImgHandler>("BackImgHandler");
  qe::ComponentRegistry::add<BottomUiHandler>("BottomUiHandler");
  qe::ComponentRegistry::add<CacheObjsCs>("CacheObjsCs");
  qe::ComponentRegistry::add<GameCoverHandler>("GameCoverHandler");
  qe::ComponentRegistry::add<ObjCollector>("ObjCollector");
}
