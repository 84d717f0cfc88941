#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/storage/file_io.h"
#include "platform/core/engine_log.h"
#include "player/save_file.h"
#include "player/user_data_codec.h"
#include "player/user_data_file.h"
#include "player/utf16_text.h"
#include "support/temp_dir.h"

namespace {

// A new record as 32 elements, counted from 0: gold is element 2 (300), the star map element 20
// ({}), and the two log lists are 30 and 31. The codec tests below cut, split and patch this text,
// so a changed default can upset them too.
constexpr std::string_view kDefaultText =
    "[null,-1,300,0,0,0,false,false,false,false,false,1,1,0,0,null,false,false,false,false,{},-1,1,-1,[],[],0,0,0,0,["
    "],[]]";

// FullRecord() as the game wrote it before its fields were kept in one table: saves of that form
// must keep loading.
constexpr std::string_view kFullText =
    R"(["Sweets",101,1234,103,104,105,true,false,true,false,true,3,17,113,-114,"KR",false,true,false,true,{"2":[3,3,1],"1":[3,2,0]},4,122,123,["Jelly","한글 세트"],[5,7],126,2147483647,128,-2147483648,["level_clear_20"],["20240101","20240102"]])";

// The result is dereferenced without a check, so pass only text that can be encoded. It carries no
// byte order mark; tests that want one put it in front themselves.
std::vector<uint8_t> Utf16(std::string_view text) { return *utf16_text::EncodeUtf16Le(text); }

// Every field set away from its default, and no two fields of a kind alike: a field written to or
// read from another field's place changes the text or the record read back. The flags, which
// have only two values, are checked one at a time in EachFlagHasItsOwnPlace.
UserData FullRecord() {
  UserData d;
  d.current_tileSetName = "Sweets";
  d.current_bgIdx = 101;
  d.gameGolds = 1234;
  d.itemCnt_undo = 103;
  d.itemCnt_hint = 104;
  d.itemCnt_shuffle = 105;
  d.isOpenUndo = true;
  d.isOpenHint = false;
  d.isOpenShuffle = true;
  d.isBuyAdsFree = false;
  d.isBuyStarter = true;
  d.openChapter = 3;
  d.openLevel = 17;
  d.playCount = 113;
  d.playLvCount = -114;  // negative numbers survive
  d.currentLanguage = "KR";
  d.isDisableVibrate = false;
  d.isDisableBgm = true;
  d.isDisableFxSound = false;
  d.isFrontAdsOn = true;
  (*d.hasStarCnt)["2"] = {3, 3, 1};  // added first, so listed first
  (*d.hasStarCnt)["1"] = {3, 2, 0};
  d.watchTutorial = 4;
  d.rewardChapter = 122;
  d.unlockSkinChapter = 123;
  d.openTileSet = {{"Jelly", "한글 세트"}};
  d.openBgSet = {{5, 7}};
  d.appOpenCnt = 126;
  d.adsViewCnt = 2147483647;
  d.adsRewardViewCnt = 128;
  // The lowest int, written as a subtraction because 2147483648 does not fit an int literal. With
  // adsViewCnt at the highest int, the record covers both ends of the range.
  d.adsFrontViewCnt = -2147483647 - 1;
  d.logPassList = {{"level_clear_20"}};
  d.appOpenTimeList = {{"20240101", "20240102"}};
  return d;
}

// The default text with one element replaced. It has no comma inside an element, so its
// elements split at the commas.
std::string DefaultWith(int a_nPlace, std::string_view a_oValue) {
  std::vector<std::string> elements;
  std::string text(kDefaultText.substr(1, kDefaultText.size() - 2));
  for (size_t start = 0;;) {
    size_t comma = text.find(',', start);
    elements.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  elements.at(a_nPlace) = a_oValue;
  std::string joined = "[";
  for (size_t i = 0; i < elements.size(); ++i) joined += (i ? "," : "") + elements[i];
  return joined + "]";
}

// Each test gets its own temporary directory, so the numbering of set-aside files starts afresh.
// Log echo is off while a test runs, since many of them provoke errors on purpose.
class UserSave : public ::testing::Test {
 protected:
  void SetUp() override { engine_log::SetEcho(false); }
  void TearDown() override { engine_log::SetEcho(true); }
  std::string savePath() const { return save_file::SavePath(tmp.path().string()); }
  std::string filePath() const { return savePath() + "/User/UserData.txt"; }
  // Goes round the save code, so the .bak copy is neither made nor refreshed; the damage tests
  // depend on that. The ASSERT leaves only this helper when it fails, and the calling test runs
  // on.
  void WriteFile(const std::vector<uint8_t>& bytes) { ASSERT_TRUE(file_io::WriteFileAtomic(filePath(), bytes)); }

  TempDir tmp;
};

TEST(UserDataCodec, DefaultRecordHasItsExactText) {
  UserData d;
  EXPECT_EQ(user_data_codec::ToJsonText(&d), kDefaultText);
  EXPECT_EQ(user_data_codec::ToJsonText(nullptr), "null");
}

// Writing and reading are each held against the fixed text. A round trip alone would also pass if
// two fields had swapped places in both directions.
TEST(UserDataCodec, EveryFieldHasItsOwnPlace) {
  UserData d = FullRecord();
  EXPECT_EQ(user_data_codec::ToJsonText(&d), kFullText);
  auto read = user_data_codec::FromJsonText(kFullText);
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_TRUE(read.data);
  EXPECT_EQ(*read.data, d);
  // The star map keeps the order of insertion, not of keys: "2" went in before "1" and must come
  // back first.
  EXPECT_EQ(read.data->hasStarCnt->begin()->first, "2");
}

// The flags can hold only two values, so each is set alone: it must show at its own place and
// come back into itself.
TEST(UserDataCodec, EachFlagHasItsOwnPlace) {
  const std::pair<bool UserData::*, int> flags[] = {
      {&UserData::isOpenUndo, 6},    {&UserData::isOpenHint, 7},        {&UserData::isOpenShuffle, 8},
      {&UserData::isBuyAdsFree, 9},  {&UserData::isBuyStarter, 10},     {&UserData::isDisableVibrate, 16},
      {&UserData::isDisableBgm, 17}, {&UserData::isDisableFxSound, 18}, {&UserData::isFrontAdsOn, 19},
  };
  for (const auto& [flag, place] : flags) {
    const std::string expected = DefaultWith(place, "true");
    UserData d;
    d.*flag = true;
    EXPECT_EQ(user_data_codec::ToJsonText(&d), expected) << "element " << place;
    auto read = user_data_codec::FromJsonText(expected);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(*read.data, d) << "element " << place;
  }
}

// Coins and stocks, the open stage and the stars are used as counts and indexes: a loaded number
// outside its field's range is taken to the nearer end and reported, a value a real save holds
// stays as it is.
TEST(UserDataCodec, NumbersOutsideTheirRangeAreTakenToItsEnds) {
  constexpr int kCountCap = 999'999'999;
  struct Case {
    int place;
    std::string_view value;
    int UserData::*field;
    int expected;
    bool reported;
  } cases[] = {
      {2, "-5", &UserData::gameGolds, 0, true},
      {2, "2147483647", &UserData::gameGolds, kCountCap, true},
      {2, "999999999", &UserData::gameGolds, kCountCap, false},
      {3, "-1", &UserData::itemCnt_undo, 0, true},
      {4, "-2147483648", &UserData::itemCnt_hint, 0, true},
      {5, "1000000000", &UserData::itemCnt_shuffle, kCountCap, true},
      {5, "1500", &UserData::itemCnt_shuffle, 1500, false},  // above what the badge shows, still real
      {11, "-3", &UserData::openChapter, 0, true},
      {11, "999", &UserData::openChapter, 999, false},  // perhaps a newer build's chapter: kept
      {12, "500", &UserData::openLevel, 20, true},
      {12, "-1", &UserData::openLevel, 0, true},
      {12, "20", &UserData::openLevel, 20, false},
  };
  for (const Case& c : cases) {
    const std::string text = DefaultWith(c.place, c.value);
    auto read = user_data_codec::FromJsonText(text);
    ASSERT_TRUE(read.ok && read.data) << text;
    EXPECT_EQ((*read.data).*c.field, c.expected) << text;
    ASSERT_EQ(read.outOfRange.size(), c.reported ? 1u : 0u) << text;
    if (c.reported) {
      EXPECT_EQ(read.outOfRange[0].rfind("element " + std::to_string(c.place) + ": ", 0), 0u);
    }
  }

  // Stars: every level of every chapter, so no sum over a chapter can pass 3 a level.
  auto read = user_data_codec::FromJsonText(DefaultWith(20, R"({"1":[3,2147483647,-1],"2":[2,4]})"));
  ASSERT_TRUE(read.ok && read.data && read.data->hasStarCnt);
  EXPECT_EQ(*read.data->hasStarCnt->Find("1"), (std::vector<int>{3, 3, 0}));
  EXPECT_EQ(*read.data->hasStarCnt->Find("2"), (std::vector<int>{2, 3}));
  EXPECT_EQ(read.outOfRange,
            std::vector<std::string>{"element 20: chapter 1 level 2: 2147483647 is outside 0..3, 3 is used"});

  // A record the game wrote, with its extreme counters, comes back unchanged.
  read = user_data_codec::FromJsonText(kFullText);
  EXPECT_TRUE(read.outOfRange.empty());
}

TEST(UserDataCodec, ShortArraysGiveZeroesAndAreRepaired) {
  // The first 30 elements: the two lists at the end are missing and become empty.
  std::string thirty(kDefaultText.substr(0, kDefaultText.rfind(",[],[]")));
  // The cut took the closing bracket along, so it is put back. The search ran from the end because
  // the same ",[],[]" also stands earlier, at the tile and background sets.
  thirty += "]";
  auto read = user_data_codec::FromJsonText(thirty);
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_TRUE(read.data->logPassList);
  EXPECT_TRUE(read.data->logPassList->empty());
  ASSERT_TRUE(read.data->appOpenTimeList);
  EXPECT_EQ(read.data->gameGolds, 300);

  // Only three elements: every other field is 0, false or none, not the constructor default.
  read = user_data_codec::FromJsonText(R"(["Jelly",-1,55])");
  ASSERT_TRUE(read.ok) << read.error;
  const UserData& d = *read.data;
  EXPECT_EQ(d.current_tileSetName, "Jelly");
  EXPECT_EQ(d.current_bgIdx, -1);
  EXPECT_EQ(d.gameGolds, 55);
  // A new record has 1 here, and -1 for watchTutorial; a missing element gives 0 for both.
  EXPECT_EQ(d.openChapter, 0);
  EXPECT_EQ(d.openLevel, 0);
  EXPECT_EQ(d.watchTutorial, 0);
  EXPECT_EQ(d.rewardChapter, 0);
  EXPECT_FALSE(d.currentLanguage);
  EXPECT_FALSE(d.hasStarCnt);
  EXPECT_FALSE(d.openTileSet);
  EXPECT_FALSE(d.openBgSet);
  // Only these two lists are repaired to empty. The star map and the open sets stay without a
  // value, so code that uses a record from a short array must check them first.
  EXPECT_TRUE(d.logPassList && d.logPassList->empty());
  EXPECT_TRUE(d.appOpenTimeList && d.appOpenTimeList->empty());
}

TEST(UserDataCodec, NilStarsStayNilAndLaterFieldsAreSkipped) {
  std::string text(kDefaultText);
  text.replace(text.find("{}"), 2, "null");
  // Goes in just before the closing bracket, as elements 32 and 33. One is a string and one an
  // array, so skipping must work for nested values as well.
  text.insert(text.size() - 1, R"(,"a later field",[1,2])");
  auto read = user_data_codec::FromJsonText(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_FALSE(read.data->hasStarCnt);  // not repaired
  // Puts back the one field that differs, so a single comparison with a new record shows that all
  // the others kept their values.
  read.data->hasStarCnt = StarCountMap();
  EXPECT_EQ(*read.data, UserData());
}

// Reading succeeds and still gives no record, so callers must look at data as well as ok.
TEST(UserDataCodec, NullIsNoRecord) {
  auto read = user_data_codec::FromJsonText("null");
  EXPECT_TRUE(read.ok);
  EXPECT_FALSE(read.data);
}

TEST(UserDataCodec, RefusesWhatIsNotARecord) {
  // Broken JSON, values that are no array, and arrays with a wrong type in one place: text or a
  // fraction for a number, 0 for a flag, a number for the name, a list for the star map.
  // 2147483648 and -2147483649 lie one step outside int. The line break in one entry is legal JSON
  // whitespace; what spoils it is the "x" among the stars.
  const std::string_view bad[] = {
      "",
      "not json",
      "{}",
      "42",
      R"("text")",
      R"([null,"-1"])",
      R"([null,1.5])",
      R"([null,2147483648])",
      R"([null,-2147483649])",
      R"([null,-1,300,0,0,0,0])",
      R"([5])",
      R"([null,-1,300,0,0,0,false,false,false,false,
      false,1,1,0,0,null,false,false,false,false,{"1":[1,"x"]}])",
      R"([null,-1,300,0,0,0,false,false,false,false,false,1,1,0,0,null,false,false,false,false,[],-1])"};
  for (std::string_view text : bad) {
    auto read = user_data_codec::FromJsonText(text);
    EXPECT_FALSE(read.ok) << text;
    EXPECT_FALSE(read.error.empty());
  }
}

TEST_F(UserSave, SavesAsUtf16WithoutAByteOrderMark) {
  UserData d;
  auto saved = user_save::SaveGameData(&d, savePath());
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_EQ(saved.path, filePath());
  EXPECT_EQ(file_io::ReadFileBytes(filePath()), Utf16(kDefaultText));
}

TEST_F(UserSave, SavingTwiceGivesTheSameBytes) {
  UserData d = FullRecord();
  ASSERT_TRUE(user_save::SaveGameData(&d, savePath()).ok);
  auto first = file_io::ReadFileBytes(filePath());
  ASSERT_TRUE(user_save::SaveGameData(&d, savePath()).ok);
  EXPECT_EQ(file_io::ReadFileBytes(filePath()), first);
  // The file and its last good copy, and no temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(savePath() + "/User"), {}), 2);
  // One save already makes the copy with the same bytes; it does not lag one save behind.
  EXPECT_EQ(file_io::ReadFileBytes(filePath() + ".bak"), first);
}

TEST_F(UserSave, LoadsWhatWasSaved) {
  EXPECT_FALSE(user_save::IsSaveExist(savePath()));
  auto none = user_save::LoadGameData(savePath());
  EXPECT_EQ(none.status, user_save::LoadResult::Status::NO_FILE);
  EXPECT_FALSE(none.data);

  UserData d = FullRecord();
  d.current_bgIdx = -1;  // negative numbers survive
  d.playLvCount = -7;
  ASSERT_TRUE(user_save::SaveGameData(&d, savePath()).ok);
  EXPECT_TRUE(user_save::IsSaveExist(savePath()));
  auto read = user_save::LoadGameData(savePath());
  ASSERT_EQ(read.status, user_save::LoadResult::Status::LOADED) << read.error;
  EXPECT_EQ(*read.data, d);

  // No record is nothing to save: the file stays as it was.
  const auto before = file_io::ReadFileBytes(filePath());
  auto none2 = user_save::SaveGameData(nullptr, savePath());
  EXPECT_FALSE(none2.ok);
  EXPECT_EQ(none2.error, "there is no record to save");
  EXPECT_EQ(file_io::ReadFileBytes(filePath()), before);
}

// The game never writes a file without a record: one that reads as null is damaged, set aside
// and logged, and the last good copy's progress is taken, not the defaults saved over it.
TEST_F(UserSave, ASaveHoldingNoRecordIsDamagedAndItsLastGoodCopyIsTaken) {
  UserData d;
  d.openChapter = 5;
  d.openLevel = 10;
  d.gameGolds = 5000;
  ASSERT_TRUE(user_save::SaveGameData(&d, savePath()).ok);
  const auto good = file_io::ReadFileBytes(filePath());
  std::vector<std::string> logged;
  engine_log::AddHandler(&logged, [&](std::string_view m, std::string_view, ELogType) { logged.emplace_back(m); });
  for (std::string_view nothing : {"null", " null\n"}) {
    logged.clear();
    WriteFile(Utf16(nothing));
    auto read = user_save::LoadGameData(savePath());
    ASSERT_EQ(read.status, user_save::LoadResult::Status::LOADED) << nothing;
    EXPECT_TRUE(read.restored);
    ASSERT_TRUE(read.data);
    EXPECT_EQ(*read.data, d);
    ASSERT_TRUE(read.setAsidePath);
    EXPECT_EQ(file_io::ReadFileBytes(*read.setAsidePath), Utf16(nothing));
    EXPECT_EQ(file_io::ReadFileBytes(filePath()), good);
    EXPECT_EQ(file_io::ReadFileBytes(filePath() + ".bak"), good);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged[0].find("the file holds no record (null)"), std::string::npos) << logged[0];
  }
  // A save over such a file keeps it aside too.
  WriteFile(Utf16("null"));
  ASSERT_TRUE(user_save::SaveGameData(&d, savePath()).ok);
  EXPECT_EQ(file_io::ReadFileBytes(filePath() + ".damaged3"), Utf16("null"));
  engine_log::RemoveHandler(&logged);
}

// A value outside its range is said in the log, with the file it came from.
TEST_F(UserSave, ANumberOutsideItsRangeIsLoggedAndTakenIn) {
  WriteFile(Utf16(DefaultWith(3, "-7")));
  std::vector<std::string> logged;
  engine_log::AddHandler(&logged, [&](std::string_view m, std::string_view, ELogType) { logged.emplace_back(m); });
  auto read = user_save::LoadGameData(savePath());
  engine_log::RemoveHandler(&logged);
  ASSERT_EQ(read.status, user_save::LoadResult::Status::LOADED);
  EXPECT_EQ(read.data->itemCnt_undo, 0);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Error: " + filePath() + ": element 3: -7 is outside 0..999999999, 0 is used"),
            std::string::npos)
      << logged[0];
}

TEST_F(UserSave, HonoursAByteOrderMark) {
  std::vector<uint8_t> le = {0xFF, 0xFE};
  auto body = Utf16(kDefaultText);
  le.insert(le.end(), body.begin(), body.end());
  WriteFile(le);
  EXPECT_EQ(user_save::LoadGameData(savePath()).status, user_save::LoadResult::Status::LOADED);

  std::vector<uint8_t> be = {0xFE, 0xFF};
  // Swaps the two bytes of each unit. UTF-16 text has an even number of bytes, so i + 1 stays
  // inside the body.
  for (size_t i = 0; i < body.size(); i += 2) {
    be.push_back(body[i + 1]);
    be.push_back(body[i]);
  }
  WriteFile(be);
  EXPECT_EQ(user_save::LoadGameData(savePath()).status, user_save::LoadResult::Status::LOADED);

  // This mark switches the reader to UTF-8; without it the same bytes would be taken in pairs as
  // UTF-16.
  std::string utf8Text = "\xEF\xBB\xBF" + std::string(kDefaultText);
  std::vector<uint8_t> utf8(utf8Text.begin(), utf8Text.end());
  WriteFile(utf8);
  EXPECT_EQ(user_save::LoadGameData(savePath()).status, user_save::LoadResult::Status::LOADED);
}

// Nothing is saved through SaveGameData here, so there is no .bak to fall back on and each load
// must end as DAMAGED.
TEST_F(UserSave, ADamagedSaveIsSetAsideAndReported) {
  std::vector<uint8_t> oddLength = Utf16(kDefaultText);
  oddLength.pop_back();
  // The unit 0xD800, low byte first, opens a surrogate pair, but "[" follows instead of its second
  // half, so the text is not valid UTF-16.
  std::vector<uint8_t> loneSurrogate = {0x00, 0xD8, '[', 0x00, ']', 0x00};
  // The last entry is an empty file, which counts as damaged and not as missing.
  const std::vector<uint8_t> contents[] = {Utf16("not json"), Utf16(R"({"gameGolds":5})"), oddLength,
                                           loneSurrogate,     Utf16(R"([null,"lots"])"),   {}};
  std::vector<std::string> logged;
  engine_log::AddHandler(&logged, [&](std::string_view m, std::string_view, ELogType) { logged.emplace_back(m); });
  for (const auto& bytes : contents) {
    // Emptied for each case, so the check below means one log line per damaged load.
    logged.clear();
    WriteFile(bytes);
    auto read = user_save::LoadGameData(savePath());
    EXPECT_EQ(read.status, user_save::LoadResult::Status::DAMAGED);
    EXPECT_FALSE(read.data);
    EXPECT_FALSE(read.error.empty());
    ASSERT_TRUE(read.setAsidePath);
    EXPECT_EQ(file_io::ReadFileBytes(*read.setAsidePath), bytes);  // kept as it was
    EXPECT_FALSE(user_save::IsSaveExist(savePath()));              // the next save starts afresh
    EXPECT_EQ(logged.size(), 1u);
  }
  engine_log::RemoveHandler(&logged);
  // Six damaged files leave six set-aside names: the number goes up and no earlier file is
  // overwritten.
  EXPECT_TRUE(std::filesystem::exists(filePath() + ".damaged6"));
}

TEST_F(UserSave, ADamagedSaveIsReplacedByItsLastGoodCopy) {
  UserData d = FullRecord();
  d.gameGolds = 4321;
  ASSERT_TRUE(user_save::SaveGameData(&d, savePath()).ok);
  const auto good = file_io::ReadFileBytes(filePath());
  engine_log::SetEcho(false);
  // A text cut off in the middle and an empty file. The loop runs twice on the same copy, so
  // recovery must not use the copy up.
  for (const auto& damage : {Utf16("[1,2"), std::vector<uint8_t>{}}) {
    WriteFile(damage);
    auto read = user_save::LoadGameData(savePath());
    ASSERT_EQ(read.status, user_save::LoadResult::Status::LOADED) << read.error;
    // The status is the same as for a normal load; only this flag tells that the record came from
    // the copy.
    EXPECT_TRUE(read.restored);
    ASSERT_TRUE(read.data);
    EXPECT_EQ(read.data->gameGolds, 4321);
    EXPECT_EQ(file_io::ReadFileBytes(filePath()), good);  // written back
    ASSERT_TRUE(read.setAsidePath);
    EXPECT_EQ(file_io::ReadFileBytes(*read.setAsidePath), damage);
  }
  // The file gone altogether: the save still exists through its copy.
  std::filesystem::remove(filePath());
  EXPECT_TRUE(user_save::IsSaveExist(savePath()));
  EXPECT_EQ(user_save::LoadGameData(savePath()).data->gameGolds, 4321);
  // A save over a damaged file keeps the damaged one aside.
  WriteFile(Utf16("[broken"));
  ASSERT_TRUE(user_save::SaveGameData(&d, savePath()).ok);
  // The loop set two files aside, so this one is the third. The load without a main file had
  // nothing to set aside and took no number.
  EXPECT_EQ(file_io::ReadFileBytes(filePath() + ".damaged3"), Utf16("[broken"));
  engine_log::SetEcho(true);
}

TEST_F(UserSave, CleanSaveFileMakesTheFolderAndRemovesTheFile) {
  std::string folder = savePath() + "/User";
  // Neither the folder nor the file exists yet, and that counts as success.
  EXPECT_TRUE(user_save::CleanSaveFile(folder, filePath()));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  UserData d;
  ASSERT_TRUE(user_save::SaveGameData(&d, savePath()).ok);
  EXPECT_TRUE(user_save::CleanSaveFile(folder, filePath()));
  // A save also exists through its .bak alone, so false here shows that the copy was removed too.
  EXPECT_FALSE(user_save::IsSaveExist(savePath()));
}

// Counts read from a save file may stand anywhere in their range: they stop at its ends.
TEST(UserDataStock, ItemCountsAtTheEndsOfTheirRangeStayThere) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // kMax - 1 plus 5 would pass the end and stops at kMax, while kMax plus -1 still moves down to
  // kMax - 1: a count at its limit is not stuck there.
  struct Case {
    int stored, add, expected;
  } cases[] = {{kMax, 1, kMax}, {kMax - 1, 5, kMax}, {kMin, -1, kMin}, {kMax, -1, kMax - 1}};
  for (const Case& c : cases) {
    UserData d;
    d.itemCnt_hint = c.stored;
    // Despite its name the call changes the record: it adds to the stored count and returns the
    // new one, so both are checked.
    EXPECT_EQ(GetItemCnt(d, user_items::ITM_HINT, c.add), c.expected) << c.stored << " + " << c.add;
    EXPECT_EQ(d.itemCnt_hint, c.expected);
  }
}

TEST(UserDataStock, ItemCountsAndGold) {
  UserData d;
  EXPECT_EQ(GetItemCnt(d, user_items::ITM_UNDO, 3), 3);
  EXPECT_EQ(GetItemCnt(d, user_items::ITM_HINT, 2), 2);
  EXPECT_EQ(GetItemCnt(d, user_items::ITM_SHUFFLE, 1), 1);
  EXPECT_EQ(GetItemCnt(d, user_items::ITM_UNDO, -1), 2);
  // An id that is no item gives -1 and changes nothing; undo is still 2 afterwards. A real count
  // can be negative as well, so -1 alone does not prove a bad id.
  EXPECT_EQ(GetItemCnt(d, 3, 5), -1);  // coins are not an item
  EXPECT_EQ(GetItemCnt(d, -1, 5), -1);
  EXPECT_EQ(d.itemCnt_undo, 2);

  d.gameGolds = 200;
  EXPECT_TRUE(IsEnoughGold(d, 200));
  EXPECT_FALSE(IsEnoughGold(d, 201));
  EXPECT_TRUE(IsEnoughGold(d, -5));
  d.gameGolds = -2147483647 - 1;
  // Worked out in int, gold minus price would overflow here and could come out positive.
  EXPECT_FALSE(IsEnoughGold(d, 2147483647));  // no wrap-around to "enough"
}

}  // namespace
