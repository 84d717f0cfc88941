/*
 * Fills the component registry: the engine's own types first, then four added here by name, then
 * the groups that the framework, board, play, menu, editor, start-up, demo and service code
 * register for themselves. RunGame calls it before it installs the scene loader and loads the
 * first scene.
 */
#include "app/component_types.h"

#include "app/demo/demo_components.h"
#include "board/board_components.h"
#include "editor/editor_components.h"
#include "framework/sound/sound_components.h"
#include "framework/tables/framework_services.h"
#include "framework/ui/register_framework_ui_components.h"
#include "menus/list/list_components.h"
#include "menus/menu_components.h"
#include "menus/startup/startup_scene_controllers.h"
#include "menus/startup/startup_screen_components.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "play/play_components.h"
#include "services/native/register_service_ui_components.h"

namespace quenlode {

void RegisterComponentTypes() {
  qe::registerEngineComponents();
  // The string is the type name, and it must agree with reference lookups: DemoTapCounter asks for
  // its references as "Button" and "AudioSource".
  qe::ComponentRegistry::add<qe::AudioSource>("AudioSource");
  qe::ComponentRegistry::add<qe::Button>("Button");
  qe::ComponentRegistry::add<qe::Toggle>("Toggle");
  qe::ComponentRegistry::add<qe::InputField>("InputField");
  RegisterFrameworkUIComponents();
  RegisterSoundComponents();
  RegisterTableComponents();
  RegisterBoardComponents();
  RegisterPlayComponents();
  RegisterMenuComponents();
  RegisterListComponents();
  RegisterEditorComponents();
  RegisterSceneControllers();
  RegisterStartupScreenComponents();
  RegisterDemoComponents();
  RegisterServiceUIComponents();
}

}  // namespace quenlode
