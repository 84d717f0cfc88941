#pragma once
// What a panel is to the rest of the game, written in the scene data as PanelHandler's "kind":
// the code asks a panel's kind, never its name, so a panel renamed in the scene generator keeps
// its behaviour (and a reference to it by path fails the scene load instead).
#include <optional>
#include <string_view>

namespace qe {
class GameObject;
}

enum class PanelKind {
  kPlain,  // settings, notices, lists, rewards: the back key closes it, it holds nothing
  kWin,    // the result of a won stage
  kLose,   // the result of a lost stage
  kPause,  // the pause panel of the play scene
  kShop,   // a shop with store and coin pages
};

// The kind a scene names ("plain", "win", "lose", "pause", "shop"), or nothing for another word.
std::optional<PanelKind> PanelKindNamed(std::string_view a_oWord);

// The kind of a panel object: its PanelHandler's, plain for an object without one.
PanelKind PanelKindOf(const qe::GameObject* a_oPanelObj);

// A result panel stays on the back key.
inline bool IsResultPanelKind(PanelKind a_eKind) { return a_eKind == PanelKind::kWin || a_eKind == PanelKind::kLose; }

// While a result or the pause panel is open the board stays held.
inline bool HoldsPlay(PanelKind a_eKind) { return IsResultPanelKind(a_eKind) || a_eKind == PanelKind::kPause; }
