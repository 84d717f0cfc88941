#pragma once
// The save points of the player's progress (a result shown, a pause, the exit button, the
// title scene). A save that fails is logged with its reason by the save itself, is made again
// at the next save point (the record stays in memory), and the player is told once, by a
// toast, rather than left believing the progress is kept. The framework's own records whose
// last save failed (app info, user info) are saved again at the same points.
#include <functional>
#include <string>

#include "framework/core/static_state.h"
#include "player/user_data.h"

class CProgressSave {
 public:
  // The toast text's key in the text table, and the text when the table has none.
  static constexpr const char* kToastKey = "TEXT_PROGRESS_NOT_SAVED";
  static constexpr const char* kToastFallback = "Your progress could not be saved. The game will try again.";

  using Notifier = std::function<void(const std::string& a_oText)>;

  // Saves a_pData under a_oSavePath ("{persistent data folder}/Save"); false when it failed.
  static bool Save(const UserData* a_pData, const std::string& a_oSavePath);
  // Whether the last save failed.
  static bool IsFailing() { return State().m_bIsFailing; }

  // Tells the player now that the progress is not kept: also for a folder that takes the files
  // but cannot keep them (a browser without storage for the page).
  static void TellPlayer();
  // How the player is told; by default the toast popup. Tests set their own.
  static void SetNotifier(Notifier a_oNotifier) { State().m_oNotifier = std::move(a_oNotifier); }

  struct STState {
    bool m_bIsFailing = false;
    bool m_bIsPlayerTold = false;  // for the failures since the last save that worked
    CHook<void(const std::string& a_oText)> m_oNotifier;
    bool operator==(const STState&) const = default;
  };

 private:
  static STState& State() { return CStaticState<STState>::Get(); }
};
