/*
 * Draws alerts and the busy spinner inside the game and connects them, with toasts and ad cards,
 * to the services through replaceable hooks. A busy signal leaves the activity indicator as a
 * command through CNativeMsgSender, and ShowDesktopSpinner is the hook at the native layer's end.
 * An alert can end by a button, by closing or by failing to open, and these paths share one reply
 * that works once. Showing, hiding and uninstalling the spinner all work on the same static slot.
 */
#include "services/native/desktop_native_ui.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>

#include "framework/core/static_state.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/tables/k_define.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "framework/ui/c_toast_popup_manager.h"
#include "framework/ui/popup_factory.h"
#include "platform/engine.h"
#include "platform/scene/scene_file.h"
#include "services/ads/c_house_ads_card_presenter.h"
#include "services/ads/c_house_ads_sdk.h"
#include "services/native/c_desktop_native_layer.h"
#include "services/native/c_native_msg_sender.h"
#include "services/native/register_service_ui_components.h"
#include "services/native/service_log.h"

namespace {

constexpr const char* kLogSource = "NativeUI";
constexpr std::string_view kSpinnerTemplatePath = "Prefabs/Services/NativeSpinner";

// The spinner on screen (one struct, so that a reset cannot forget a field).
struct STSpinnerState {
  qe::Handle<qe::GameObject> m_oSpinner;
  bool operator==(const STSpinnerState&) const = default;
};

qe::Handle<qe::GameObject>& SpinnerSlot() { return CStaticState<STSpinnerState>::Get().m_oSpinner; }

// What an alert answers when no button of it was pressed: its safe button.
const char* DismissReply(const STNativeAlertInfo& a_stInfo) {
  // An alert with the buttons "Delete" and "Keep" answers Cancel when dismissed; with an empty
  // cancel text OK is the one reply left.
  return a_stInfo.m_oCancelBtnText.empty() ? CDesktopNativeLayer::kAlertReplyOK
                                           : CDesktopNativeLayer::kAlertReplyCancel;
}

// Looks for the screen's popup container first and the scene's second. Where no popup can be made
// the dismiss reply is given before returning, so a caller waiting for an answer still gets one.
void ShowAlert(const STNativeAlertInfo& a_stInfo, std::function<void(const std::string&)> a_oReply) {
  // One answer per alert, whichever way it ends first.
  auto answered = std::make_shared<bool>(false);
  // The popup's callbacks hold copies of this lambda. The flag is behind a shared pointer so that
  // all copies see the same one; a bool captured by value would let each copy answer once.
  auto reply = [answered, a_oReply = std::move(a_oReply)](const std::string& a_oButton) {
    // The flag goes up before the callback runs, so a callback that leads back here finds the
    // alert already answered.
    if (*answered) return;
    *answered = true;
    if (a_oReply) a_oReply(a_oButton);
  };
  // Copied now because a_stInfo is only a reference and the close callback may run after this
  // function has returned.
  const std::string dismiss = DismissReply(a_stInfo);
  qe::GameObject* parent = CSceneManager::ScreenPopupUIRoot();
  if (!parent) parent = CSceneManager::PopupUIRoot();
  if (!parent) {
    CServiceLog::Warning(kLogSource,
                         fmt::format("alert \"{}\" with nowhere to show it: {}", a_stInfo.m_oTitle, dismiss));
    reply(dismiss);
    return;
  }
  const std::map<std::string, std::string> data{
      {std::string(KDefine::U_KEY_ALERT_P_TITLE), a_stInfo.m_oTitle},
      {std::string(KDefine::U_KEY_ALERT_P_MSG), a_stInfo.m_oMsg},
      {std::string(KDefine::U_KEY_ALERT_P_OK_BTN_TEXT), a_stInfo.m_oOKBtnText},
      {std::string(KDefine::U_KEY_ALERT_P_CANCEL_BTN_TEXT), a_stInfo.m_oCancelBtnText}};
  // The containers' origin is the screen's lower-left corner: the alert sits at its centre.
  const qe::Vec2 centre{KDefine::B_SCREEN_WIDTH / 2.0f, KDefine::B_SCREEN_HEIGHT / 2.0f};
  CAlertPopup* alert = popup_factory::CreateAlertPopup(
      std::string(popup_factory::ALERT_POPUP_NAME), parent, centre, data, [reply](CAlertPopup*, bool a_bIsOK) {
        reply(a_bIsOK ? CDesktopNativeLayer::kAlertReplyOK : CDesktopNativeLayer::kAlertReplyCancel);
      });
  if (!alert) {
    reply(dismiss);  // the factory has logged why
    return;
  }
  // If a button has already answered, the shared flag drops this reply, so a close that follows OK
  // cannot turn it into Cancel.
  alert->ShowPopup(nullptr, [reply, dismiss](CPopup*) { reply(dismiss); });
}

}  // namespace

void ShowDesktopSpinner(bool a_bIsShow) {
  qe::Handle<qe::GameObject>& slot = SpinnerSlot();
  if (!a_bIsShow) {
    // Hiding with no spinner on screen does nothing here, and the reset below leaves the slot
    // empty either way.
    if (qe::GameObject* spinner = slot.get()) qe::Engine::get().destroy(spinner);
    slot.reset();
    return;
  }
  // A handle to a destroyed object does not count as showing, so a new spinner is made in that
  // case.
  if (slot && !slot->isDestroyed()) return;  // on already: the indicator counts, not we
  std::string error;
  qe::GameObject* spinner = qe::instantiate(kSpinnerTemplatePath, nullptr, &error);
  if (!spinner) {
    CServiceLog::Error(kLogSource, "cannot show the busy spinner: " + error);
    return;
  }
  // Keeps the spinner through a scene load that happens during the wait; hiding it is then up to
  // the explicit destroy above.
  qe::Engine::get().dontDestroyOnLoad(spinner);
  slot = spinner;
}

qe::GameObject* DesktopSpinner() {
  qe::GameObject* spinner = SpinnerSlot().get();
  // An object already marked as destroyed is reported as null, even if the handle still yields it.
  return spinner && !spinner->isDestroyed() ? spinner : nullptr;
}

void InstallDesktopNativeUI() {
  RegisterServiceUIComponents();
  STDesktopNativeHooks& hooks = CDesktopNativeLayer::Hooks();
  // The manager is looked up when a toast is shown, not captured here, so installing the hook does
  // not touch it.
  hooks.m_oShowToast = [](const std::string& a_oText) {
    CToastPopupManager::Instance()->ShowToastPopup(a_oText, KDefine::U_DEF_DURATION_TOAST_POPUP);
  };
  hooks.m_oShowAlert = &ShowAlert;
  hooks.m_oActivityIndicator = &ShowDesktopSpinner;
  CActivityIndicatorManager::NativeActivityIndicatorHandler() = [](bool a_bIsShow) {
    CNativeMsgSender::Instance()->SendActivityIndicatorMsg(a_bIsShow);
  };
  CHouseAdsSdk::SetPresenter(std::make_shared<CHouseAdsCardPresenter>());
}

void UninstallDesktopNativeUI() {
  STDesktopNativeHooks& hooks = CDesktopNativeLayer::Hooks();
  hooks.m_oShowToast = nullptr;
  hooks.m_oShowAlert = nullptr;
  hooks.m_oActivityIndicator = nullptr;
  CActivityIndicatorManager::NativeActivityIndicatorHandler() = nullptr;
  CHouseAdsSdk::SetPresenter(nullptr);
  // Destroying the object needs the engine. At shut-down, when the engine may be gone, the slot is
  // simply emptied below.
  if (qe::Engine::exists()) ShowDesktopSpinner(false);
  SpinnerSlot().reset();
}
