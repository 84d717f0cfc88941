/*
 * Turns typed calls into a command and a text message for the native plugin. The Send methods,
 * except the one for sharing, end in SendMsg, which registers the callback with CDeviceMsgReceiver
 * and then hands the command to the plugin; the answer comes back through the receiver, not as a
 * return value. Off a mobile platform the plugin is not reached and the callback runs at once with
 * an empty message.
 */
#include "services/native/c_native_msg_sender.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "services/native/c_desktop_native_layer.h"
#include "services/native/c_device_msg_receiver.h"
#include "services/native/k_native_define.h"
#include "services/native/service_settings.h"

namespace {

// Messages are JSON objects of string values, in the order given, without white space.
std::string JsonMessage(std::initializer_list<std::pair<const char*, std::string>> a_oPairs) {
  // Starts as an object so that an empty list gives "{}" and not "null".
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : a_oPairs) object[key] = value;
  return object.dump();
}

// A number in its default text form: 30 -> "30", 0.05 -> "0.05".
std::string NumberText(float a_fValue) { return fmt::format("{}", a_fValue); }

}  // namespace

void CNativeMsgSender::Awake() {
  CSingleton::Awake();
  m_oPlugin = std::make_shared<CDesktopNativeLayer>();
}

// Callbacks are kept by command, one for each. While one waits, a second request for the same
// command still reaches the plugin, but its callback is dropped.
void CNativeMsgSender::SendMsg(const std::string& a_oCmd, const std::string& a_oMsg, NativeMsgCallback a_oCallback,
                               bool a_bIsAutoRemove) {
  if (!CServiceSettings::IsMobilePlatform()) {
    // Runs inside the call, so callers must be ready for the answer before SendMsg returns, and
    // must accept "" as a message.
    if (a_oCallback) a_oCallback(a_oCmd, "");
    return;
  }
  // Registered before the command goes out: a reply that finds no entry is dropped, so a plugin
  // that answers at once would go unheard.
  if (a_oCallback) CDeviceMsgReceiver::Instance()->AddCallbackInfo(a_oCmd, {a_bIsAutoRemove, std::move(a_oCallback)});
  if (m_oPlugin) m_oPlugin->handleGameMsg(a_oCmd, a_oMsg);
}

void CNativeMsgSender::SendGetDeviceIDMsg(NativeMsgCallback a_oCallback) {
  SendMsg(KNativeDefine::B_CMD_GET_DEVICE_ID, "", std::move(a_oCallback), true);
}

void CNativeMsgSender::SendGetCountryCodeMsg(NativeMsgCallback a_oCallback) {
  SendMsg(KNativeDefine::B_CMD_GET_COUNTRY_CODE, "", std::move(a_oCallback), true);
}

// The number travels as text like the other fields. An empty version makes the desktop layer
// answer with a failure.
void CNativeMsgSender::SendGetStoreVersionMsg(const std::string& a_oAppID, const std::string& a_oVersion,
                                              float a_fTimeout, NativeMsgCallback a_oCallback) {
  const std::string msg =
      JsonMessage({{"AppID", a_oAppID}, {"Version", a_oVersion}, {"Timeout", NumberText(a_fTimeout)}});
  SendMsg(KNativeDefine::B_CMD_GET_STORE_VERSION, msg, std::move(a_oCallback), true);
}

// No callback is passed, here or for toast, vibration and indicator: the desktop layer does not
// reply to these, so an entry would wait on.
void CNativeMsgSender::SendSetBuildModeMsg(bool a_bIsDebug) {
  SendMsg(KNativeDefine::B_CMD_SET_BUILD_MODE,
          a_bIsDebug ? KNativeDefine::B_BUILD_MODE_DEBUG : KNativeDefine::B_BUILD_MODE_RELEASE);
}

void CNativeMsgSender::SendShowToastMsg(const std::string& a_oText) {
  SendMsg(KNativeDefine::B_CMD_SHOW_TOAST, a_oText);
}

// The callback's message is the desktop layer's fixed "OK" or "Cancel", whatever the button texts
// say. Off a mobile platform it is "", which is neither, so callers should not take "not Cancel"
// for consent.
void CNativeMsgSender::SendShowAlertMsg(const std::string& a_oTitle, const std::string& a_oMsg,
                                        const std::string& a_oOKBtnText, const std::string& a_oCancelBtnText,
                                        NativeMsgCallback a_oCallback) {
  const std::string msg = JsonMessage(
      {{"Title", a_oTitle}, {"Msg", a_oMsg}, {"OKBtnText", a_oOKBtnText}, {"CancelBtnText", a_oCancelBtnText}});
  SendMsg(KNativeDefine::B_CMD_SHOW_ALERT, msg, std::move(a_oCallback), true);
}

// Enum values go out as integers in text form, so a type of value 1 is sent as "1". They must stay
// strings and keep their numbers, as the desktop layer reads only strings and maps "0" to "2" by
// hand.
void CNativeMsgSender::SendVibrateMsg(EVibrateType a_eType, EVibrateStyle a_eStyle, float a_fDuration,
                                      float a_fIntensity) {
  const std::string msg = JsonMessage({{"Type", std::to_string(static_cast<int>(a_eType))},
                                       {"Style", std::to_string(static_cast<int>(a_eStyle))},
                                       {"Duration", NumberText(a_fDuration)},
                                       {"Intensity", NumberText(a_fIntensity)}});
  SendMsg(KNativeDefine::B_CMD_VIBRATE, msg);
}

void CNativeMsgSender::SendActivityIndicatorMsg(bool a_bIsStart) {
  SendMsg(KNativeDefine::B_CMD_ACTIVITY_INDICATOR,
          a_bIsStart ? KNativeDefine::B_TEXT_TRUE : KNativeDefine::B_TEXT_FALSE);
}

// Bypasses SendMsg and the plugin, so the callback gets a share result even off a mobile platform:
// NOT_SHARED with an empty target.
void CNativeMsgSender::SendShareMsg(const std::string& a_oText, NativeShareCallback a_oCallback,
                                    const std::string& a_oFilePath) {
  CDesktopNativeLayer::Share(a_oText, a_oFilePath, std::move(a_oCallback));
}
