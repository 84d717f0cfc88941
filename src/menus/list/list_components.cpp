/*
 * Makes the seven component types of the chapter and level lists creatable by name: the string
 * beside each type is the key it is registered under, so renaming a class leaves the key alone,
 * while editing the string changes the name to look it up by.
 */
#include "menus/list/list_components.h"

#include "menus/list/arrow_buttons.h"
#include "menus/list/chapter_btns.h"
#include "menus/list/ev_stage_list.h"
#include "menus/list/list_buttons_handler.h"
#include "menus/list/list_pos_ancr.h"
#include "menus/list/my_list_scene_manager.h"
#include "menus/list/star_counter_handler.h"
#include "platform/scene/component_registry.h"

void RegisterListComponents() {
  qe::ComponentRegistry::add<MyListSceneManager>("MyListSceneManager");
  qe::ComponentRegistry::add<ListButtonsHandler>("ListButtonsHandler");
  qe::ComponentRegistry::add<StarCounterHandler>("StarCounterHandler");
  qe::ComponentRegistry::add<ArrowButtons>("ArrowButtons");
  qe::ComponentRegistry::add<EvStageList>("EvStageList");
  qe::ComponentRegistry::add<ChapterBtns>("ChapterBtns");
  qe::ComponentRegistry::add<ListPosAncr>("ListPosAncr");
}
