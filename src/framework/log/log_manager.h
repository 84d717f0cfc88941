#pragma once
// Keeps every error, failed assertion and exception of the log channel in a file on the device,
// so that problems players meet can be collected. Warnings and plain messages never touch the
// file. The file keeps growing across runs up to a fixed number of characters, then loses its
// oldest text.
//
// TODO(integration): derives from CSingleton<CLogManager>; its creation calls Setup() with the
// writable folder's log path and its destruction (not at application quit) unregisters.
// Instance() below stands in for the singleton until then.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/storage/date_time.h"
#include "framework/tables/k_define.h"
#include "platform/core/engine_log.h"

class CLogManager {
 public:
  CLogManager();
  virtual ~CLogManager();
  CLogManager(const CLogManager&) = delete;
  CLogManager& operator=(const CLogManager&) = delete;
  static CLogManager& Instance();

  // Registers with the log channel (once, however often it is called) and takes over the text
  // of an existing log file. a_nMaxLength is in characters (Unicode code points).
  void Setup(std::string a_oFilepath, int64_t a_nMaxLength = KDefine::U_MAX_LENGTH_LOG);
  void Unregister();

  // The handler of the log channel.
  void OnReceiveLog(std::string_view a_oCondition, std::string_view a_oStackTrace, ELogType a_eType);

  // One record of the file, {0} being the time in the invariant general form
  // "MM/dd/yyyy HH:mm:ss". A stack trace without a final line break gets one.
  static std::string MakeLogRecord(const STDateTime& a_stTime, ELogType a_eType, std::string_view a_oCondition,
                                   std::string_view a_oStackTrace);

  const std::string& Text() const { return m_oStringBuilder; }
  const std::string& Filepath() const { return m_oFilepath; }
  // False after a failed write; the text is written again with the next record.
  bool IsFileUpToDate() const { return m_bIsFileUpToDate; }
  // The clock of the records; tests set a fixed one.
  void SetClock(std::function<STDateTime()> a_oClock) { m_oClock = std::move(a_oClock); }

 private:
  void TrimToMaxLength();

  std::string m_oStringBuilder;
  std::string m_oFilepath;
  int64_t m_nMaxLength = KDefine::U_MAX_LENGTH_LOG;
  bool m_bIsFileUpToDate = true;
  std::function<STDateTime()> m_oClock;
};
