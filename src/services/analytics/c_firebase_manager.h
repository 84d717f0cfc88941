#pragma once
// The analytics and crash-reporting service. Backend: the local event store (Events.db), written
// as service "analytics" for events and user properties and "crash-report" for the crash
// reporter's user id and keys. Its "dependency check" is opening that store, on the SDK's thread;
// until it has succeeded every call does nothing. Off a phone it never initialises.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/c_singleton.h"
#include "services/analytics/log_params.h"

class CLocalEventStore;
class CSdkWorker;

class CFirebaseManager : public CSingleton<CFirebaseManager> {
 public:
  using InitCallback = std::function<void(CFirebaseManager* a_oSender, bool a_bIsInit)>;
  static constexpr const char* kInitCallbackKey = "FirebaseMInitCallback";
  static constexpr const char* kService = "analytics";
  static constexpr const char* kCrashService = "crash-report";

  CFirebaseManager();
  ~CFirebaseManager() override;

  // The configuration is the SDK's own (the set-up scene passes none).
  void Init(const std::map<std::string, std::string>& a_oConfigDataList, InitCallback a_oCallback);
  bool IsInit() const { return m_bIsInit; }

  void SetAnalyticsUserID(const std::string& a_oID);
  void SetAnalyticsDatas(const std::map<std::string, std::string>& a_oDatas);  // user properties
  void SetCrashUserID(const std::string& a_oID);
  void SetCrashDatas(const std::map<std::string, std::string>& a_oDatas);  // crash report keys

  // One parameter a_oParameter holding the list and the device id, joined with ",".
  void SendLog(const std::string& a_oName, const std::string& a_oParameter, std::vector<std::string> a_oList);
  // The parameters as given, then the identifying ones the caller did not set.
  void SendLog(const std::string& a_oName, LogParams a_oParams);

 private:
  bool Write(const char* a_oService, const std::string& a_oName, const LogParams& a_oParams);

  bool m_bIsInit = false;
  bool m_bIsChecking = false;
  struct STPendingWrite {
    const char* m_pService;
    std::string m_oName;
    LogParams m_oParams;
  };
  std::vector<STPendingWrite> m_oPendingWrites;  // sent while the check ran
  std::vector<InitCallback> m_oInitCallbacks;    // waiting for the check
  std::unique_ptr<CLocalEventStore> m_oStore;
  std::unique_ptr<CSdkWorker> m_oSdkThread;  // the SDK's thread; joined when the manager goes
};
