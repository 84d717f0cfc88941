/*
 * Counts overlapping waits and drives two outputs from the count: the native spinner through a
 * hook, and a touch blocker kept under one fixed key. Both kinds of start raise the count and the
 * running number of starts; a stop lowers only the count and, at zero, hides both outputs. The
 * delayed start leaves a coroutine behind that compares these two numbers once its delay is over.
 */
#include "framework/ui/c_activity_indicator_manager.h"

#include "framework/core/static_state.h"

#include <algorithm>
#include <string>

#include "framework/scene/c_scene_manager.h"
#include "framework/tables/k_app_define.h"
#include "framework/tables/k_define.h"
#include "platform/engine.h"
#include "platform/ui/graphic.h"

namespace {
// A struct of its own gives the hook its own entry in CStaticState, which is selected by type.
struct STNativeIndicatorState {
  CHook<void(bool)> m_oHook;
  bool operator==(const STNativeIndicatorState&) const = default;
};
}  // namespace

CHook<void(bool)>& CActivityIndicatorManager::NativeActivityIndicatorHandler() {
  return CStaticState<STNativeIndicatorState>::Get().m_oHook;
}

void CActivityIndicatorManager::StartActivityIndicatorForWait(bool a_bIsShowActivityIndicator, bool a_bIsShowBlindUI) {
  ++m_nRefCount;
  ++m_nStarts;
  // The task gets this start's number by value. If wait 1 stops and wait 2 starts within the
  // delay, task 1 wakes to a count of 1 but compares 1 with 2 and shows nothing.
  if (a_bIsShowActivityIndicator) startTask(ShowSpinnerAfterDelay(m_nStarts));
  if (!a_bIsShowBlindUI) return;
  qe::GameObject* parent = CSceneManager::ScreenTopmostUIRoot();
  if (!parent) parent = CSceneManager::TopmostUIRoot();
  const std::string key(KDefine::U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER);
  // Read before the show call, since afterwards the blocker would be found either way. One that
  // was already open keeps its colour and gets no new fade.
  const bool open = CSceneManager::GetTouchResponder(key) != nullptr;
  // Clear at first: it blocks touches from the start, and dims only a wait that goes on.
  CSceneManager::ShowTouchResponder(key, parent, KDefine::U_DEF_COLOR_TRANSPARENT, nullptr, false, true);
  qe::GameObject* blocker = CSceneManager::GetTouchResponder(key);
  auto* image = blocker && !open ? blocker->getComponent<qe::Image>() : nullptr;
  // Fades on real time, so a game clock stopped by a popup does not hold it up; the full colour is
  // reached 0.5 + 0.15 = 0.65 s after the start.
  if (image)
    qe::Engine::get()
        .tweens()
        .color(image, KAppDefine::G_DEF_COLOR_ACTIVITY_INDICATOR_BG, kDimSeconds)
        .delay(kShowDelaySeconds)
        .realtime();
}

qe::Task CActivityIndicatorManager::ShowSpinnerAfterDelay(int a_nStarts) {
  co_await qe::WaitRealtime(kShowDelaySeconds);
  // Still the same wait: no stop has ended it, and no later start has taken it over.
  if (m_nRefCount > 0 && m_nStarts == a_nStarts)
    if (auto& native = NativeActivityIndicatorHandler()) native(true);
}

void CActivityIndicatorManager::StartActivityIndicator(bool a_bIsShowActivityIndicator, bool a_bIsShowBlindUI,
                                                       bool a_bIsResetRefCount) {
  // A reset forgets the waits still open: a count of 3 becomes 1, so the next stop already hides
  // the indicator.
  m_nRefCount = a_bIsResetRefCount ? 1 : m_nRefCount + 1;
  // Also outdates a delayed spinner still pending from an earlier wait.
  ++m_nStarts;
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
  // Held at zero, because a surplus stop leaving -1 would let the next start reach only 0.
  m_nRefCount = a_bIsResetRefCount ? 0 : std::max(m_nRefCount - 1, 0);
  if (m_nRefCount > 0) return;
  if (auto& native = NativeActivityIndicatorHandler()) native(false);
  CSceneManager::CloseTouchResponder(std::string(KDefine::U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER),
                                     KDefine::U_DEF_COLOR_TRANSPARENT, false);
}
