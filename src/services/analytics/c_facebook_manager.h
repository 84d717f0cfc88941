#pragma once
// The social SDK's app-event logging. Backend: the local event store (Events.db), service
// "social"; the SDK's own start-up is opening that store on the SDK's thread. It is never
// initialised off a phone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/c_singleton.h"
#include "framework/core/static_state.h"
#include "services/analytics/log_params.h"
#include "services/native/sdk_event_poster.h"

class CLocalEventStore;
class CSdkWorker;

class CFacebookManager : public CSingleton<CFacebookManager> {
 public:
  using Callback = std::function<void(CFacebookManager* a_oSender, bool a_bIsInit)>;
  using LogoutCallback = std::function<void(CFacebookManager* a_oSender)>;
  static constexpr const char* kInitCallbackKey = "FacebookMInitCallback";
  static constexpr const char* kViewStateShowCallbackKey = "FacebookMViewStateShowCallback";
  static constexpr const char* kViewStateCloseCallbackKey = "FacebookMViewStateCloseCallback";
  static constexpr const char* kService = "social";
  // What activating the app logs, as the SDK does by itself.
  static constexpr const char* kActivateAppEvent = "fb_mobile_activate_app";

  CFacebookManager();
  ~CFacebookManager() override;

  // The SDK's own initialised state; false off a phone.
  bool IsInit() const;
  void Init(Callback a_oCallback);
  void Logout(LogoutCallback a_oCallback);
  // The parameters as given plus "DeviceID" unless set; a_oValue is the event's value to sum.
  void SendLog(const std::string& a_oName, LogParams a_oParams, std::optional<double> a_oValue = std::nullopt);

  // The SDK's view-state handler: its own screens went over the game (false) or away (true).
  // Any thread, once Init has started the SDK (before that there are no SDK screens).
  void OnViewStateChanged(bool a_bIsShown);
  // Starts (true) or stops the activity indicator with its blocking layer while the SDK's screens
  // are up; set by the popups' owner (null: nothing).
  static CHook<void(bool a_bIsStart)>& ActivityIndicatorHandler();

 private:
  void OnInit(std::unique_ptr<CLocalEventStore> a_oStore);

  bool m_bIsSdkInit = false;
  bool m_bIsIniting = false;
  struct STPendingLog {
    std::string m_oName;
    LogParams m_oParams;
    std::optional<double> m_oValue;
  };
  std::vector<STPendingLog> m_oPendingLogs;  // sent while the SDK was starting
  bool m_bIsAutoLogAppEvents = false;
  bool m_bIsAdvertiserIDCollection = false;
  std::vector<Callback> m_oInitCallbacks;  // waiting for the SDK's start
  CSdkEventPoster m_oPoster;
  std::unique_ptr<CLocalEventStore> m_oStore;
  std::unique_ptr<CSdkWorker> m_oSdkThread;
};
