#pragma once
// Sends commands to the device's native layer. A reply callback waits in CDeviceMsgReceiver under
// its command's name. Off a phone nothing is sent and every callback is answered at once with an
// empty message, so the callers fall back to their defaults.
#include <memory>
#include <string>

#include "framework/core/c_singleton.h"
#include "services/native/e_vibrate.h"
#include "services/native/native_plugin.h"
#include "services/native/native_types.h"

class CNativeMsgSender : public CSingleton<CNativeMsgSender> {
 public:
  void Awake() override;

  // The general send. On a phone a given callback is registered for a_oCmd (an entry already
  // waiting for that command stays and this one is dropped), then the command goes out.
  void SendMsg(const std::string& a_oCmd, const std::string& a_oMsg, NativeMsgCallback a_oCallback = nullptr,
               bool a_bIsAutoRemove = true);

  void SendGetDeviceIDMsg(NativeMsgCallback a_oCallback);
  void SendGetCountryCodeMsg(NativeMsgCallback a_oCallback);
  // {"AppID", "Version", "Timeout"}; the reply's message is {"Result": "True"|"False", "Version"}.
  void SendGetStoreVersionMsg(const std::string& a_oAppID, const std::string& a_oVersion, float a_fTimeout,
                              NativeMsgCallback a_oCallback);
  void SendSetBuildModeMsg(bool a_bIsDebug);
  void SendShowToastMsg(const std::string& a_oText);
  // The reply's message is the button pressed: "OK" or "Cancel".
  void SendShowAlertMsg(const std::string& a_oTitle, const std::string& a_oMsg, const std::string& a_oOKBtnText,
                        const std::string& a_oCancelBtnText, NativeMsgCallback a_oCallback);
  void SendVibrateMsg(EVibrateType a_eType, EVibrateStyle a_eStyle, float a_fDuration,
                      float a_fIntensity = B_DEF_VIBRATE_INTENSITY);
  void SendActivityIndicatorMsg(bool a_bIsStart);
  // The system share sheet (not the command channel): the text, and the file when a_oFilePath is
  // not empty. The callback gets the outcome and the chosen target.
  void SendShareMsg(const std::string& a_oText, NativeShareCallback a_oCallback, const std::string& a_oFilePath = "");

  // The native layer commands go to; the desktop layer unless replaced (a phone build or a test).
  void SetPlugin(std::shared_ptr<INativePlugin> a_oPlugin) { m_oPlugin = std::move(a_oPlugin); }
  INativePlugin* Plugin() const { return m_oPlugin.get(); }

 private:
  std::shared_ptr<INativePlugin> m_oPlugin;
};
