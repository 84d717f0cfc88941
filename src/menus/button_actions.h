#pragma once
// What a click on a ButtonHandler does, one row per button type. The rows of each domain live in
// that domain's file with the actions they name:
//
//   button_handler_items.cpp     undo, hint, shuffle
//   button_handler_ads.cpp       rewards, the gift box's ad, continues for coins or an ad
//   button_handler_scenes.cpp    pause and resume, panels, scene changes, the list, quit
//   button_handler_settings.cpp  sound toggles, language, tutorial, support mail, store links
//   button_handler_shop.cpp      the little shop, offers for money, tabs, skins
//   button_handler_editor.cpp    the stage editor's save, the developers' test buttons
//
// A type with no row does nothing when clicked. A test or cheat button is marked as such and
// acts only on a development machine (--dev).
#include <span>
#include <vector>

#include "menus/btn_type.h"

class ButtonHandler;

struct ButtonAction {
  BtnType type = BtnType::DEFAULT;
  void (*run)(ButtonHandler& a_oButton) = nullptr;
  bool isDevOnly = false;
};

namespace button_actions {

std::span<const ButtonAction> Items();
std::span<const ButtonAction> AdsAndContinues();
std::span<const ButtonAction> Scenes();
std::span<const ButtonAction> SettingsAndLinks();
std::span<const ButtonAction> Shop();
std::span<const ButtonAction> Editor();

// The row of a type, or null when no button of the type acts.
const ButtonAction* Find(BtnType a_eType);
// The types that have more than one row, each once; a sound table has none.
std::vector<BtnType> TypesListedTwice();
// Runs the row of the button's type: nothing for a type with no row, nor for a developers'
// button outside a development machine.
void Run(ButtonHandler& a_oButton);

}  // namespace button_actions
