/*
 * Translates the scene's kind words through a small table and reads an object's kind from its
 * PanelHandler.
 */
#include "menus/panel_kind.h"

#include <array>
#include <utility>

#include "menus/panel_handler.h"
#include "platform/core/game_object.h"

namespace {

// A new kind needs its word here and a larger array size; until then PanelHandler::readFields
// reports the word as an error.
constexpr std::array<std::pair<std::string_view, PanelKind>, 5> kKindWords{{
    {"plain", PanelKind::kPlain},
    {"win", PanelKind::kWin},
    {"lose", PanelKind::kLose},
    {"pause", PanelKind::kPause},
    {"shop", PanelKind::kShop},
}};

}  // namespace

std::optional<PanelKind> PanelKindNamed(std::string_view a_oWord) {
  for (const auto& [word, kind] : kKindWords)
    if (word == a_oWord) return kind;
  return std::nullopt;
}

PanelKind PanelKindOf(const qe::GameObject* a_oPanelObj) {
  const auto* handler = a_oPanelObj ? a_oPanelObj->getComponent<PanelHandler>() : nullptr;
  return handler ? handler->kind : PanelKind::kPlain;
}
