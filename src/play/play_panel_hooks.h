#pragma once
// How the play rules open and close panels and notices: the panel stack lives with the menus,
// a layer above, which fills these hooks in its wiring (InstallMenuHooks). Without them
// (a board-only test scene) the panels are simply shown and hidden.
#include <string_view>

#include "framework/core/static_state.h"
#include "platform/core/game_object.h"

class PlayPanelHooks {
 public:
  struct State {
    // The panel goes on the stack of open panels, in front of its siblings, and is shown.
    CHook<void(qe::GameObject* a_oPanel)> m_oShowPanel;
    // The panel leaves the stack and is hidden.
    CHook<void(qe::GameObject* a_oPanel)> m_oClosePanel;
    // The play scene's "NoticePanel" shows its notices whose names contain the type; returns
    // the first of them, or null when it has none.
    CHook<qe::GameObject*(std::string_view a_oNoticeType)> m_oShowNotice;
    // A notice over the board waits for the player's decision (the little shop, the ad offer,
    // the empty-coins notice, the reward): the stage countdown holds meanwhile.
    CHook<bool()> m_oIsDecisionOpen;
    bool operator==(const State&) const = default;
  };
  static State& Hooks() { return CStaticState<State>::Get(); }

  static void ShowPanel(qe::GameObject* a_oPanel);
  static void ClosePanel(qe::GameObject* a_oPanel);
  static qe::GameObject* ShowNotice(std::string_view a_oNoticeType);
  static bool IsDecisionOpen();
};

// A button of the play scene usable or not: its "ClickZone" takes the click, its "StopClick"
// blocks it.
void SetClickZoneActive(qe::GameObject* a_oButton, bool a_bIsActive);
