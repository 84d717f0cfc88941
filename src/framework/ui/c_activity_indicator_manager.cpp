/*
 * Counts the starts and stops of the busy indicator and turns the native spinner and the touch
 * blocker on and off from that count. Each start may show either part or both; a stop takes both
 * away, but only once the count is back at 0. The blocker is opened and closed under the same
 * name, which is what ties the two calls together.
 */
#include "framework/ui/c_activity_indicator_manager.h"

#include "framework/core/static_state.h"

#include <algorithm>
#include <string>

#include "framework/scene/c_scene_manager.h"
#include "framework/tables/k_app_define.h"
#include "framework/tables/k_define.h"

namespace {
struct STNativeIndicatorState {
  CHook<void(bool)> m_oHook;
  bool operator==(const STNativeIndicatorState&) const = default;
};
}  // namespace

CHook<void(bool)>& CActivityIndicatorManager::NativeActivityIndicatorHandler() {
  return CStaticState<STNativeIndicatorState>::Get().m_oHook;
}

void CActivityIndicatorManager::StartActivityIndicator(bool a_bIsShowActivityIndicator, bool a_bIsShowBlindUI,
                                                       bool a_bIsResetRefCount) {
  // A reset forgets the starts still open: with the count at 3 it becomes 1, so a single stop then
  // ends the indicator.
  m_nRefCount = a_bIsResetRefCount ? 1 : m_nRefCount + 1;
  if (a_bIsShowActivityIndicator)
    if (auto& native = NativeActivityIndicatorHandler()) native(true);
  if (a_bIsShowBlindUI) {
    qe::GameObject* parent = CSceneManager::ScreenTopmostUIRoot();
    if (!parent) parent = CSceneManager::TopmostUIRoot();
    // A blocker that is already open stays as it is.
    CSceneManager::ShowTouchResponder(std::string(KDefine::U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER), parent,
                                      KAppDefine::G_DEF_COLOR_ACTIVITY_INDICATOR_BG, nullptr, false, true);
  }
}

void CActivityIndicatorManager::StopActivityIndicator(bool a_bIsResetRefCount) {
  // Held at 0, so a stop too many cannot swallow the next start. After two starts the first stop
  // leaves 1 and returns below; the second reaches 0 and hides everything.
  m_nRefCount = a_bIsResetRefCount ? 0 : std::max(m_nRefCount - 1, 0);
  if (m_nRefCount > 0) return;
  if (auto& native = NativeActivityIndicatorHandler()) native(false);
  CSceneManager::CloseTouchResponder(std::string(KDefine::U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER),
                                     KDefine::U_DEF_COLOR_TRANSPARENT, false);
}
