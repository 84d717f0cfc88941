#pragma once
// The busy indicator, counted: every start needs its stop, and the indicator goes away with the
// last stop. It is the native layer's spinner and, when asked, a dimmed blocker over the whole
// screen that also swallows the back key.
#include <functional>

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
  void StopActivityIndicator(bool a_bIsResetRefCount = false);

  int RefCount() const { return m_nRefCount; }

 private:
  int m_nRefCount = 0;
};
