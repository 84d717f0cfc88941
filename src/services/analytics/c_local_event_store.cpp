#include "services/analytics/c_local_event_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/engine.h"
#include "services/native/service_log.h"

namespace {

constexpr const char* kLogSource = "EventStore";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events ("
    "time TEXT NOT NULL, service TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL)";
constexpr const char* kInsert = "INSERT INTO events (time, service, name, params) VALUES (?1, ?2, ?3, ?4)";

// Several connections of one process write here (one per manager) and a tester may read the
// file meanwhile: writers wait a little for each other instead of failing.
constexpr int kBusyTimeoutMs = 2000;

std::string NowText() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

bool Exec(sqlite3* a_oDb, const char* a_oSql, std::string& a_oError) {
  char* message = nullptr;
  if (sqlite3_exec(a_oDb, a_oSql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  a_oError = message ? message : sqlite3_errmsg(a_oDb);
  sqlite3_free(message);
  return false;
}

void Bind(sqlite3_stmt* a_oStatement, int a_nIndex, std::string_view a_oText) {
  sqlite3_bind_text(a_oStatement, a_nIndex, a_oText.data(), static_cast<int>(a_oText.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::string CLocalEventStore::DefaultPath() {
  return qe::Engine::get().device().persistentDataPath() + "/" + kFileName;
}

std::unique_ptr<CLocalEventStore> CLocalEventStore::Open(const std::string& a_oPath, std::string& a_oError) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(a_oPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    a_oError = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Write-ahead logging: a commit per event stays cheap, and readers never block the game.
  std::string ignored;
  Exec(db, "PRAGMA journal_mode=WAL", ignored);
  Exec(db, "PRAGMA synchronous=NORMAL", ignored);
  sqlite3_stmt* insert = nullptr;
  if (!Exec(db, kSchema, a_oError) || sqlite3_prepare_v2(db, kInsert, -1, &insert, nullptr) != SQLITE_OK) {
    if (a_oError.empty()) a_oError = sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
  }
  return std::unique_ptr<CLocalEventStore>(new CLocalEventStore(db, insert));
}

CLocalEventStore::~CLocalEventStore() {
  sqlite3_finalize(m_oInsert);
  sqlite3_close(m_oDb);
}

std::string CLocalEventStore::ParamsJson(const LogParams& a_oParams) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : a_oParams) object[key] = value;
  // Text that is not UTF-8 is written with replacement characters rather than refused.
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool CLocalEventStore::Write(std::string_view a_oService, std::string_view a_oName, const LogParams& a_oParams) {
  return WriteJson(a_oService, a_oName, ParamsJson(a_oParams));
}

bool CLocalEventStore::WriteJson(std::string_view a_oService, std::string_view a_oName,
                                 const std::string& a_oParamsJson) {
  const std::string time = NowText();
  Bind(m_oInsert, 1, time);
  Bind(m_oInsert, 2, a_oService);
  Bind(m_oInsert, 3, a_oName);
  Bind(m_oInsert, 4, a_oParamsJson);
  const int result = sqlite3_step(m_oInsert);
  sqlite3_reset(m_oInsert);
  sqlite3_clear_bindings(m_oInsert);
  if (result == SQLITE_DONE) return true;
  if (!m_bIsFailureLogged) {
    m_bIsFailureLogged = true;
    CServiceLog::Error(kLogSource, fmt::format("could not write an event: {}", sqlite3_errmsg(m_oDb)));
  }
  return false;
}
