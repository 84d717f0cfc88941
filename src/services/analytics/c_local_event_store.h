#pragma once
// Where the analytics, attribution and social stand-ins put every event they would send: one
// SQLite database in the writable data folder, Events.db, with the table
//   events(time TEXT, service TEXT, name TEXT, params TEXT)
// time: UTC, "2026-12-23T04:35:31.123Z"; service: "analytics", "crash-report", "attribution" or
// "social"; params: the event's parameters as a JSON object, in their order. Names that begin
// with "$" are not events but settings of the service (a user id, user properties, a log-out);
// no service accepts "$" in an event name, so they never clash. Read it with
//   sqlite3 Events.db "select * from events"
// One store is one connection; each manager keeps its own, on the main thread.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "services/analytics/log_params.h"

struct sqlite3;
struct sqlite3_stmt;

class CLocalEventStore {
 public:
  static constexpr const char* kFileName = "Events.db";

  // Events.db in the engine's persistent data folder (main thread).
  static std::string DefaultPath();
  // Opens or creates the database and its table; null, with the reason in a_oError, when it
  // cannot. A file that is not a sound database is set aside ("Events.db.damaged", never over
  // an earlier one), logged, and a new database is started in its place. Safe on any thread.
  static std::unique_ptr<CLocalEventStore> Open(const std::string& a_oPath, std::string& a_oError);

  ~CLocalEventStore();
  CLocalEventStore(const CLocalEventStore&) = delete;
  CLocalEventStore& operator=(const CLocalEventStore&) = delete;

  // One row, stamped now. False when the write failed: the event then stays queued and is
  // written before the next one (or when the store closes); the failure is logged with its
  // reason once per run of failures. A database damaged meanwhile is set aside and started anew.
  bool Write(std::string_view a_oService, std::string_view a_oName, const LogParams& a_oParams);
  // The same with the parameters already as JSON object text.
  bool WriteJson(std::string_view a_oService, std::string_view a_oName, const std::string& a_oParamsJson);

  static std::string ParamsJson(const LogParams& a_oParams);

  // Events written to no database yet.
  size_t PendingCount() const { return m_oPending.size(); }

 private:
  struct STRow {
    std::string m_oTime, m_oService, m_oName, m_oParamsJson;
  };
  CLocalEventStore(std::string a_oPath, sqlite3* a_oDb, sqlite3_stmt* a_oInsert)
      : m_oPath(std::move(a_oPath)), m_oDb(a_oDb), m_oInsert(a_oInsert) {}
  // Writes the queued rows in order; false at the first that fails.
  bool Flush();
  // After a failed write: a damaged database is set aside and a new one started; a file that
  // another connection replaced meanwhile is connected to anew; otherwise nothing changes.
  // True when the connection was made anew.
  bool Reopen(bool a_bIsDamaged);

  std::string m_oPath;
  sqlite3* m_oDb;
  sqlite3_stmt* m_oInsert;
  uint64_t m_nFileIdentity = 0;
  std::deque<STRow> m_oPending;
  bool m_bIsFailureLogged = false;
};
