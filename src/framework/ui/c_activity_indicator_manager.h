#pragma once
// The busy indicator, counted: every start needs its stop, and the indicator goes away with the
// last stop. It is the native layer's spinner and, when asked, a dimmed blocker over the whole
// screen that also swallows the back key.
#include <functional>

#include "platform/core/task.h"

#include "framework/core/c_singleton.h"
#include "framework/core/static_state.h"

class CActivityIndicatorManager : public CSingleton<CActivityIndicatorManager> {
 public:
  // Shows (true) or hides (false) the native layer's spinner: the device command
  // "ActivityIndicator" with "True" or "False". Set by whoever owns the native bridge; unset,
  // nothing is shown.
  static CHook<void(bool a_bIsShow)>& NativeActivityIndicatorHandler();

  void StartActivityIndicator(bool a_bIsShowActivityIndicator = true, bool a_bIsShowBlindUI = true,
                              bool a_bIsResetRefCount = false);
  // The same for a wait that is usually short (a scene change): counted and blocking touches at
  // once, but the spinner and the dimming show only once the wait has lasted kShowDelaySeconds,
  // so a short wait passes without a flicker of either.
  void StartActivityIndicatorForWait(bool a_bIsShowActivityIndicator = true, bool a_bIsShowBlindUI = true);
  // Half a second: shorter waits read as the game answering at once.
  static constexpr float kShowDelaySeconds = 0.5f;
  // The dimming's fade in, once the wait has lasted the delay: a UI animation's 0.15 s.
  static constexpr float kDimSeconds = 0.15f;
  void StopActivityIndicator(bool a_bIsResetRefCount = false);

  int RefCount() const { return m_nRefCount; }

 private:
  qe::Task ShowSpinnerAfterDelay(int a_nStarts);

  int m_nRefCount = 0;
  int m_nStarts = 0;  // starts so far: a delayed spinner shows only for a wait still running
};
