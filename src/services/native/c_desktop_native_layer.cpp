/*
 * Carries out device commands on the desktop: handleGameMsg matches the command's text and then
 * queues a reply, calls a hook or writes a log line. The device id, country, store version and
 * alert answers all go through Reply, which wraps command and message as JSON and posts it to the
 * frame loop, where CDeviceMsgReceiver looks up the waiting callback. JSON requests are parsed
 * without exceptions, so a malformed one reads as empty fields. Share stands apart: it is static,
 * takes no command and answers through its own callback.
 */
#include "services/native/c_desktop_native_layer.h"

#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>

#include "framework/storage/app_info_storage.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "services/native/c_device_msg_receiver.h"
#include "services/native/desktop_identity.h"
#include "services/native/k_native_define.h"
#include "services/native/service_log.h"
#include "services/native/service_settings.h"

namespace {

constexpr const char* kLogSource = "NativeLayer";

// Reads a string member of a JSON object message; empty when absent or not text.
std::string TextOf(const nlohmann::json& a_oObject, const char* a_oKey) {
  // Text that failed to parse arrives here as a discarded value, which is no object, so callers
  // need no check of their own.
  if (!a_oObject.is_object()) return "";
  const auto it = a_oObject.find(a_oKey);
  // A JSON number counts as absent: {"Type": 1} reads as "", {"Type": "1"} as "1".
  return it != a_oObject.end() && it->is_string() ? it->get<std::string>() : "";
}

// The text is the enum's integer as SendVibrateMsg writes it: "2" gives IMPACT, while "3" or a
// missing field gives NONE. The name is used for the log line alone, so an enum value added
// without a line here is logged as NONE.
const char* VibrateTypeName(const std::string& a_oNumber) {
  if (a_oNumber == "0") return "SELECTION";
  if (a_oNumber == "1") return "NOTIFICATION";
  if (a_oNumber == "2") return "IMPACT";
  return "NONE";
}

const char* VibrateStyleName(const std::string& a_oNumber) {
  if (a_oNumber == "0") return "LIGHT";
  if (a_oNumber == "1") return "MEDIUM";
  if (a_oNumber == "2") return "HEAVY";
  return "NONE";
}

}  // namespace

CDesktopNativeLayer::CDesktopNativeLayer() : m_oPoster(CSdkEventPoster::OfFrameLoop()) {}

STDesktopNativeHooks& CDesktopNativeLayer::Hooks() { return CStaticState<STDesktopNativeHooks>::Get(); }

void CDesktopNativeLayer::handleGameMsg(const std::string& a_oCmd, const std::string& a_oMsg) {
  if (a_oCmd == KNativeDefine::B_CMD_SET_BUILD_MODE) {
    // Any text other than the debug one counts as a release build.
    m_bIsDebugBuild = a_oMsg == KNativeDefine::B_BUILD_MODE_DEBUG;
    CServiceLog::Info(kLogSource, fmt::format("build mode {}", m_bIsDebugBuild ? "Debug" : "Release"));
  } else if (a_oCmd == KNativeDefine::B_CMD_GET_DEVICE_ID) {
    Reply(m_oPoster, a_oCmd, DeviceID());
  } else if (a_oCmd == KNativeDefine::B_CMD_GET_COUNTRY_CODE) {
    Reply(m_oPoster, a_oCmd, CountryCode());
  } else if (a_oCmd == KNativeDefine::B_CMD_GET_STORE_VERSION) {
    Reply(m_oPoster, a_oCmd, StoreVersionReply(a_oMsg));
  } else if (a_oCmd == KNativeDefine::B_CMD_SHOW_ALERT) {
    ShowAlert(a_oMsg);
  } else if (a_oCmd == KNativeDefine::B_CMD_SHOW_TOAST) {
    if (Hooks().m_oShowToast) {
      Hooks().m_oShowToast(a_oMsg);
    } else {
      CServiceLog::Info(kLogSource, "toast: " + a_oMsg);
    }
  } else if (a_oCmd == KNativeDefine::B_CMD_VIBRATE) {
    Vibrate(a_oMsg);
  } else if (a_oCmd == KNativeDefine::B_CMD_ACTIVITY_INDICATOR) {
    // Only the exact true text turns the indicator on; an empty or unknown message turns it off.
    const bool show = a_oMsg == KNativeDefine::B_TEXT_TRUE;
    if (Hooks().m_oActivityIndicator) {
      Hooks().m_oActivityIndicator(show);
    } else {
      CServiceLog::Info(kLogSource, show ? "activity indicator on" : "activity indicator off");
    }
  } else {
    CServiceLog::Warning(kLogSource, "unknown command " + a_oCmd);
  }
}

// Looked up on the first call and then kept for this layer's life, so an app info that is loaded
// or changed later is not noticed. An empty result is not kept: the next call tries again.
const std::string& CDesktopNativeLayer::DeviceID() {
  if (m_oDeviceID.empty()) {
    const std::string folder = qe::Engine::get().device().persistentDataPath();
    // The app info, loaded by the set-up scene before it asks, is the one source of truth.
    const CAppInfoStorage* info = CAppInfoStorage::InstanceOrNull();
    m_oDeviceID = LoadOrCreateDeviceID(folder + "/" + kDeviceIDFileName, info ? info->AppInfo().DeviceID() : "");
  }
  return m_oDeviceID;
}

// The first source that is not empty wins. Nothing is cached, so a changed setting shows in the
// next answer.
std::string CDesktopNativeLayer::CountryCode() {
  if (const std::string& set = CServiceSettings::Get().m_oCountryCode; !set.empty()) return set;
  if (std::string code = SystemLocaleCountry(); !code.empty()) return code;
  return kDefaultCountryCode;
}

// Static, with the poster passed in, so that an alert's answer can be sent without touching the
// layer. The command is repeated in the reply because the receiver finds the callback by it.
void CDesktopNativeLayer::Reply(const CSdkEventPoster& a_oPoster, const std::string& a_oCmd,
                                const std::string& a_oMsg) {
  nlohmann::json reply = {{KNativeDefine::U_KEY_DEVICE_CMD, a_oCmd}, {KNativeDefine::U_KEY_DEVICE_MSG, a_oMsg}};
  // Every reply has a key of its own: a reply posted while the frame loop runs another one must
  // never be taken for a duplicate of it.
  static std::atomic<unsigned long long> s_nReplyCount{0};
  const std::string key = fmt::format("DesktopNativeLayerReply_{0}", ++s_nReplyCount);
  // The JSON text is captured by value, since the strings passed in may be gone when the frame
  // loop runs this. The receiver is looked up only then, and without one the reply is dropped.
  a_oPoster.Post(key, [text = reply.dump()] {
    if (auto* receiver = CDeviceMsgReceiver::InstanceOrNull()) receiver->HandleDeviceMsg(text);
  });
}

// Reads only "Version" from the request. Asked with "1.2.0", it answers "1.2.0" when the
// store-version setting is empty, and "1.3.0" when the setting is "1.3.0". The two versions are
// not compared; that is left to whoever asked.
std::string CDesktopNativeLayer::StoreVersionReply(const std::string& a_oMsg) const {
  const nlohmann::json ask = nlohmann::json::parse(a_oMsg, nullptr, false);
  const std::string version = TextOf(ask, "Version");
  nlohmann::ordered_json answer;
  if (version.empty()) {
    // Nothing to look up: the phone's store answers a malformed request with a failure.
    answer["Result"] = KNativeDefine::B_TEXT_FALSE;
    answer["Version"] = "";
  } else {
    const std::string& store = CServiceSettings::Get().m_oStoreVersion;
    answer["Result"] = KNativeDefine::B_TEXT_TRUE;
    answer["Version"] = store.empty() ? version : store;
  }
  return answer.dump();
}

// Fields missing from the request become empty texts, and an empty cancel text means that there is
// no cancel button.
void CDesktopNativeLayer::ShowAlert(const std::string& a_oMsg) {
  const nlohmann::json ask = nlohmann::json::parse(a_oMsg, nullptr, false);
  STNativeAlertInfo info{TextOf(ask, "Title"), TextOf(ask, "Msg"), TextOf(ask, "OKBtnText"),
                         TextOf(ask, "CancelBtnText")};
  // The answer goes back once, whatever the hook does with the function; it keeps only the
  // poster, so an alert answered after this layer was replaced still reaches the receiver.
  auto answered = std::make_shared<bool>(false);
  // The flag is shared because std::function copies its captures: with a plain bool, each copy
  // held by the hook could answer once.
  auto reply = [poster = m_oPoster, answered](const std::string& a_oButton) {
    if (*answered) return;
    *answered = true;
    Reply(poster, KNativeDefine::B_CMD_SHOW_ALERT, a_oButton);
  };
  if (Hooks().m_oShowAlert) {
    Hooks().m_oShowAlert(info, reply);
    return;
  }
  // Nobody draws alerts: log it and take the safe way out, the cancel button when there is one.
  CServiceLog::Info(kLogSource, fmt::format("alert \"{}\": {}", info.m_oTitle, info.m_oMsg));
  // This too goes through the poster, so the callback hears of it from the frame loop, as it would
  // with a drawn alert.
  reply(info.m_oCancelBtnText.empty() ? kAlertReplyOK : kAlertReplyCancel);
}

void CDesktopNativeLayer::Vibrate(const std::string& a_oMsg) const {
  const nlohmann::json ask = nlohmann::json::parse(a_oMsg, nullptr, false);
  CServiceLog::Info(
      kLogSource,
      fmt::format("vibrate {} {} for {} s at intensity {}", VibrateTypeName(TextOf(ask, "Type")),
                  VibrateStyleName(TextOf(ask, "Style")), TextOf(ask, "Duration"), TextOf(ask, "Intensity")));
}

// Calls back directly, with no reply message and no receiver entry. The wrapper around the
// callback lets a hook call it even when the caller passed none.
void CDesktopNativeLayer::Share(const std::string& a_oText, const std::string& a_oFilePath,
                                NativeShareCallback a_oCallback) {
  auto done = [a_oCallback](EShareResult a_eResult, const std::string& a_oTarget) {
    if (a_oCallback) a_oCallback(a_eResult, a_oTarget);
  };
  // Both are needed: off a mobile platform a hook that is set is still passed over.
  if (CServiceSettings::IsMobilePlatform() && Hooks().m_oShare) {
    Hooks().m_oShare(a_oText, a_oFilePath, done);
    return;
  }
  CServiceLog::Info(kLogSource,
                    a_oFilePath.empty() ? "share: " + a_oText : "share: " + a_oText + " with " + a_oFilePath);
  // Runs before Share returns, so the caller must be ready for its callback by then.
  done(EShareResult::NOT_SHARED, "");
}
