#include "menus/button_actions.h"

#include <algorithm>
#include <array>

#include "board/g_data.h"
#include "menus/button_handler.h"

namespace button_actions {

namespace {

std::array<std::span<const ButtonAction>, 6> Domains() {
  return {Items(), AdsAndContinues(), Scenes(), SettingsAndLinks(), Shop(), Editor()};
}

}  // namespace

const ButtonAction* Find(BtnType a_eType) {
  for (std::span<const ButtonAction> rows : Domains())
    for (const ButtonAction& row : rows)
      if (row.type == a_eType) return &row;
  return nullptr;
}

std::vector<BtnType> TypesListedTwice() {
  std::vector<BtnType> seen;
  std::vector<BtnType> twice;
  for (std::span<const ButtonAction> rows : Domains())
    for (const ButtonAction& row : rows) {
      // std::find, not std::ranges::find: the web build's C++ library has no ranges algorithms.
      if (std::find(seen.begin(), seen.end(), row.type) == seen.end())
        seen.push_back(row.type);
      else if (std::find(twice.begin(), twice.end(), row.type) == twice.end())
        twice.push_back(row.type);
    }
  return twice;
}

void Run(ButtonHandler& a_oButton) {
  const ButtonAction* action = Find(a_oButton.btn.btnType);
  if (!action || !action->run) return;
  // The developers' shortcuts change the player's progress or end a stage unearned.
  if (action->isDevOnly && !GData::isRunPC()) return;
  action->run(a_oButton);
}

}  // namespace button_actions
