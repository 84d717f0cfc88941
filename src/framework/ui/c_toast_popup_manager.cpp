/*
 * Builds toasts on request and plays them back from a queue. ShowToastPopup creates the toast at
 * once, deactivates it and appends its handle; OnUpdate takes the front one when nothing is on
 * screen. The close callback passed to ShowPopup clears the shown state, which lets a later update
 * go on to the next.
 */
#include "framework/ui/c_toast_popup_manager.h"

#include "framework/core/c_schedule_manager.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/ui/c_toast_popup.h"
#include "framework/ui/popup_factory.h"

void CToastPopupManager::Awake() {
  CSingleton<CToastPopupManager>::Awake();
  // Waking assigns the default creator, so a replacement has to be set after this point or it is
  // overwritten.
  ToastPopupCreator = &CToastPopupManager::CreateToastPopup;
  CScheduleManager::Instance()->AddComponent(this);
}

CToastPopup* CToastPopupManager::CreateToastPopup(const std::string& a_oMsg, float a_fDuration) {
  qe::GameObject* parent = CSceneManager::ScreenTopmostUIRoot();
  if (!parent) parent = CSceneManager::TopmostUIRoot();
  return popup_factory::CreateToastPopup(std::string(popup_factory::TOAST_POPUP_NAME), parent,
                                         {KDefine::B_SCREEN_WIDTH / 2.0f, KDefine::B_SCREEN_HEIGHT / 2.0f}, a_oMsg,
                                         a_fDuration);
}

// With an empty creator, or one that returns null, the request is dropped and the queue stays as
// it was.
void CToastPopupManager::ShowToastPopup(const std::string& a_oMsg, float a_fDuration) {
  CToastPopup* toast = ToastPopupCreator ? ToastPopupCreator(a_oMsg, a_fDuration) : nullptr;
  if (!toast) return;
  toast->gameObject()->setActive(false);
  m_oToastPopupList.emplace_back(toast);
}

void CToastPopupManager::OnUpdate(float a_fDeltaTime) {
  CSingleton<CToastPopupManager>::OnUpdate(a_fDeltaTime);
  // A toast that went away without closing (its container was destroyed) frees the queue too.
  if (m_bIsShowToastPopup && !m_oShownToastPopup) m_bIsShowToastPopup = false;
  // Dead entries are skipped within one update, and the first live one ends the loop by setting
  // the flag. With two destroyed toasts ahead of A and B, A is shown now and B stays queued.
  while (!m_bIsShowToastPopup && !m_oToastPopupList.empty()) {
    qe::Handle<CToastPopup> next = m_oToastPopupList.front();
    m_oToastPopupList.pop_front();
    CToastPopup* toast = next.get();
    if (!toast || toast->IsDestroy() || toast->isDestroyMarked()) continue;
    // The flag and the handle are set before ShowPopup, so the reset in the close callback cannot
    // be overwritten by them.
    m_bIsShowToastPopup = true;
    m_oShownToastPopup = next;
    toast->gameObject()->setActive(true);
    qe::Handle<CToastPopupManager> self(this);
    toast->ShowPopup(nullptr, [self](CPopup*) {
      if (CToastPopupManager* manager = self.get()) {
        manager->m_bIsShowToastPopup = false;
        manager->m_oShownToastPopup.reset();
      }
    });
  }
}
