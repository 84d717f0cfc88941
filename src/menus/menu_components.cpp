#include "menus/menu_components.h"

#include "board/my_play_scene_manager.h"
#include "menus/my_button_ux.h"
#include "menus/text_auto_update.h"
#include "menus/text_handler.h"
#include "menus/zo_game_coin.h"
#include "menus/zo_tutorial_front.h"
#include "platform/scene/component_registry.h"

void RegisterMenuComponents() {
  qe::ComponentRegistry::add<TextAutoUpdate>("TextAutoUpdate");
  qe::ComponentRegistry::add<TextHandler>("TextHandler");
  qe::ComponentRegistry::add<ZoGameCoin>("ZoGameCoin");
  qe::ComponentRegistry::add<ZoTutorialFront>("ZoTutorialFront");
  qe::ComponentRegistry::add<MyButtonUx>("MyButtonUx");
  MyPlaySceneManager::Hooks().m_oShowTutorialPage = &ZoTutorialFront::ShowTutorialPage;
}
