#pragma once
// The desktop's stand-in for the phone's native layer. It answers every device command the game
// sends, in the phone's reply format, and delivers the replies to CDeviceMsgReceiver on the main
// thread through the frame loop:
//   "GetDeviceID"       the id of the game's app info when it holds one, else an id made once;
//                       remembered in the data folder (DesktopDeviceID.txt, with its last good
//                       copy) for when the app info is lost
//   "GetCountryCode"    the country setting (--country), else the system locale, else "US"
//   "GetStoreVersion"   {"Result": "True", "Version": the store-version setting or the asked version}
//   "ShowAlert"         the alert hook; the reply's message is the button pressed ("OK" or "Cancel")
//   "ShowToast", "ActivityIndicator"  the toast and spinner hooks (drawn in-game by the popups)
//   "Vibrate", "SetBuildMode"         written to the service log
// Other commands are logged and get no reply.
#include <functional>
#include <string>

#include "framework/core/static_state.h"
#include "services/native/native_plugin.h"
#include "services/native/native_types.h"
#include "services/native/sdk_event_poster.h"

// What the desktop cannot do by itself. Each hook runs on the main thread; a null hook logs.
struct STDesktopNativeHooks {
  // Shows an alert and calls a_oReply once with "OK" or "Cancel" when a button is pressed.
  CHook<void(const STNativeAlertInfo& a_stInfo, std::function<void(const std::string& a_oReply)> a_oReply)>
      m_oShowAlert;
  CHook<void(const std::string& a_oText)> m_oShowToast;
  CHook<void(bool a_bIsShow)> m_oActivityIndicator;
  // The share sheet; the default answers NOT_SHARED, as the desktop has none.
  CHook<void(const std::string& a_oText, const std::string& a_oFilePath, NativeShareCallback a_oDone)> m_oShare;
  bool operator==(const STDesktopNativeHooks&) const = default;
};

class CDesktopNativeLayer : public INativePlugin {
 public:
  static constexpr const char* kDeviceIDFileName = "DesktopDeviceID.txt";
  // The country when neither the setting nor the locale names one: the store's default region.
  static constexpr const char* kDefaultCountryCode = "US";
  static constexpr const char* kAlertReplyOK = "OK";
  static constexpr const char* kAlertReplyCancel = "Cancel";

  // Main thread: the replies are posted to the frame loop that exists now.
  CDesktopNativeLayer();

  void handleGameMsg(const std::string& a_oCmd, const std::string& a_oMsg) override;

  // Process-wide hooks, set by the popups' owner at start-up (tests reset them).
  static STDesktopNativeHooks& Hooks();
  // The share sheet stand-in used by CNativeMsgSender::SendShareMsg.
  static void Share(const std::string& a_oText, const std::string& a_oFilePath, NativeShareCallback a_oCallback);

  bool IsDebugBuild() const { return m_bIsDebugBuild; }
  // The device id, from its file on first use.
  const std::string& DeviceID();
  // What "GetCountryCode" answers.
  static std::string CountryCode();

 private:
  // Posts {"Cmd": a_oCmd, "Msg": a_oMsg} for CDeviceMsgReceiver.
  static void Reply(const CSdkEventPoster& a_oPoster, const std::string& a_oCmd, const std::string& a_oMsg);
  void ShowAlert(const std::string& a_oMsg);
  void Vibrate(const std::string& a_oMsg) const;
  std::string StoreVersionReply(const std::string& a_oMsg) const;

  CSdkEventPoster m_oPoster;
  std::string m_oDeviceID;
  bool m_bIsDebugBuild = false;
};
