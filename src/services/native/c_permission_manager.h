#pragma once
// Asks the operating system for a run-time permission and waits for the answer: the request
// goes out, then every 0.15 s the manager looks whether the permission is granted, and it reports
// at the first look that finds it granted or 15 s after the request (not granted).
#include <functional>
#include <string>

#include "framework/core/c_singleton.h"
#include "platform/core/task.h"

// The operating system's permission interface. The desktop has no run-time permissions: there
// everything counts as granted.
struct STPermissionBackend {
  std::function<bool(const std::string& a_oPermission)> m_oIsGranted;
  std::function<void(const std::string& a_oPermission)> m_oRequest;  // shows the system's prompt
};

class CPermissionManager : public CSingleton<CPermissionManager> {
 public:
  using Callback = std::function<void(CPermissionManager* a_oSender, bool a_bIsGranted)>;

  // The period of the looks (B_DELTA_TIME_ASYNC_OPERATION) and the longest wait, in seconds.
  static constexpr float kCheckPeriod = 0.15f;
  static constexpr double kTimeout = 15.0;

  bool IsEnablePermission(const std::string& a_oPermission) const;
  // The looks run on real time: a popup that stops the game clock must not stall the answer.
  void RequestPermission(const std::string& a_oPermission, Callback a_oCallback);

  // Null members fall back to the desktop's (everything granted).
  void SetBackend(STPermissionBackend a_stBackend) { m_stBackend = std::move(a_stBackend); }

 private:
  qe::Task WaitForPermission(std::string a_oPermission, Callback a_oCallback);
  STPermissionBackend m_stBackend;
};
