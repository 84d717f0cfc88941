// Analytics, attribution and social event logging: initialisation, the identifying parameters
// every event carries, the fan-out of MFunc::SendLog and the rows of the local event store.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "services/analytics/c_apps_flyer_manager.h"
#include "services/analytics/c_facebook_manager.h"
#include "services/analytics/c_firebase_manager.h"
#include "services/analytics/c_local_event_store.h"
#include "services/analytics/m_func.h"
#include "services_fixture.h"

namespace {

// This must satisfy CAppsFlyerManager::IsWellFormedDevKey, which
// TheDeveloperKeyIsNeverLoggedOrStored asserts. That test also searches the logs and files for
// this exact text.
constexpr const char* kDevKey = "Qz7KpL2mXv9RtB4nWc6YhD";  // 22 letters and digits, made up

// One row of the events table. The parameters are parsed into ordered_json because tests compare
// key order through Keys() and dump(), and plain nlohmann::json would sort the keys.
struct Row {
  std::string time, service, name;
  nlohmann::ordered_json params;
};

struct AnalyticsTest : ServicesTest {
  // Reads the store through its own connection on each call, so it sees only what has been
  // committed to the file. A database that cannot be opened, or has no events table, gives an
  // empty list, so a test that needs rows must check the size before indexing.
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    // Read-only without the create flag: looking at the store must not bring a database file into
    // being.
    if (sqlite3_open_v2(DataPath("Events.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* q = nullptr;
      // The rowid order stands for the order of writing, which the tests on service order and
      // queued events rely on.
      sqlite3_prepare_v2(db, "SELECT time, service, name, params FROM events ORDER BY rowid", -1, &q, nullptr);
      // A failed prepare leaves q null, and the check then skips the loop.
      while (q && sqlite3_step(q) == SQLITE_ROW) {
        auto text = [&](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, i))); };
        // SQLite's text pointer is good only until the next step, so each column is copied into a
        // string. Parsing runs with exceptions off: malformed JSON becomes a discarded value that
        // a test can check with is_discarded().
        rows.push_back({text(0), text(1), text(2), nlohmann::ordered_json::parse(text(3), nullptr, false)});
      }
      // The statement has to be finalised before the close, because sqlite3_close refuses a
      // connection that still has open statements. Both calls accept null, so the failure paths
      // can share them.
      sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return rows;
  }
  std::vector<Row> RowsNamed(const std::string& a_oName) {
    std::vector<Row> out;
    for (Row& r : Rows())
      if (r.name == a_oName) out.push_back(std::move(r));
    return out;
  }
  std::vector<std::string> Keys(const nlohmann::ordered_json& a_oParams) {
    std::vector<std::string> keys;
    for (const auto& item : a_oParams.items()) keys.push_back(item.key());
    return keys;
  }

  // Every service started, as the set-up chain does.
  void InitAll() {
    // The callbacks write to these locals by reference, so InitAll runs frames until all three
    // have answered true. A failed ASSERT here returns from InitAll only; the calling test goes
    // on.
    bool social = false, analytics = false, attribution = false;
    CFacebookManager::Create()->Init([&](CFacebookManager*, bool ok) { social = ok; });
    CFirebaseManager::Create()->Init({}, [&](CFirebaseManager*, bool ok) { analytics = ok; });
    CAppsFlyerManager::Create()->Init({"", kDevKey}, {[&](CAppsFlyerManager*, bool ok) { attribution = ok; }});
    ASSERT_TRUE(FramesUntil([&] { return social && analytics && attribution; }));
  }
  void Identify(std::string a_oDeviceID) {
    // The provider is a function that outlives this call, so the device ID is captured by value.
    CAnalyticsIdentity::SetProvider([a_oDeviceID] {
      STAnalyticsIdentity id;
      id.m_oDeviceID = a_oDeviceID;
      id.m_oPlatformName = "Android";
      id.m_oUserType = "NEW";
      // 2026-01-02 03:04:05 UTC
      id.m_oUTCInstallTime = std::chrono::system_clock::time_point(std::chrono::seconds(1767323045));
      return id;
    });
  }
};

// Creating a manager is not enough to log: an event sent before Init is dropped and does not
// appear later. This differs from an event sent after Init has been called but before it finishes,
// which is kept.
TEST_F(AnalyticsTest, EventsBeforeInitialisationReachNoService) {
  CFacebookManager::Create();
  CFirebaseManager::Create();
  CAppsFlyerManager::Create();
  MFunc::SendLog("i_scene_play", {{"option1", "1-1"}});
  InitAll();
  EXPECT_TRUE(RowsNamed("i_scene_play").empty());
  MFunc::SendLog("i_scene_play", {{"option1", "1-2"}});
  const std::vector<Row> rows = RowsNamed("i_scene_play");
  // One SendLog call gives one row per running service, so three rows here.
  ASSERT_EQ(rows.size(), 3u);
  // The social SDK first, then analytics, then attribution.
  EXPECT_EQ(rows[0].service, "social");
  EXPECT_EQ(rows[1].service, "analytics");
  EXPECT_EQ(rows[2].service, "attribution");
  // The value 1-2 shows that the rows come from the second call and not from a late delivery of
  // the first.
  for (const Row& r : rows) EXPECT_EQ(r.params["option1"], "1-2");
}

// The start-up sends its first events (the country's properties, the app launch) while the SDKs
// are still starting: they are kept and sent in order once each SDK runs.
TEST_F(AnalyticsTest, EventsSentWhileStartingAreSentOnceTheServiceRuns) {
  Identify("DEV-2");
  CFirebaseManager* analytics = CFirebaseManager::Create();
  CFacebookManager* social = CFacebookManager::Create();
  // Null callbacks are accepted, so completion is watched through IsInit() below.
  analytics->Init({}, nullptr);
  social->Init(nullptr);
  analytics->SetAnalyticsUserID("DEV-2");
  analytics->SendLog("AppLaunch", LogParams{{"UserInfo", "DEV-2"}});
  social->SendLog("AppLaunch", {});
  // No frame has run yet, so nothing may have reached the file.
  EXPECT_TRUE(RowsNamed("AppLaunch").empty());
  ASSERT_TRUE(FramesUntil([&] { return analytics->IsInit() && social->IsInit(); }));
  const std::vector<Row> launches = RowsNamed("AppLaunch");
  ASSERT_EQ(launches.size(), 2u);
  std::vector<std::string> services{launches[0].service, launches[1].service};
  // The two SDKs may finish starting in either order. Sorting the names keeps the test from
  // depending on which one wrote first.
  std::sort(services.begin(), services.end());
  EXPECT_EQ(services, (std::vector<std::string>{"analytics", "social"}));
  // A user ID set during the start is kept in the same way as an event, and is written exactly
  // once.
  const std::vector<Row> ids = RowsNamed("$user_id");
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0].params["id"], "DEV-2");
}

// A run that ends while the SDKs are still starting keeps what was sent: it is written as the
// managers go.
TEST_F(AnalyticsTest, EventsKeptWhileStartingAreWrittenWhenTheAppCloses) {
  Identify("DEV-3");
  CFirebaseManager* analytics = CFirebaseManager::Create();
  CFacebookManager* social = CFacebookManager::Create();
  analytics->Init({}, nullptr);
  social->Init(nullptr);
  analytics->SendLog("AppLaunch", LogParams{{"UserInfo", "DEV-3"}});
  social->SendLog("AppLaunch", {});
  // destroy() only marks the objects and flushDestroyed() carries it out without a frame. The rows
  // can therefore come only from the managers' own teardown, not from a start that completed.
  engine.destroy(analytics->gameObject());
  engine.destroy(social->gameObject());
  engine.flushDestroyed();  // no frame ran: neither SDK finished starting
  EXPECT_EQ(RowsNamed("AppLaunch").size(), 2u);
}

TEST_F(AnalyticsTest, EveryEventCarriesTheIdentifyingParameters) {
  Identify("DEV-1");
  InitAll();
  // The blank option3 is deliberate: a parameter holding just a space must still keep its key and
  // its place.
  MFunc::SendLog("c_item_get",
                 {{"option1", "02.PlayScene"}, {"option2", "1-3"}, {"option3", " "}, {"option4", "coin_40"}});
  const std::vector<Row> rows = RowsNamed("c_item_get");
  ASSERT_EQ(rows.size(), 3u);
  // The caller's parameters come first in their given order, then the identifying ones. Analytics
  // and attribution get all five of these, while the social service gets DeviceID alone.
  const std::vector<std::string> full = {"option1",  "option2",  "option3", "option4",    "DeviceID",
                                         "Platform", "UserType", "LogTime", "InstallTime"};
  EXPECT_EQ(Keys(rows[0].params),
            (std::vector<std::string>{"option1", "option2", "option3", "option4", "DeviceID"}));  // social
  for (int i : {1, 2}) {
    const auto& p = rows[i].params;
    EXPECT_EQ(Keys(p), full) << rows[i].service;
    EXPECT_EQ(p["DeviceID"], "DEV-1");
    EXPECT_EQ(p["Platform"], "Android");
    EXPECT_EQ(p["UserType"], "NEW");
    // The install time is formatted in UTC: 1767323045 seconds after the epoch becomes 20260102
    // 03:04:05. LogTime is the moment of sending, so only its shape can be checked.
    EXPECT_EQ(p["InstallTime"], "20260102 03:04:05");
    EXPECT_TRUE(std::regex_match(p["LogTime"].get<std::string>(), std::regex(R"(\d{8} \d\d:\d\d:\d\d)")));
    EXPECT_EQ(p["option4"], "coin_40");
  }
  EXPECT_EQ(rows[0].params["DeviceID"], "DEV-1");
  // The row's own time column has another format from LogTime: ISO 8601 with milliseconds and a
  // closing Z.
  EXPECT_TRUE(std::regex_match(rows[0].time, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)"))) << rows[0].time;
}

TEST_F(AnalyticsTest, TheCallersDeviceIDIsKeptAndAnUnknownOneIsSentEmpty) {
  CAnalyticsIdentity::SetProvider(nullptr);  // the device has not reported anything yet
  InitAll();
  MFunc::SendLog("user", {{"option1", "A"}});
  MFunc::SendLog("user", {{"DeviceID", "mine"}, {"option1", "A"}});
  const std::vector<Row> rows = RowsNamed("user");
  // Two calls times three services: rows 0 to 2 belong to the first call, rows 3 to 5 to the one
  // that names its own DeviceID.
  ASSERT_EQ(rows.size(), 6u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i].params["DeviceID"], "") << rows[i].service;
  for (int i = 3; i < 6; ++i) {
    EXPECT_EQ(rows[i].params["DeviceID"], "mine") << rows[i].service;
    // The caller put DeviceID ahead of option1, and it stays at index 0. Adding the identity fills
    // in a missing key but does not overwrite or reorder one that is there.
    EXPECT_EQ(Keys(rows[i].params)[0], "DeviceID");  // not moved, not repeated
  }
  EXPECT_EQ(rows[1].params["InstallTime"], "");
}

TEST_F(AnalyticsTest, OffAPhoneOnlyTheAttributionServiceStarts) {
  // Set before the Init calls, because the social and analytics managers refuse to start on this
  // platform and answer false inside Init itself.
  CServiceSettings::Get().m_ePlatform = EServicePlatform::DESKTOP;
  std::vector<bool> answers;
  CFacebookManager::Create()->Init([&](CFacebookManager*, bool ok) { answers.push_back(ok); });
  CFirebaseManager::Create()->Init({}, [&](CFirebaseManager*, bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));  // at once
  CAppsFlyerManager::Create()->Init({"", kDevKey}, {});
  Frames(2);
  EXPECT_TRUE(CAppsFlyerManager::Instance()->IsInit());
  MFunc::SendLog("user", {{"option1", "A"}});
  const std::vector<Row> rows = RowsNamed("user");
  // SendLog passes over the two services that did not start, leaving a single row where a phone
  // would have three.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].service, "attribution");
}

TEST_F(AnalyticsTest, ServicesInitialiseThroughTheFrameLoop) {
  CFirebaseManager* analytics = CFirebaseManager::Create();
  int done = 0;
  auto onAnalytics = [&](CFirebaseManager* sender, bool ok) {
    EXPECT_EQ(sender, analytics);
    EXPECT_TRUE(ok);
    ++done;
  };
  analytics->Init({}, onAnalytics);
  analytics->Init({}, onAnalytics);   // asked again while the first check runs: answered with it
  EXPECT_FALSE(analytics->IsInit());  // the dependency check answers later
  // Both Init calls share one dependency check, but each callback is answered, so the count must
  // reach two.
  ASSERT_TRUE(FramesUntil([&] { return done == 2; }));
  EXPECT_TRUE(analytics->IsInit());

  CAppsFlyerManager* attribution = CAppsFlyerManager::Create();
  int answers = 0;
  // Adding the bool counts successful answers only; a callback that reported false would leave the
  // total short.
  attribution->Init({"", kDevKey}, {[&](CAppsFlyerManager*, bool ok) { answers += ok; }});
  attribution->Init({"", kDevKey}, {[&](CAppsFlyerManager*, bool ok) { answers += ok; }});
  EXPECT_EQ(answers, 0);
  Frames(2);  // queued on the next frame, run in its late phase
  EXPECT_EQ(answers, 2);
  attribution->Init({"", kDevKey}, {[&](CAppsFlyerManager*, bool ok) { answers += ok; }});
  EXPECT_EQ(answers, 3);  // already started: at once

  // The social SDK logs its own activation.
  bool social = false;
  CFacebookManager::Create()->Init([&](CFacebookManager*, bool ok) { social = ok; });
  ASSERT_TRUE(FramesUntil([&] { return social; }));
  // Exactly one activation row: it is written by the start itself, without a SendLog call from the
  // test.
  EXPECT_EQ(RowsNamed(CFacebookManager::kActivateAppEvent).size(), 1u);
}

TEST_F(AnalyticsTest, AnUnwritableStoreLeavesAnalyticsUninitialisedAndTheOthersGoOn) {
  // The database's name is taken by a folder.
  std::filesystem::create_directories(DataPath("Events.db"));
  // init begins as true so that the false expected below can only have come from the callback.
  bool answered = false, init = true;
  CFirebaseManager::Create()->Init({}, [&](CFirebaseManager*, bool ok) {
    answered = true;
    init = ok;
  });
  ASSERT_TRUE(FramesUntil([&] { return answered; }));
  EXPECT_FALSE(init);
  EXPECT_FALSE(CFirebaseManager::Instance()->IsInit());
  MFunc::SendLog("user", {{"option1", "A"}});  // nothing to write to, nothing breaks
  CFirebaseManager::Instance()->SetAnalyticsUserID("x");
}

TEST_F(AnalyticsTest, ADamagedEventStoreIsSetAsideAndANewOneStarted) {
  for (int round = 1; round <= 2; ++round) {
    // The round number makes the two contents differ, so the comparison below shows which damaged
    // file ended up under which name. The padding makes the file far longer than SQLite's 100-byte
    // header.
    const std::string junk = "not a database, round " + std::to_string(round) + std::string(4096, '#');
    // The temporary stream closes at the end of this statement, so the junk is fully on disk
    // before Open reads it.
    std::ofstream(DataPath("Events.db"), std::ios::binary | std::ios::trunc) << junk;
    logLines.clear();
    std::string error;
    auto store = CLocalEventStore::Open(DataPath("Events.db"), error);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(store->Write("analytics", "after_damage", {{"round", std::to_string(round)}}));
    store.reset();
    // One row in the second round too: the first round's database was overwritten with junk, and
    // the new one starts empty.
    ASSERT_EQ(RowsNamed("after_damage").size(), 1u);
    // A second damaged file gets a numbered name, so the one set aside earlier is not overwritten.
    const std::string aside = DataPath(round == 1 ? "Events.db.damaged" : "Events.db.damaged2");
    std::ifstream in(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk) << aside;
    bool reported = false;
    for (const std::string& line : logLines) reported |= line.find("damaged") != std::string::npos;
    EXPECT_TRUE(reported);
  }
}

// A database or journal name linked out of the data folder is never written through: the link
// is kept aside and a real database started, and the store works in a data folder that itself
// lies behind a link.
TEST_F(AnalyticsTest, TheEventStoreIsNeverReachedThroughALink) {
  const std::filesystem::path outside = DataPath("../" + ProcessOwnName("elsewhere"));
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "theirs.db") << "someone else's";
  // SQLite opens the -wal and -journal files next to the database by name, so a link at either of
  // them could lead writes outside just as one at the main name could.
  for (const char* name : {"Events.db", "Events.db-wal", "Events.db-journal"}) {
    SCOPED_TRACE(name);
    std::filesystem::remove(DataPath("Events.db"));
    // Clears what the previous round left, including its .link file, by matching the prefix
    // Events.db. Removing a symbolic link deletes the link and leaves its target alone.
    for (const auto& e : std::filesystem::directory_iterator(DataPath(".")))
      if (e.path().filename().string().rfind("Events.db", 0) == 0) std::filesystem::remove(e.path());
    std::filesystem::create_symlink(outside / "theirs.db", DataPath(name));
    logLines.clear();
    std::string error;
    auto store = CLocalEventStore::Open(DataPath("Events.db"), error);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(store->Write("analytics", "inside", {}));
    store.reset();
    EXPECT_EQ(RowsNamed("inside").size(), 1u);
    // The suffix goes after the full name, so Events.db-wal is kept as Events.db-wal.link and is
    // still a link.
    EXPECT_TRUE(std::filesystem::is_symlink(DataPath(std::string(name) + ".link")));
    std::ifstream in(outside / "theirs.db", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone else's");
    // Unchanged contents are not enough: SQLite could also have created side files next to the
    // link's target, so the folder must still hold that single file.
    std::vector<std::string> outsideNow;
    for (const auto& e : std::filesystem::directory_iterator(outside)) outsideNow.push_back(e.path().filename());
    EXPECT_EQ(outsideNow, std::vector<std::string>{"theirs.db"});
    bool reported = false;
    for (const std::string& line : logLines) reported |= line.find("is a symbolic link to") != std::string::npos;
    EXPECT_TRUE(reported);
  }
  const std::filesystem::path linkedFolder = DataPath("../" + ProcessOwnName("data-link"));
  std::filesystem::create_directory_symlink(DataPath("."), linkedFolder);
  std::string error;
  auto store = CLocalEventStore::Open((linkedFolder / "Behind.db").string(), error);
  ASSERT_TRUE(store) << error;
  EXPECT_TRUE(store->Write("analytics", "behind", {}));
  store.reset();
  // The path given to Open went through the link, yet the file must appear in the real data
  // folder.
  EXPECT_TRUE(std::filesystem::is_regular_file(DataPath("Behind.db")));
  std::filesystem::remove(linkedFolder);
  std::filesystem::remove_all(outside);
}

TEST_F(AnalyticsTest, EventsThatCannotBeWrittenStayQueuedAndAreWrittenLater) {
  std::string error;
  auto store = CLocalEventStore::Open(DataPath("Events.db"), error);
  ASSERT_TRUE(store) << error;
  // Another writer holds the database (a tester's long transaction): the write times out.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DataPath("Events.db").c_str(), &other), SQLITE_OK);
  // An exclusive transaction keeps other connections from writing until it ends, so the next Write
  // cannot succeed.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // False means not written yet, not lost: the event is counted in PendingCount() until a later
  // write gets through.
  EXPECT_FALSE(store->Write("analytics", "first", {}));
  EXPECT_EQ(store->PendingCount(), 1u);
  bool reported = false;
  for (const std::string& line : logLines) reported |= line.find("stays queued") != std::string::npos;
  EXPECT_TRUE(reported);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // This write also empties the queue, and the older event goes first, so the rows read first,
  // second.
  EXPECT_TRUE(store->Write("analytics", "second", {}));
  EXPECT_EQ(store->PendingCount(), 0u);
  store.reset();
  std::vector<std::string> names;
  for (const Row& r : Rows()) names.push_back(r.name);
  EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AnalyticsTest, ListEventJoinsTheListAndTheDeviceID) {
  Identify("DEV-2");
  InitAll();
  // The list overload folds everything into one parameter: 1-1 and 1-2 are joined with commas and
  // DEV-2 is added at the end. The usual identifying keys are not attached.
  CFirebaseManager::Instance()->SendLog("stage_path", "path", {"1-1", "1-2"});
  const std::vector<Row> rows = RowsNamed("stage_path");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].params.dump(), R"({"path":"1-1,1-2,DEV-2"})");
}

TEST_F(AnalyticsTest, UserIDsAndPropertiesAreStoredAsSettings) {
  Identify("DEV-3");
  InitAll();
  CFirebaseManager::Instance()->SetAnalyticsUserID("DEV-3");
  CFirebaseManager::Instance()->SetAnalyticsDatas({{"CountryCode", "KR"}});
  CFirebaseManager::Instance()->SetCrashUserID("DEV-3");
  CFirebaseManager::Instance()->SetCrashDatas({{"CountryCode", "KR"}});
  CAppsFlyerManager::Instance()->SetAnalyticsUserID("DEV-3");
  CFacebookManager::Instance()->SendLog("AppLaunch", {});
  CFacebookManager::Instance()->Logout(nullptr);
  std::vector<std::string> seen;
  for (const Row& r : Rows()) seen.push_back(r.service + " " + r.name + " " + r.params.dump());
  // Compares the whole table in call order. The first row comes from InitAll, and settings are
  // told apart from events by names that begin with a dollar sign. Settings carry just their own
  // values, while AppLaunch gains the DeviceID.
  const std::vector<std::string> expected = {
      "social fb_mobile_activate_app {}",
      "analytics $user_id {\"id\":\"DEV-3\"}",
      "analytics $user_properties {\"CountryCode\":\"KR\"}",
      "crash-report $user_id {\"id\":\"DEV-3\"}",
      "crash-report $custom_keys {\"CountryCode\":\"KR\"}",
      "attribution $customer_user_id {\"id\":\"DEV-3\"}",
      "social AppLaunch {\"DeviceID\":\"DEV-3\"}",
      "social $logout {}",
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(AnalyticsTest, EventTextIsStoredAsGivenNeverAsSql) {
  InitAll();
  const std::string hostile = "x'); DROP TABLE events; --";
  // The second value mixes quotes, a backslash and a byte that is not valid UTF-8, which
  // nlohmann's dump() rejects by default. The space after \xff ends the escape; without it the b
  // of bad would be read as another hex digit.
  MFunc::SendLog(hostile, {{"option1", hostile}, {"option2", "\"quoted\" \\ and \xff bad bytes"}});
  const std::vector<Row> rows = RowsNamed(hostile);
  // If the name had run as SQL, the table would be gone and Rows() would return nothing.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].params["option1"], hostile);
  EXPECT_FALSE(rows[1].params.is_discarded());
}

TEST_F(AnalyticsTest, TheDeveloperKeyIsNeverLoggedOrStored) {
  InitAll();
  CAppsFlyerManager::Instance()->SetAnalyticsUserID("DEV-4");
  MFunc::SendLog("AppLaunch", {});
  for (const std::string& line : logLines) EXPECT_EQ(line.find(kDevKey), std::string::npos) << line;
  // In write-ahead mode, committed rows can stay in the -wal file until a checkpoint, so both
  // files are searched. One that does not exist reads as no bytes.
  for (const char* file : {"Events.db", "Events.db-wal"}) {
    std::ifstream in(DataPath(file), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(kDevKey), std::string::npos) << file;
  }
  EXPECT_TRUE(CAppsFlyerManager::IsWellFormedDevKey(kDevKey));
  EXPECT_FALSE(CAppsFlyerManager::IsWellFormedDevKey("short"));
  // The same length as kDevKey with the last letter changed to an exclamation mark, so the
  // character check alone must reject it.
  EXPECT_FALSE(CAppsFlyerManager::IsWellFormedDevKey("Qz7KpL2mXv9RtB4nWc6Yh!"));
}

TEST_F(AnalyticsTest, SocialValueToSumIsStoredWithTheEvent) {
  InitAll();
  CFacebookManager::Instance()->SendLog("purchase", {{"option1", "coins"}}, 1.5);
  const std::vector<Row> rows = RowsNamed("purchase");
  ASSERT_EQ(rows.size(), 1u);
  // The sum is stored as a JSON number, not as text, and comes after the caller's parameters and
  // the DeviceID.
  EXPECT_EQ(rows[0].params.dump(), R"({"option1":"coins","DeviceID":"","_valueToSum":1.5})");
}

TEST_F(AnalyticsTest, SocialScreensHoldTheActivityIndicator) {
  std::vector<bool> indicator;
  // Installed before InitAll so that a call made during the start would be recorded too; the exact
  // list below shows there is none.
  CFacebookManager::ActivityIndicatorHandler() = [&](bool on) { indicator.push_back(on); };
  InitAll();
  // The handler gets the opposite of the view state: false, the game view hidden, turns the
  // indicator on, and true turns it off.
  CFacebookManager::Instance()->OnViewStateChanged(false);
  Frames(1);
  CFacebookManager::Instance()->OnViewStateChanged(true);
  Frames(1);
  EXPECT_EQ(indicator, (std::vector<bool>{true, false}));
}

}  // namespace
