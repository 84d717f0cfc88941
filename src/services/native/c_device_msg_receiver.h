#pragma once
// Receives the native layer's replies and routes each to the callback registered for its
// command. Replies reach HandleDeviceMsg on the main thread.
#include <map>
#include <string>

#include "framework/core/c_singleton.h"
#include "services/native/native_types.h"

class CDeviceMsgReceiver : public CSingleton<CDeviceMsgReceiver> {
 public:
  struct STCallbackInfo {
    bool m_bIsAutoRemove = true;  // dropped after its first reply
    NativeMsgCallback m_oCallback;
  };

  // a_oMsg is the reply as JSON text {"Cmd": command, "Msg": message}. A reply that does not
  // parse, names no command or finds nobody waiting for its command is dropped.
  void HandleDeviceMsg(const std::string& a_oMsg);

  // An entry already registered under a_oKey stays and the new one is dropped.
  void AddCallbackInfo(const std::string& a_oKey, STCallbackInfo a_stInfo);
  void RemoveCallbackInfo(const std::string& a_oKey);
  bool IsWaiting(const std::string& a_oKey) const { return m_oCallbackInfoList.count(a_oKey) != 0; }

 private:
  std::map<std::string, STCallbackInfo> m_oCallbackInfoList;
};
