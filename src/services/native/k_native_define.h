#pragma once
// The device commands and the keys of the native layer's replies.
struct KNativeDefine {
  static constexpr const char* B_CMD_GET_DEVICE_ID = "GetDeviceID";
  static constexpr const char* B_CMD_GET_COUNTRY_CODE = "GetCountryCode";
  static constexpr const char* B_CMD_GET_SYSTEM_VERSION = "GetSystemVersion";  // defined, never sent
  static constexpr const char* B_CMD_GET_STORE_VERSION = "GetStoreVersion";
  static constexpr const char* B_CMD_SET_BUILD_MODE = "SetBuildMode";
  static constexpr const char* B_CMD_SHOW_ALERT = "ShowAlert";
  static constexpr const char* B_CMD_SHOW_TOAST = "ShowToast";
  static constexpr const char* B_CMD_VIBRATE = "Vibrate";
  static constexpr const char* B_CMD_ACTIVITY_INDICATOR = "ActivityIndicator";

  // A reply is {"Cmd": command, "Msg": message}.
  static constexpr const char* U_KEY_DEVICE_CMD = "Cmd";
  static constexpr const char* U_KEY_DEVICE_MSG = "Msg";

  // Booleans travel as text.
  static constexpr const char* B_TEXT_TRUE = "True";
  static constexpr const char* B_TEXT_FALSE = "False";
  static constexpr const char* B_BUILD_MODE_DEBUG = "Debug";
  static constexpr const char* B_BUILD_MODE_RELEASE = "Release";
};
