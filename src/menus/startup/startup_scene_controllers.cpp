/*
 * Ties the name of each scene controller listed here to its class in the component registry, which
 * is how a name in a scene file becomes an object. It has to run before the first of these scenes
 * is loaded.
 */
#include "menus/startup/startup_scene_controllers.h"

#include "board/my_play_scene_manager.h"
#include "menus/startup/c_sub_agree_scene_manager.h"
#include "menus/startup/c_sub_intro_scene_manager.h"
#include "menus/startup/c_sub_loading_scene_manager.h"
#include "menus/startup/c_sub_splash_scene_manager.h"
#include "menus/startup/c_sub_start_scene_manager.h"
#include "menus/startup/my_sub_init_scene.h"
#include "menus/startup/my_sub_setup_scene.h"
#include "menus/title/my_title_scene_manager.h"
#include "platform/scene/component_registry.h"

void RegisterSceneControllers() {
  // The text is the key the scene files use, so it must change together with them, even if the
  // class keeps its name.
  qe::ComponentRegistry::add<MySubInitScene>("MySubInitScene");
  qe::ComponentRegistry::add<CSubSplashSceneManager>("CSubSplashSceneManager");
  qe::ComponentRegistry::add<CSubStartSceneManager>("CSubStartSceneManager");
  qe::ComponentRegistry::add<MySubSetupScene>("MySubSetupScene");
  qe::ComponentRegistry::add<CSubAgreeSceneManager>("CSubAgreeSceneManager");
  qe::ComponentRegistry::add<CSubIntroSceneManager>("CSubIntroSceneManager");
  // MyLoadingSceneManager is not in this list: RegisterStartupScreenComponents adds it.
  qe::ComponentRegistry::add<CSubLoadingSceneManager>("CSubLoadingSceneManager");
  qe::ComponentRegistry::add<MyTitleSceneManager>("MyTitleSceneManager");
  qe::ComponentRegistry::add<MyPlaySceneManager>("MyPlaySceneManager");
}
