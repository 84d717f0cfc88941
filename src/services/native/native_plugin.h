#pragma once
// The device's native layer as the game sees it: one entry point taking a command and a message.
// Replies come back as JSON text {"Cmd", "Msg"} to CDeviceMsgReceiver::HandleDeviceMsg on the main
// thread. On a phone this is the platform plug-in; on the desktop, CDesktopNativeLayer.
#include <string>

class INativePlugin {
 public:
  virtual ~INativePlugin() = default;
  virtual void handleGameMsg(const std::string& a_oCmd, const std::string& a_oMsg) = 0;
};
