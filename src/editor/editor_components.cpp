/*
 * Enters the editor's component classes in the engine's component registry, each under a string
 * equal to its class name. It has to run before anything asks the registry for one of these names.
 */
#include "editor/editor_components.h"

#include "editor/editor_panel.h"
#include "editor/editor_tiles_handler.h"
#include "editor/input_field_handler.h"
#include "editor/my_editor_scene_manager.h"
#include "editor/oz_clear_button.h"
#include "editor/oz_layer_button_handler.h"
#include "editor/oz_layer_buttons.h"
#include "editor/oz_slp_buttons.h"
#include "editor/oz_stage_level.h"
#include "editor/oz_tile_count.h"
#include "editor/stage_difficulty_readout.h"
#include "editor/tile_ed_handler.h"
#include "editor/zt_notice_popup.h"
#include "platform/scene/component_registry.h"

// The string is a separate key: renaming a class does not change the name it is registered under.
// A new editor component needs its own line here and its header included above, because the
// registry is given the type as well as the name.
void RegisterEditorComponents() {
  qe::ComponentRegistry::add<MyEditorSceneManager>("MyEditorSceneManager");
  qe::ComponentRegistry::add<EditorTilesHandler>("EditorTilesHandler");
  qe::ComponentRegistry::add<TileEdHandler>("TileEdHandler");
  qe::ComponentRegistry::add<OzLayerButtons>("OzLayerButtons");
  qe::ComponentRegistry::add<OzLayerButtonHandler>("OzLayerButtonHandler");
  qe::ComponentRegistry::add<InputFieldHandler>("InputFieldHandler");
  qe::ComponentRegistry::add<OzStageLevel>("OzStageLevel");
  qe::ComponentRegistry::add<OzTileCount>("OzTileCount");
  qe::ComponentRegistry::add<OzSlpButtons>("OzSlpButtons");
  qe::ComponentRegistry::add<OzClearButton>("OzClearButton");
  qe::ComponentRegistry::add<ZtNoticePopup>("ZtNoticePopup");
  qe::ComponentRegistry::add<StageDifficultyReadout>("StageDifficultyReadout");
  qe::ComponentRegistry::add<EditorPanel>("EditorPanel");
}
