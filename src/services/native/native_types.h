#pragma once
// Shared by the sender, the receiver and the native layers.
#include <functional>
#include <string>

// A reply callback: (command, message).
using NativeMsgCallback = std::function<void(const std::string& a_oCmd, const std::string& a_oMsg)>;

// The outcome of the system share sheet.
enum class EShareResult {
  NONE = -1,
  UNKNOWN = 0,  // the sheet closed without telling (some platforms never do)
  SHARED = 1,
  NOT_SHARED = 2,  // dismissed, or no share sheet on this platform
  MAX_VALUE = 3,
};

// (outcome, the chosen target or empty)
using NativeShareCallback = std::function<void(EShareResult a_eResult, const std::string& a_oTarget)>;

// The texts of an alert.
struct STNativeAlertInfo {
  std::string m_oTitle;
  std::string m_oMsg;
  std::string m_oOKBtnText;
  std::string m_oCancelBtnText;  // empty: a single-button alert
};
