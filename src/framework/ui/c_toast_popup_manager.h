#pragma once
// Toasts one at a time, in the order they were asked for. Each waits hidden in the queue until
// the one before it has closed.
#include <deque>
#include <functional>
#include <string>

#include "framework/core/c_singleton.h"
#include "framework/tables/k_define.h"

class CToastPopup;

class CToastPopupManager : public CSingleton<CToastPopupManager> {
 public:
  using Creator = std::function<CToastPopup*(const std::string& a_oMsg, float a_fDuration)>;

  // A toast for the queue; by default CreateToastPopup.
  Creator ToastPopupCreator;

  void ShowToastPopup(const std::string& a_oMsg, float a_fDuration = KDefine::U_DEF_DURATION_TOAST_POPUP);
  // A toast from the toast template, named "ToastPopup", in the middle of the screen's topmost
  // container (the scene's when the screen's is not there yet).
  static CToastPopup* CreateToastPopup(const std::string& a_oMsg, float a_fDuration);

  bool IsShowToastPopup() const { return m_bIsShowToastPopup; }
  size_t QueuedCount() const { return m_oToastPopupList.size(); }

  void Awake() override;
  void OnUpdate(float a_fDeltaTime) override;

 private:
  std::deque<qe::Handle<CToastPopup>> m_oToastPopupList;
  bool m_bIsShowToastPopup = false;
  qe::Handle<CToastPopup> m_oShownToastPopup;
};
