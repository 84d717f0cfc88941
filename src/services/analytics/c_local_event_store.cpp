#include "services/analytics/c_local_event_store.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/io/safe_file.h"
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

namespace {

bool IsDamage(int a_nCode) { return a_nCode == SQLITE_NOTADB || a_nCode == SQLITE_CORRUPT; }

// Every connection of the process opens (and, when damaged, replaces) the file under this lock,
// so one connection never sets aside a database another has just started.
std::mutex& OpenMutex() {
  static std::mutex mutex;
  return mutex;
}

// The databases of this run already checked page by page: a check per start, not per connection.
std::set<std::string>& CheckedPaths() {
  static std::set<std::string> paths;
  return paths;
}

// The database's name in its folder's real path. SQLite's no-link rule holds for every element
// of the name, and the data folder itself may lie behind a link (where the player put it); in
// the folder the database is never reached through one.
std::string InRealFolder(const std::string& a_oPath) {
  const size_t slash = a_oPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : a_oPath.substr(0, slash == 0 ? 1 : slash);
  char* real = ::realpath(folder.c_str(), nullptr);
  if (!real) return a_oPath;
  std::string path = std::string(real) + "/" + a_oPath.substr(slash == std::string::npos ? 0 : slash + 1);
  ::free(real);
  return path;
}

// Opens the file and makes its table; the SQLite code of the failure, with the reason.
int Connect(const std::string& a_oPath, sqlite3*& a_oDb, sqlite3_stmt*& a_oInsert, std::string& a_oError) {
  a_oDb = nullptr;
  a_oInsert = nullptr;
  // Never through a link: a linked Events.db would take the events table wherever it points.
  if (sqlite3_open_v2(InRealFolder(a_oPath).c_str(), &a_oDb,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW,
                      nullptr) != SQLITE_OK) {
    a_oError = a_oDb ? sqlite3_errmsg(a_oDb) : "out of memory";
    const int code = a_oDb ? sqlite3_errcode(a_oDb) : SQLITE_NOMEM;
    sqlite3_close(a_oDb);
    a_oDb = nullptr;
    return code;
  }
  sqlite3_busy_timeout(a_oDb, kBusyTimeoutMs);
  // Write-ahead logging: a commit per event stays cheap, and readers never block the game.
  std::string ignored;
  Exec(a_oDb, "PRAGMA journal_mode=WAL", ignored);
  Exec(a_oDb, "PRAGMA synchronous=NORMAL", ignored);
  int code = SQLITE_OK;
  if (!Exec(a_oDb, kSchema, a_oError) || sqlite3_prepare_v2(a_oDb, kInsert, -1, &a_oInsert, nullptr) != SQLITE_OK) {
    code = sqlite3_errcode(a_oDb);
    if (a_oError.empty()) a_oError = sqlite3_errmsg(a_oDb);
  } else if (CheckedPaths().insert(a_oPath).second) {
    // A damaged page deep in the file would only show at some later write: look once.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(a_oDb, "PRAGMA quick_check(1)", -1, &check, nullptr) == SQLITE_OK) {
      const int step = sqlite3_step(check);
      const char* verdict = step == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
      if (step != SQLITE_ROW || !verdict || std::string_view(verdict) != "ok") {
        code = SQLITE_CORRUPT;
        a_oError = verdict ? verdict : sqlite3_errmsg(a_oDb);
      }
    }
    sqlite3_finalize(check);
  }
  if (code != SQLITE_OK) {
    sqlite3_finalize(a_oInsert);
    sqlite3_close(a_oDb);
    a_oInsert = nullptr;
    a_oDb = nullptr;
  }
  return code;
}

// Which file the path names now (device and inode), to tell when it has been replaced.
uint64_t FileIdentity(const std::string& a_oPath) {
  struct stat st {};
  if (::stat(a_oPath.c_str(), &st) != 0) return 0;
  return (static_cast<uint64_t>(st.st_dev) << 40) ^ static_cast<uint64_t>(st.st_ino);
}

// Moves a damaged database and its journal files out of the way, so that a new one can start.
void SetAsideDatabase(const std::string& a_oPath, const std::string& a_oWhy) {
  const auto aside = qe::io::setAside(a_oPath);
  // The journal belongs to the damaged file: kept beside it, never applied to the new one.
  for (const char* suffix : {"-wal", "-shm", "-journal"})
    if (qe::io::isFile(a_oPath + suffix)) qe::io::setAside(a_oPath + suffix);
  CServiceLog::Error(kLogSource, fmt::format("{} is damaged ({}); kept as {} and a new one started", a_oPath, a_oWhy,
                                             aside.value_or("(could not be moved)")));
}

// A database or journal name that is a symbolic link is moved aside (the link itself, never what
// it points to), so that a real database starts in its place.
void SetAsideLinks(const std::string& a_oPath) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::string path = a_oPath + suffix;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) continue;
    std::error_code ec;
    const std::string target = std::filesystem::read_symlink(path, ec).string();
    const auto aside = qe::io::setAside(path, "link");
    CServiceLog::Error(kLogSource, fmt::format("{} is a symbolic link to {}, which is never written through: {}", path,
                                               ec ? "(unreadable)" : target,
                                               aside ? "the link is kept as " + *aside + " and a new database started"
                                                     : "it cannot be moved aside, so no event is written"));
  }
}

}  // namespace

std::unique_ptr<CLocalEventStore> CLocalEventStore::Open(const std::string& a_oPath, std::string& a_oError) {
  std::lock_guard<std::mutex> lock(OpenMutex());
  SetAsideLinks(a_oPath);
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  int code = Connect(a_oPath, db, insert, a_oError);
  if (IsDamage(code)) {
    SetAsideDatabase(a_oPath, a_oError);
    a_oError.clear();
    code = Connect(a_oPath, db, insert, a_oError);
  }
  if (code != SQLITE_OK) return nullptr;
  auto store = std::unique_ptr<CLocalEventStore>(new CLocalEventStore(a_oPath, db, insert));
  store->m_nFileIdentity = FileIdentity(a_oPath);
  return store;
}

CLocalEventStore::~CLocalEventStore() {
  if (!Flush())
    CServiceLog::Error(kLogSource, fmt::format("{} events could not be written to {}", m_oPending.size(), m_oPath));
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
  m_oPending.push_back(STRow{NowText(), std::string(a_oService), std::string(a_oName), a_oParamsJson});
  return Flush();
}

bool CLocalEventStore::Flush() {
  bool reconnected = false;
  while (!m_oPending.empty()) {
    if (!m_oDb) {
      if (reconnected) return false;
      reconnected = true;
      if (!Reopen(false) || !m_oDb) return false;
    }
    const STRow& row = m_oPending.front();
    Bind(m_oInsert, 1, row.m_oTime);
    Bind(m_oInsert, 2, row.m_oService);
    Bind(m_oInsert, 3, row.m_oName);
    Bind(m_oInsert, 4, row.m_oParamsJson);
    const int result = sqlite3_step(m_oInsert);
    sqlite3_reset(m_oInsert);
    sqlite3_clear_bindings(m_oInsert);
    if (result == SQLITE_DONE) {
      m_oPending.pop_front();
      m_bIsFailureLogged = false;
      continue;
    }
    const int code = sqlite3_extended_errcode(m_oDb) & 0xFF;
    if (!m_bIsFailureLogged) {
      m_bIsFailureLogged = true;
      CServiceLog::Error(kLogSource,
                         fmt::format("could not write an event, it stays queued: {}", sqlite3_errmsg(m_oDb)));
    }
    // Once per flush: a damaged database is replaced, and a connection to a file another
    // connection has replaced moves to the new one.
    if (reconnected) return false;
    reconnected = true;
    if (!Reopen(IsDamage(code)) || !m_oDb) return false;
  }
  return true;
}

bool CLocalEventStore::Reopen(bool a_bIsDamaged) {
  std::lock_guard<std::mutex> lock(OpenMutex());
  const bool replacedMeanwhile = m_oDb && FileIdentity(m_oPath) != m_nFileIdentity;
  if (m_oDb && !replacedMeanwhile && !a_bIsDamaged) return false;  // a plain failure: the same file later
  sqlite3_finalize(m_oInsert);
  sqlite3_close(m_oDb);
  m_oInsert = nullptr;
  m_oDb = nullptr;
  std::string error = "a write found it damaged";
  int code = SQLITE_CORRUPT;
  SetAsideLinks(m_oPath);
  if (replacedMeanwhile || !a_bIsDamaged) {
    error.clear();
    code = Connect(m_oPath, m_oDb, m_oInsert, error);
  }
  if (IsDamage(code)) {
    SetAsideDatabase(m_oPath, error);
    error.clear();
    Connect(m_oPath, m_oDb, m_oInsert, error);
  }
  if (m_oDb) m_nFileIdentity = FileIdentity(m_oPath);
  return true;
}
