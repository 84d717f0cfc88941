#include "services/native/c_device_msg_receiver.h"

#include <nlohmann/json.hpp>

#include "services/native/k_native_define.h"
#include "services/native/service_log.h"

void CDeviceMsgReceiver::HandleDeviceMsg(const std::string& a_oMsg) {
  const nlohmann::json reply = nlohmann::json::parse(a_oMsg, nullptr, false);
  const auto cmd = reply.is_object() ? reply.find(KNativeDefine::U_KEY_DEVICE_CMD) : reply.end();
  if (!reply.is_object() || cmd == reply.end() || !cmd->is_string()) {
    CServiceLog::Warning("DeviceMsgReceiver", "dropped a reply that names no command");
    return;
  }
  const std::string command = cmd->get<std::string>();
  auto entry = m_oCallbackInfoList.find(command);
  if (entry == m_oCallbackInfoList.end()) return;

  std::string message;
  if (const auto msg = reply.find(KNativeDefine::U_KEY_DEVICE_MSG); msg != reply.end()) {
    // The message is text; a native layer that sends a JSON value instead gets it as its text.
    message = msg->is_string() ? msg->get<std::string>() : msg->is_null() ? std::string() : msg->dump();
  }
  // Taken out before the call, so a callback may send the same command again and be heard.
  NativeMsgCallback callback = entry->second.m_oCallback;
  if (entry->second.m_bIsAutoRemove) m_oCallbackInfoList.erase(entry);
  if (callback) callback(command, message);
}

void CDeviceMsgReceiver::AddCallbackInfo(const std::string& a_oKey, STCallbackInfo a_stInfo) {
  m_oCallbackInfoList.try_emplace(a_oKey, std::move(a_stInfo));
}

void CDeviceMsgReceiver::RemoveCallbackInfo(const std::string& a_oKey) { m_oCallbackInfoList.erase(a_oKey); }
