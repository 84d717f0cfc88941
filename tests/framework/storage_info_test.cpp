/*
 * Tests how the app and user records are kept on disk: as a MessagePack array, coded in Base64,
 * with a last good copy beside it in a ".bak" file. The InfoFiles fixture gives each test a folder
 * of its own and collects the log, because a load reports through its result, the record in
 * memory, the file left on disk and the logged lines. A load goes from the main file to the good
 * copy and then to a new record that takes over what can still be read. The later tests check
 * update decisions and the codec without files.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/storage/app_info_storage.h"
#include "framework/storage/base64.h"
#include "framework/storage/file_io.h"
#include "framework/storage/info_codec.h"
#include "framework/storage/update_check.h"
#include "framework/storage/user_info_storage.h"
#include "framework/tables/writable_paths.h"
#include "platform/core/engine_log.h"
#include "platform/io/safe_file.h"
#include "support/temp_dir.h"

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

// The two times lie far apart, so a kept install time can't be mistaken for one renewed at kLater.
const STDateTime kInstalled{2023, 11, 30, 22, 15, 0};
const STDateTime kLater{2024, 6, 1, 12, 0, 0};

// An info file written by hand: the given array as MessagePack in Base64.
void WriteInfoFile(const std::string& path, const Json& record) {
  // ASSERT_TRUE returns from this helper only: a failed write marks the test as failed, but the
  // caller goes on.
  ASSERT_TRUE(file_io::WriteFileAtomic(path, base64::Encode(Json::to_msgpack(record))));
}

// The order is fixed: the version pair, then the bool, int, float and text maps. The text map is
// therefore element 4, the index the tests read back.
Json AppRecord(const Json& strings) {
  return Json::array({Json::array({"1.0.0", Json::object()}), Json::object(), Json::object(), Json::object(), strings});
}

// Use it only on a file that exists and holds Base64, since both results are dereferenced without
// a test.
Json ReadInfoFile(const std::string& path) {
  auto bytes = file_io::ReadFileBytes(path);
  auto decoded = base64::Decode(std::string(bytes->begin(), bytes->end()));
  return Json::from_msgpack(*decoded);
}

class InfoFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_log::SetEcho(false);
    // The fixture's address is the key under which TearDown removes the handler again.
    engine_log::AddHandler(this, [this](std::string_view message, std::string_view, ELogType type) {
      logged.push_back({type, std::string(message)});
    });
    dir_ = writable_paths::WritableDir(tmp.path().string());
    appInfoPath = writable_paths::AppInfoFile(dir_);
    userInfoPath = writable_paths::UserInfoFile(dir_);
  }
  void TearDown() override {
    // The handler holds a pointer to this fixture, so it has to go before the fixture is
    // destroyed. Echo is shared by the whole process and is switched back on for the tests that
    // follow.
    engine_log::RemoveHandler(this);
    engine_log::SetEcho(true);
  }

  // A storage whose "now" is fixed, with a record made at that time.
  static void SetNow(CAppInfoStorage& s, const STDateTime& now) {
    // The clock has to be set before Reset, because Reset takes the install time of the new record
    // from it. The lambda copies the time, so the caller's value need not live on.
    s.SetClock([now] { return now; });
    s.Reset();
  }

  TempDir tmp;
  std::string dir_, appInfoPath, userInfoPath;
  std::vector<std::pair<ELogType, std::string>> logged;
};

TEST_F(InfoFiles, PathsAreInTheProjectFolder) {
  EXPECT_EQ(dir_, tmp.path().string() + "/Quenlode/");
  EXPECT_EQ(appInfoPath, dir_ + "AppInfo.bytes");
  EXPECT_EQ(userInfoPath, dir_ + "UserInfo.bytes");
  EXPECT_EQ(writable_paths::LogFile(dir_), dir_ + "Log.txt");
}

TEST_F(InfoFiles, FirstStartKeepsTheDefaultUserInfoAndWritesNothing) {
  CUserInfoStorage s;
  EXPECT_EQ(s.LoadUserInfo(userInfoPath), EInfoLoadResult::NO_FILE);
  const CUserInfo& info = s.UserInfo();
  // NO_FILE leaves the record the storage was built with, so these are the values of a player's
  // first start.
  EXPECT_TRUE(info.IsDisableVibrate());
  EXPECT_TRUE(info.IsDisableNotification());
  EXPECT_TRUE(info.IsEnableTutorial());
  EXPECT_EQ(info.UserType(), EUserType::NONE);
  EXPECT_FALSE(info.IsAgree());
  EXPECT_FALSE(info.IsMuteBGSnd());
  EXPECT_FALSE(info.IsRemoveAds());
  EXPECT_EQ(info.m_oBoolList.count("IsAgree"), 0u);  // absent, not false
  EXPECT_EQ(info.m_stVersionInfo.m_oVersion, "1.0.0");
  EXPECT_FALSE(file_io::FileExists(userInfoPath));
}

TEST_F(InfoFiles, UserInfoSurvivesASaveAndTheFolderIsMade) {
  CUserInfoStorage s;
  s.UserInfo().SetIsAgree(true);
  s.UserInfo().SetIsMuteFXSnds(true);
  s.UserInfo().SetUserType(EUserType::USER_B);
  // 0.3 has no exact binary form, so a detour through rounded text or another precision could show
  // up in the exact comparison below.
  s.UserInfo().m_oFloatList["Volume"] = 0.3f;
  ASSERT_TRUE(s.SaveUserInfo(userInfoPath));

  CUserInfoStorage again;
  EXPECT_EQ(again.LoadUserInfo(userInfoPath), EInfoLoadResult::LOADED);
  EXPECT_TRUE(again.UserInfo().IsAgree());
  EXPECT_TRUE(again.UserInfo().IsMuteFXSnds());
  EXPECT_EQ(again.UserInfo().UserType(), EUserType::USER_B);
  EXPECT_EQ(again.UserInfo().m_oFloatList.at("Volume"), 0.3f);  // kept as a 32-bit float, exactly
  // Saving a loaded record gives the same bytes again, so a load and a save without changes don't
  // alter the file.
  auto first = file_io::ReadFileBytes(userInfoPath);
  ASSERT_TRUE(again.SaveUserInfo(userInfoPath));
  EXPECT_EQ(file_io::ReadFileBytes(userInfoPath), first);
}

// A damaged file when there is no good copy left: set aside, reset, rewritten and reported.
TEST_F(InfoFiles, ADamagedUserInfoWithoutAGoodCopyIsResetRewrittenAndReported) {
  // Each content fails at a later step: text that is not Base64, a byte MessagePack never uses, a
  // valid number where an array is due, and an array whose version info is nil.
  const std::string contents[] = {"not base64 at all!", base64::Encode({0xc1, 0x00}), base64::Encode({0x2a}),
                                  base64::Encode(Json::to_msgpack(Json::array({nullptr})))};
  int n = 0;
  for (const std::string& content : contents) {
    ++n;
    logged.clear();
    // The round before leaves a good file behind, and a good copy of it would turn the expected
    // RESET into RESTORED. In the first round there is nothing to remove, which fs::remove
    // accepts.
    fs::remove(userInfoPath + ".bak");
    ASSERT_TRUE(file_io::WriteFileAtomic(userInfoPath, content));
    CUserInfoStorage s;
    // Sets a value the defaults don't have, so the check after the load shows that the record in
    // memory was really replaced.
    s.UserInfo().SetIsAgree(true);
    EXPECT_EQ(s.LoadUserInfo(userInfoPath), EInfoLoadResult::RESET) << content;
    EXPECT_FALSE(s.UserInfo().IsAgree());
    EXPECT_TRUE(s.UserInfo().IsEnableTutorial());
    // One failure gives exactly two entries in this order: the error about the file, then the
    // warning with the exception text.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].first, ELogType::ERROR);
    EXPECT_NE(logged[0].second.find("does not load"), std::string::npos) << logged[0].second;
    EXPECT_EQ(logged[1].first, ELogType::WARNING);
    EXPECT_NE(logged[1].second.find("CUserInfoStorage.LoadUserInfo Exception : "), std::string::npos);
    EXPECT_NE(logged[1].second.find("<color=#FFEB04FF>"), std::string::npos);
    // A fresh storage loads the path again, which shows that the reset also reached the disk and
    // not just the memory.
    EXPECT_EQ(CUserInfoStorage().LoadUserInfo(userInfoPath), EInfoLoadResult::LOADED);  // rewritten
    // Every damaged file is kept, none over another.
    const std::string aside = userInfoPath + ".damaged" + (n == 1 ? "" : std::to_string(n));
    // The names run .damaged, .damaged2, .damaged3 and .damaged4, one for each content, and each
    // file holds its bytes unchanged.
    auto kept = file_io::ReadFileBytes(aside);
    ASSERT_TRUE(kept) << aside;
    EXPECT_EQ(std::string(kept->begin(), kept->end()), content);
  }
}

TEST_F(InfoFiles, ADamagedUserInfoKeepsTheConsentThroughItsLastGoodCopy) {
  CUserInfoStorage first;
  first.UserInfo().SetIsAgree(true);
  first.UserInfo().SetIsMuteBGSnd(true);
  ASSERT_TRUE(first.SaveUserInfo(userInfoPath));
  // These bytes are the measure for every restore below: the file must come back exactly, not just
  // with equal values.
  const auto good = file_io::ReadFileBytes(userInfoPath);

  // Damaged in place (a cut-off file, bytes changed), then missing altogether.
  const std::string damages[] = {"QUJD", "", "!!!!"};
  for (const std::string& damage : damages) {
    logged.clear();
    {
      // Cuts and overwrites the main file directly, so the good copy made by SaveUserInfo stays as
      // it was.
      std::ofstream out(userInfoPath, std::ios::binary | std::ios::trunc);
      out << damage;
    }
    CUserInfoStorage s;
    EXPECT_EQ(s.LoadUserInfo(userInfoPath), EInfoLoadResult::RESTORED) << damage;
    EXPECT_TRUE(s.UserInfo().IsAgree()) << damage;
    EXPECT_TRUE(s.UserInfo().IsMuteBGSnd()) << damage;
    // The restore also repairs the main file, so each round starts from a good file and a good
    // copy again.
    EXPECT_EQ(file_io::ReadFileBytes(userInfoPath), good) << "written back";
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged[0].first, ELogType::ERROR);
  }
  // Three damages set aside three files. The empty one counts too: it is a damaged file, not a
  // missing one.
  EXPECT_TRUE(file_io::FileExists(userInfoPath + ".damaged3"));
  fs::remove(userInfoPath);
  CUserInfoStorage s;
  // With the main file gone but a good copy present the result is RESTORED. NO_FILE is what the
  // first start gets, when neither is there.
  EXPECT_EQ(s.LoadUserInfo(userInfoPath), EInfoLoadResult::RESTORED);
  EXPECT_TRUE(s.UserInfo().IsAgree());
}

TEST_F(InfoFiles, ADamagedAppInfoKeepsItsInstallTimeAndDeviceIDAndIsLogged) {
  CAppInfoStorage first;
  SetNow(first, kInstalled);
  first.AppInfo().SetDeviceID("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
  ASSERT_TRUE(first.SaveAppInfo(appInfoPath));
  const auto good = file_io::ReadFileBytes(appInfoPath);
  ASSERT_TRUE(good);
  const std::string text(good->begin(), good->end());

  // The file damaged: its last good copy is taken.
  ASSERT_TRUE(file_io::WriteFileAtomic(appInfoPath, text.substr(0, text.size() / 2)));
  {
    CAppInfoStorage s;
    // The storage starts with a record made at kLater, so kInstalled can only come out of the good
    // copy.
    SetNow(s, kLater);
    EXPECT_EQ(s.LoadAppInfo(appInfoPath), EInfoLoadResult::RESTORED);
    EXPECT_EQ(s.AppInfo().InstallTime(), kInstalled);
    EXPECT_EQ(s.AppInfo().DeviceID(), "3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged[0].first, ELogType::ERROR);
  }

  // Both copies damaged (a changed first byte, a NUL in the version, junk after the end): a new
  // record, with what is still whole in them, and an error in the log.
  std::string changedStart = text, nul = text;
  // '*' is not a Base64 character, so decoding already fails at the first byte of the file.
  changedStart[0] = '*';
  // Characters 4 to 7 code bytes 3 to 5 of the record. The headers of the array, the version pair
  // and the version text take bytes 0 to 2, so index 6 hits the version text and leaves the text
  // map at the end whole.
  nul[6] = '\0';
  const std::string damages[] = {changedStart, nul, text + "#junk"};
  for (const std::string& damage : damages) {
    logged.clear();
    ASSERT_TRUE(file_io::WriteFileAtomic(appInfoPath, damage));
    // The copy gets the same damage, otherwise the load would end in RESTORED and never reach the
    // salvage of single values.
    ASSERT_TRUE(file_io::WriteFileAtomic(appInfoPath + ".bak", damage));
    CAppInfoStorage s;
    SetNow(s, kLater);
    EXPECT_EQ(s.LoadAppInfo(appInfoPath), EInfoLoadResult::RESET) << damage;
    // RESET still keeps the install time and the device id: both are picked out of the damaged
    // text, although the record as a whole does not load.
    EXPECT_EQ(s.AppInfo().InstallTime(), kInstalled) << damage;
    EXPECT_EQ(s.AppInfo().DeviceID(), "3F2504E0-4F89-41D3-9A0C-0305E82C3301") << damage;
    bool reported = false;
    // Other lines may be logged as well, so the test looks for one error that names the load
    // instead of counting entries.
    for (const auto& [type, message] : logged)
      reported |= type == ELogType::ERROR && message.find("CAppInfoStorage.LoadAppInfo") != std::string::npos;
    EXPECT_TRUE(reported);
    CAppInfoStorage again;
    EXPECT_EQ(again.LoadAppInfo(appInfoPath), EInfoLoadResult::LOADED);
    EXPECT_EQ(again.AppInfo().InstallTime(), kInstalled);
  }
}

// Makes each open fail with a chosen errno, then lets the calls work again. A failed save has to
// stay pending in its storage and give the true reason in the log.
TEST_F(InfoFiles, AFailedSaveIsLoggedWithItsReasonAndRetried) {
  struct Case {
    const char* name;
    int error;
    const char* reason;
  };
  for (const Case& c : {Case{"full disk", ENOSPC, "No space left on device"},
                        Case{"read-only folder", EROFS, "Read-only file system"}}) {
    logged.clear();
    CUserInfoStorage user;
    user.UserInfo().SetIsAgree(true);
    CAppInfoStorage app;
    // Starts from the real calls and replaces open alone, so the failure comes at the first step
    // of writing, before a file can be made.
    qe::io::Syscalls failing = qe::io::RealSyscalls();
    const int error = c.error;
    failing.open = [error](const char*, int, mode_t) {
      errno = error;
      return -1;
    };
    {
      // The failing calls hold for this block only. The storages are declared outside it, so their
      // pending saves outlast it and can be retried with the real calls.
      qe::io::ScopedSyscalls scoped(failing);
      EXPECT_FALSE(user.SaveUserInfo(userInfoPath)) << c.name;
      EXPECT_FALSE(app.SaveAppInfo(appInfoPath)) << c.name;
      EXPECT_FALSE(user.RetryPendingSave()) << c.name;  // still failing at the next save point
    }
    // Three failed attempts, three errors: the user save, the app save and the retried user save.
    // A retry that fails is logged again.
    ASSERT_EQ(logged.size(), 3u) << c.name;
    for (const auto& [type, message] : logged) {
      EXPECT_EQ(type, ELogType::ERROR);
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
      // "Success" is the usual text for errno 0, so finding it would mean the error number was
      // lost before the message was built.
      EXPECT_EQ(message.find("Success"), std::string::npos) << message;
    }
    EXPECT_TRUE(user.IsSavePending());
    EXPECT_TRUE(app.IsSavePending());
    EXPECT_FALSE(file_io::FileExists(userInfoPath));

    // The disk has room again: the next save point keeps the consent.
    EXPECT_TRUE(user.RetryPendingSave());
    EXPECT_TRUE(app.RetryPendingSave());
    EXPECT_FALSE(user.IsSavePending());
    CUserInfoStorage read;
    // LOADED and not RESTORED: the retry wrote the main file itself.
    EXPECT_EQ(read.LoadUserInfo(userInfoPath), EInfoLoadResult::LOADED);
    EXPECT_TRUE(read.UserInfo().IsAgree());
    // Removes the files and their copies, since the next case again expects that no user file
    // exists after its failed saves.
    fs::remove_all(dir_);
  }
}

TEST_F(InfoFiles, LongerAndShorterArraysLoad) {
  Json longer = AppRecord({{"DeviceID", "dev-1"}, {"InstallTime", "20231130 22:15:00"}});
  // The record now has seven elements. The two extra ones are skipped, so a file with more
  // elements still loads.
  longer.push_back("from a later version");
  longer.push_back(Json::array({1, 2}));
  WriteInfoFile(appInfoPath, longer);
  CAppInfoStorage s;
  SetNow(s, kLater);
  EXPECT_EQ(s.LoadAppInfo(appInfoPath), EInfoLoadResult::LOADED);
  EXPECT_EQ(s.AppInfo().DeviceID(), "dev-1");

  // [version, bools, ints]: the float and text maps are missing, so they start empty.
  WriteInfoFile(userInfoPath, Json::array({Json::array({"1.0.0"}), {{"IsAgree", true}}, {{"UserType", 0}}}));
  // The version array holds just the version text here; its extra map may be left out as well.
  CUserInfoStorage u;
  EXPECT_EQ(u.LoadUserInfo(userInfoPath), EInfoLoadResult::LOADED);
  EXPECT_TRUE(u.UserInfo().IsAgree());
  // USER_A is stored as 0, so a stored zero must not read as NONE, the type a new record starts
  // with.
  EXPECT_EQ(u.UserInfo().UserType(), EUserType::USER_A);
  EXPECT_FALSE(u.UserInfo().IsEnableTutorial());  // the file's record replaces the defaults
  EXPECT_TRUE(u.UserInfo().m_oStringList.empty());

  // Nil maps read as empty ones.
  WriteInfoFile(userInfoPath, Json::array({Json::array({nullptr, nullptr}), nullptr, nullptr, nullptr, nullptr}));
  // The storage still holds IsAgree from the load before, so the empty map also shows that a load
  // replaces the old record and does not merge into it.
  EXPECT_EQ(u.LoadUserInfo(userInfoPath), EInfoLoadResult::LOADED);
  EXPECT_TRUE(u.UserInfo().m_oBoolList.empty());
}

TEST_F(InfoFiles, InstallTimeSurvivesEverySave) {
  CAppInfoStorage s;
  SetNow(s, kInstalled);
  s.AppInfo().SetDeviceID("first");
  // Setting the id again replaces the entry and leaves the install time beside it alone.
  s.AppInfo().SetDeviceID("second");
  ASSERT_TRUE(s.SaveAppInfo(appInfoPath));
  EXPECT_EQ(s.AppInfo().InstallTimeString(), "20231130 22:15:00");
  // Element 4 is the text map. ordered_json also compares the order of its members, so DeviceID
  // has to be written before InstallTime.
  EXPECT_EQ(ReadInfoFile(appInfoPath)[4], (Json{{"DeviceID", "second"}, {"InstallTime", "20231130 22:15:00"}}));

  CAppInfoStorage later;
  SetNow(later, kLater);
  // This storage began with a record made at kLater; the load must put the stored time in its
  // place.
  EXPECT_EQ(later.LoadAppInfo(appInfoPath), EInfoLoadResult::LOADED);
  EXPECT_EQ(later.AppInfo().InstallTime(), kInstalled);
  EXPECT_EQ(later.AppInfo().UTCInstallTime(), date_time::LocalToUtc(kInstalled));
  EXPECT_EQ(later.AppInfo().DeviceID(), "second");
}

TEST_F(InfoFiles, AMissingOrMalformedInstallTimeRenewsTheRecord) {
  // The three cases are no time at all, a time in another form, and 31 November, which has the
  // right form but is no real date. The last one also has no device id to keep.
  const Json strings[] = {Json{{"DeviceID", "dev"}}, Json{{"DeviceID", "dev"}, {"InstallTime", "2023-11-30 22:15"}},
                          Json{{"InstallTime", "20231131 10:00:00"}}};
  for (const Json& s : strings) {
    logged.clear();
    // The round before may leave a good copy, and restoring it would hide the renewal this test is
    // about.
    fs::remove(appInfoPath + ".bak");
    WriteInfoFile(appInfoPath, AppRecord(s));
    CAppInfoStorage storage;
    SetNow(storage, kLater);
    EXPECT_EQ(storage.LoadAppInfo(appInfoPath), EInfoLoadResult::RESET) << s.dump();
    // With no usable time in the file the clock's time is taken, here 2024-06-01 12:00:00.
    EXPECT_EQ(storage.AppInfo().InstallTime(), kLater);
    // The device id is kept from the damaged file.
    const std::string id = s.contains("DeviceID") ? "dev" : "";
    EXPECT_EQ(storage.AppInfo().DeviceID(), id);
    // Without an id the entry is absent from the file, not written as an empty text.
    Json expected = id.empty() ? Json{{"InstallTime", "20240601 12:00:00"}}
                               : Json{{"DeviceID", "dev"}, {"InstallTime", "20240601 12:00:00"}};
    EXPECT_EQ(ReadInfoFile(appInfoPath)[4], expected);
    EXPECT_FALSE(logged.empty());  // a renewed install time is never quiet
  }
}

TEST_F(InfoFiles, StoreVersionReplyIsReadOnPhonesOnly) {
  CAppInfoStorage s;
  const std::string reply = R"({"Version":"7","Result":"true"})";
  // The same valid reply is first given as if not on a phone: it is refused and must not count as
  // a loaded store version.
  EXPECT_FALSE(s.OnReceiveDeviceMsg("GetStoreVersion", reply, /*isMobile=*/false));
  EXPECT_FALSE(s.IsLoadStoreVersion());
  EXPECT_TRUE(s.OnReceiveDeviceMsg("GetStoreVersion", reply, true));
  EXPECT_TRUE(s.IsLoadStoreVersion());
  EXPECT_TRUE(s.IsValidStoreVersion());
  EXPECT_EQ(s.StoreVersion(), "7");
  // The stored version "7" is compared with the given build number: newer than 6, but not newer
  // than 7.
  EXPECT_TRUE(update_check::IsNeedUpdate(s, "6"));
  EXPECT_FALSE(update_check::IsNeedUpdate(s, "7"));

  CAppInfoStorage bad;
  std::string error;
  // In turn: Result is missing, Version is a number and not a text, the JSON is no object, the
  // text is no JSON, and Result is neither true nor false.
  for (std::string_view msg : {R"({"Version":"7"})", R"({"Version":7,"Result":"True"})", "[1]", "not json",
                               R"({"Version":"7","Result":"maybe"})"}) {
    EXPECT_FALSE(bad.OnReceiveDeviceMsg("GetStoreVersion", msg, true, &error)) << msg;
    EXPECT_FALSE(bad.IsLoadStoreVersion());
  }
  // The reply is well formed, but it belongs to another command, so this storage does not take it.
  EXPECT_FALSE(bad.OnReceiveDeviceMsg("GetDeviceID", reply, true));
}

// A value without dots is compared with the build number, a dotted one with the version: 13 is
// above build 12, and 1.3 is above 1.2.0. A value that can't be read, such as "1..2" or five
// parts, never asks for an update.
TEST(UpdateCheck, ComparesBuildNumbersAndVersions) {
  struct Case {
    std::string_view given;
    bool update;
  };
  // The project is build "12", version "1.2.0".
  const Case cases[] = {{"13", true},  {"12", false},        {"abc", false},   {"1.2.1", true},
                        {"1.3", true}, {"1.2", false},       {"1.2.0", false}, {"1.2.0.1", true},
                        {"1", false},  {"1.2.3.4.5", false}, {"1..2", false},  {"", false}};
  for (const auto& c : cases) EXPECT_EQ(update_check::IsNeedUpdate(c.given, "12", "1.2.0"), c.update) << c.given;
  // 1 is above 0, so an update is asked for, although the version 1.0.0 would give no reason for
  // one.
  EXPECT_TRUE(update_check::IsNeedUpdate("1", "not a number", "1.0.0"));  // a bad build number counts as 0
}

TEST(InfoCodec, RecordsWriteInTheFiveElementForm) {
  CUserInfo info;
  info.SetIsAgree(true);
  // 70000 does not fit into 16 bits, so the map has to carry wider numbers.
  info.m_oIntList["Big"] = 70000;
  info.m_oFloatList["Half"] = 0.5f;
  info.m_stVersionInfo.m_oExtraInfoList["Note"] = "x";
  std::vector<uint8_t> bytes = info_codec::Serialize(info);
  Json j = Json::from_msgpack(bytes);
  // Comparing the whole text fixes the order of the elements, the place of the extra map inside
  // the version pair, and that an empty map is still written as {}.
  EXPECT_EQ(j.dump(), R"([["1.0.0",{"Note":"x"}],{"IsAgree":true},{"Big":70000},{"Half":0.5},{}])");
  // The float is written in the 32-bit form (0xCA followed by 0.5f).
  const std::vector<uint8_t> half = {0xCA, 0x3F, 0x00, 0x00, 0x00};
  // The dump above shows 0.5 for a 32-bit and a 64-bit float alike, so the width is checked in the
  // bytes themselves.
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), half.begin(), half.end()), bytes.end());
}

TEST(InfoCodec, RefusesRecordsOfTheWrongShape) {
  // The last two rows put a text into the float map and a number into the text map. 4294967296 is
  // 2 to the power 32, one more than even an unsigned 32-bit number can hold.
  const Json bad[] = {
      Json::array({nullptr}),                                           // the version info may not be nil
      Json::object(),                                                   // not an array
      Json::array({Json::array({1})}),                                  // version is not a text
      Json::array({Json::array({"1"}), {{"IsAgree", 1}}}),              // bool map with a number
      Json::array({Json::array({"1"}), nullptr, {{"N", 1.5}}}),         // int map with a float
      Json::array({Json::array({"1"}), nullptr, {{"N", 4294967296}}}),  // past 32 bits
      Json::array({Json::array({"1"}), nullptr, nullptr, {{"F", "x"}}}),
      Json::array({Json::array({"1"}), nullptr, nullptr, nullptr, {{"S", 1}}}),
  };
  for (const Json& j : bad) {
    CUserInfo info;
    // Marks the record before the call, so a failed read that had already cleared or partly filled
    // it would be noticed.
    info.SetIsAgree(true);
    std::string error;
    EXPECT_FALSE(info_codec::Deserialize(Json::to_msgpack(j), info, &error)) << j.dump();
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(info.IsAgree());  // untouched
  }
}

TEST(InfoCodec, UnionFormNamesTheConcreteType) {
  CUserInfo user;
  user.SetIsRemoveAds(true);
  // The record is written through a base pointer together with a key for its type, and the reader
  // uses that key to build the right class.
  auto read = info_codec::DeserializeUnion(info_codec::SerializeUnion(&user));
  ASSERT_TRUE(read.ok);
  auto* asUser = dynamic_cast<CUserInfo*>(read.info.get());
  ASSERT_NE(asUser, nullptr);
  EXPECT_TRUE(asUser->IsRemoveAds());

  CAppInfo app(kInstalled);
  app.SetDeviceID("d");
  // The new result releases the record read before, so asUser must not be used from here on.
  read = info_codec::DeserializeUnion(info_codec::SerializeUnion(&app));
  ASSERT_TRUE(read.ok);
  auto* asApp = dynamic_cast<CAppInfo*>(read.info.get());
  ASSERT_NE(asApp, nullptr);
  EXPECT_EQ(asApp->InstallTime(), kInstalled);
  EXPECT_EQ(asApp->DeviceID(), "d");

  // No record is a valid value of its own: it reads back as ok with a null pointer, so callers
  // have to test both.
  read = info_codec::DeserializeUnion(info_codec::SerializeUnion(nullptr));
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.info, nullptr);
  read = info_codec::DeserializeUnion(Json::to_msgpack(Json::array({7, Json::array()})));
  EXPECT_TRUE(read.ok);  // an unknown type key reads as no record
  EXPECT_EQ(read.info, nullptr);
  // A union is exactly a pair of type key and record; one element or three are refused, even with
  // a known key.
  for (const Json& j : {Json::array({1}), Json::array({1, Json::array(), 3})}) {
    read = info_codec::DeserializeUnion(Json::to_msgpack(j));
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "Invalid Union data was detected. Type:global::CBaseInfo");
  }
}

TEST(InfoCodec, WrapperRoundTrips) {
  STCustomTypeWrapper w;
  w.m_oStringList = {"a", "b"};
  w.m_oBoolMapList["on"] = true;
  w.m_oIntMapList["n"] = -3;
  w.m_oFloatMapList["f"] = 1.25f;
  w.m_oStringMapList["s"] = "t";
  STCustomTypeWrapper read;
  ASSERT_TRUE(info_codec::DeserializeWrapper(info_codec::SerializeWrapper(w), read));
  EXPECT_EQ(read, w);
  STCustomTypeWrapper shortOne;
  // Only the first element, the text list, is present. The maps after it are missing and stay
  // empty, as with short info files.
  ASSERT_TRUE(info_codec::DeserializeWrapper(Json::to_msgpack(Json::array({Json::array({"x"})})), shortOne));
  EXPECT_EQ(shortOne.m_oStringList, std::vector<std::string>{"x"});
  EXPECT_TRUE(shortOne.m_oIntMapList.empty());
}

}  // namespace
