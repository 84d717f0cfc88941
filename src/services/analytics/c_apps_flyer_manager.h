#pragma once
// The attribution service. Backend: the local event store (Events.db), service "attribution".
// The developer key and the app id are configuration values handed to Init; the key is a secret
// of the account and is never logged or stored.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/c_singleton.h"
#include "platform/core/task.h"
#include "services/analytics/log_params.h"

class CLocalEventStore;

class CAppsFlyerManager : public CSingleton<CAppsFlyerManager> {
 public:
  struct STParams {
    std::string m_oAppID;
    std::string m_oDevKey;  // 22 letters and digits
  };
  struct STCallbackParams {
    std::function<void(CAppsFlyerManager* a_oSender, bool a_bIsSuccess)> m_oCallback;
  };
  static constexpr const char* kInitCallbackKey = "AppsFMInitCallback";
  static constexpr const char* kService = "attribution";
  static constexpr size_t kDevKeyLength = 22;

  CAppsFlyerManager();
  ~CAppsFlyerManager() override;

  void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);
  bool IsInit() const { return m_bIsInit; }

  void SetAnalyticsUserID(const std::string& a_oID);  // the customer user id
  // The parameters as given, then the identifying ones the caller did not set.
  void SendLog(const std::string& a_oName, LogParams a_oParams);

  // The conversion listener: nothing is done with attribution data.
  void OnConversionDataSuccess(const std::string& /*a_oData*/) {}
  void OnConversionDataFail(const std::string& /*a_oError*/) {}
  void OnAppOpenAttribution(const std::string& /*a_oData*/) {}
  void OnAppOpenAttributionFailure(const std::string& /*a_oError*/) {}

  // Whether a key has the form of a developer key (the key is not shown in any message).
  static bool IsWellFormedDevKey(const std::string& a_oKey);

 private:
  qe::Task QueueInitNextFrame();
  void StartSdk();

  bool m_bIsInit = false;
  bool m_bIsStarting = false;
  STParams m_stParams;
  std::vector<std::function<void(CAppsFlyerManager*, bool)>> m_oInitCallbacks;  // waiting for the start
  std::unique_ptr<CLocalEventStore> m_oStore;
};
