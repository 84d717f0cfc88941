// Saving and loading stage files, the stage statics, existence tests and the stage index.
#include <gtest/gtest.h>

#include <cerrno>

#include "board/g_tile.h"
#include "board_test_support.h"
#include "framework/core/static_state.h"
#include "platform/io/safe_file.h"
#include "support/temp_dir.h"

namespace {

using StageFiles = BoardEngineTest;

// Gives a placeholder for a file that is absent or does not decode, so a comparison fails with
// readable text instead of reading an empty optional.
std::string ReadStoredText(const std::string& path) {
  const auto bytes = StageFileIO::ReadAllBytes(path);
  if (!bytes) return "<missing>";
  return StageCodec::DecodeText(*bytes, CExtension::BOM::HONOUR).value_or("<broken>");
}

// Pushes the entries straight into layerInfo so that null lists, empty lists and unsorted keys
// reach the save just as the case wrote them. The level and counters stay 0.
StageSaveData RecordWithLayers(const std::vector<std::pair<std::string, std::optional<std::vector<int>>>>& layers) {
  StageSaveData record;
  record.chapter = 2;
  for (const auto& [key, cells] : layers) record.layerInfo->push_back({key, cells});
  return record;
}

// The save drops layers without cells and sorts the rest by depth, but never renumbers them: "0"
// and "2" around a cleared "1" stay "0" and "2". Closing the gap would move the upper layer down
// on the board.
TEST_F(StageFiles, SavingCleansTheLayerMapAndKeepsEveryLayerAtItsDepth) {
  using Cells = std::optional<std::vector<int>>;
  struct Case {
    const char* what;
    StageSaveData record;
    std::string storedMap;
  };
  const Case cases[] = {
      {"an empty layer goes; one whose only tile is in cell 0 stays",
       RecordWithLayers(
           {{"0", Cells(std::vector<int>{5, 6})}, {"1", Cells(std::vector<int>{0})}, {"2", Cells(std::vector<int>{})}}),
       R"({"0":[5,6],"1":[0]})"},
      {"a cleared layer between two leaves its gap: the layer above keeps its depth",
       RecordWithLayers(
           {{"0", Cells(std::vector<int>{1})}, {"1", Cells(std::vector<int>{})}, {"2", Cells(std::vector<int>{4, 7})}}),
       R"({"0":[1],"2":[4,7]})"},
      {"keys added as 2, 0 are stored in depth order, each at its depth",
       RecordWithLayers({{"2", Cells(std::vector<int>{30})}, {"0", Cells(std::vector<int>{3})}}),
       R"({"0":[3],"2":[30]})"},
      {"a null list goes", RecordWithLayers({{"0", std::nullopt}, {"1", Cells(std::vector<int>{0, 8})}}),
       R"({"1":[0,8]})"},
      {"nothing left is an empty map", RecordWithLayers({{"0", Cells(std::vector<int>{})}}), "{}"},
  };
  for (const Case& c : cases) {
    StageSaveData record = c.record;
    const std::string path = GTile::SaveTileLayers(7, record, {}, false);
    // The 7 in the file name comes from the level argument, the 2 from the record's chapter.
    EXPECT_EQ(path, data() + "/Save/Stage/Chapter_2/Stage_2.7.txt") << c.what;
    // The level stored inside stays the record's own 0, although the file is named for level 7.
    EXPECT_EQ(ReadStoredText(path), "[" + c.storedMap + ",2,0,0,0,0]") << c.what;
    // The next case writes to the same path, so removing the file keeps it from reading what this
    // one left.
    StageFileIO::DeleteFile(path);
  }
}

// Whether a stage was already stored at the target decides what happens to the counters: a new
// place starts at zero, an existing one takes the numbers in the record.
TEST_F(StageFiles, SavingPicksItsPlaceAndResetsCountersOnlyTheFirstTime) {
  StageSaveData record;
  record.chapter = 3;
  record.stageLevel = 12;
  record.totalPlay = 40;
  record.totalWin = 10;
  record.AddTileList(0, {1, 2, 3});

  const std::string path = GTile::SaveTileLayers(12, record, {}, false);
  EXPECT_EQ(path, data() + "/Save/Stage/Chapter_3/Stage_3.12.txt");
  // The record carried 40 plays and 10 wins, but nothing was stored here yet, so zeros are
  // written.
  EXPECT_EQ(ReadStoredText(path), R"([{"0":[1,2,3]},3,12,0,0,0])");

  // A second save of the same place keeps the counters it is given.
  record.totalPlay = 41;
  record.totalWin = 11;
  GTile::SaveTileLayers(12, record, {}, false);
  EXPECT_EQ(ReadStoredText(path), R"([{"0":[1,2,3]},3,12,41,11,0])");

  // The level argument names the file, the record's chapter the folder.
  EXPECT_EQ(GTile::SaveTileLayers(5, record, {}, false), data() + "/Save/Stage/Chapter_3/Stage_3.5.txt");
  // A given name replaces both the chapter folder and the stage name, and the file lies directly
  // under Save/Stage.
  EXPECT_EQ(GTile::SaveTileLayers(12, record, "TestStage", false), data() + "/Save/Stage/TestStage.txt");
  // The packaged copy replaces the packaged stage itself.
  EXPECT_EQ(GTile::SaveTileLayers(12, record, {}, true), assets() + "/Save/Stage/Chapter_3/Stage_3.12");
  EXPECT_TRUE(GTile::IsExistStage(3, 12));
}

// Saves once normally, then again with a failing write, and compares the stored text before and
// after.
TEST_F(StageFiles, ASaveThatCannotBeWrittenKeepsTheOldStage) {
  StageSaveData record;
  record.chapter = 3;
  record.stageLevel = 2;
  record.AddTileList(0, {1, 2, 3});
  const std::string path = GTile::SaveTileLayers(2, record, {}, false);
  ASSERT_FALSE(path.empty());
  const std::string before = ReadStoredText(path);

  // The disk fills up while the new stage is written: the old stage must still be there.
  qe::io::Syscalls full = qe::io::RealSyscalls();
  // Only write is replaced, with -1 and ENOSPC as on a full disk. The other calls stay real, so
  // the save gets as far as writing before it fails.
  full.write = [](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  record.AddTileList(1, {4, 5});
  {
    // The inner block limits the failing write to this one save; the read after it runs with the
    // real calls again.
    qe::io::ScopedSyscalls scoped(full);
    // An empty path is how a failed save is reported, where a successful one returns the place it
    // wrote.
    EXPECT_EQ(GTile::SaveTileLayers(2, record, {}, false), "");
  }
  // The second layer was already in the record when the save failed, so a partly replaced file
  // would show here as different text.
  EXPECT_EQ(ReadStoredText(path), before);
}

// The data folder holds cells 10 to 12 and the package 20 to 22 for the same stage 1-4, so a load
// from the wrong place shows up in the cells.
TEST_F(StageFiles, LoadingReadsEachPlace) {
  StageSaveData record;
  record.chapter = 1;
  record.stageLevel = 4;
  record.AddTileList(0, {10, 11, 12});
  GTile::SaveTileLayers(4, record, {}, false);
  GTile::SaveTileLayers(4, record, "TestStage", false);
  PackageStage(1, 4, {20, 21, 22});

  // Whole records can be compared because the counters are 0 already; otherwise the reset on a
  // first save would make them differ.
  EXPECT_EQ(GTile::LoadTileLayers(1, 4, true), record);
  EXPECT_EQ(GTile::LoadTileLayers(1, 4, true, "Test", "TestStage"), record);
  // The editor's load: a data folder of its own, whose "Save" holds the chapter folders.
  EXPECT_EQ(GTile::LoadTileLayers(1, 4, true, data()), record);
  const auto packaged = GTile::LoadTileLayers(1, 4, false);
  ASSERT_TRUE(packaged);
  EXPECT_EQ(packaged->layerInfo->front().cells, (std::vector<int>{20, 21, 22}));

  EXPECT_FALSE(GTile::LoadTileLayers(1, 5, true));
  EXPECT_FALSE(GTile::LoadTileLayers(1, 5, false));
  // LoadTileLayers gives the same empty result for a missing and a broken file; the status of
  // ReadTileLayers tells them apart.
  EXPECT_EQ(GTile::ReadTileLayers(1, 5, false).status, GTile::ReadStatus::MISSING);
}

TEST_F(StageFiles, FilesOnDiskMayCarryAByteOrderMark) {
  // FF FE is the UTF-16 little-endian mark. Saving does not write one, so the test puts it in
  // front of the text and writes the file itself.
  std::vector<uint8_t> bytes = {0xFF, 0xFE};
  const auto text = CExtension::ExToUTF16LE(R"([{"0":[4,5,6]},1,2,0,0,3])").value();
  bytes.insert(bytes.end(), text.begin(), text.end());
  ASSERT_TRUE(StageFileIO::WriteAllBytes(data() + "/Save/Stage/Chapter_1/Stage_1.2.txt", bytes));
  const auto record = GTile::LoadTileLayers(1, 2, true);
  ASSERT_TRUE(record);
  // The limit is the last of the six elements, so reading 3 shows the array was decoded to its
  // end.
  EXPECT_EQ(record->limitTileMaxTypes, 3);
}

TEST_F(StageFiles, BrokenFilesAreLoggedAndGiveNoRecord) {
  LogCapture log;
  // The text "one" stands in the third element, where the level belongs, which is why the error
  // below names stageLevel.
  PackageStageText(1, 1, R"([{"0":[1,2]},1,"one",0,0,0])");
  const GTile::StageRead read = GTile::ReadTileLayers(1, 1, false);
  EXPECT_EQ(read.status, GTile::ReadStatus::BROKEN);
  EXPECT_FALSE(read.record.has_value());
  EXPECT_EQ(read.place, "Save/Stage/Chapter_1/Stage_1.1");
  EXPECT_NE(read.error.find("stageLevel"), std::string::npos) << read.error;

  EXPECT_FALSE(GTile::LoadTileLayers(1, 1, false));
  EXPECT_TRUE(log.Contains("Save/Stage/Chapter_1/Stage_1.1 does not decode")) << log.messages.size();
  // The file is there, but a stage counts as existing only if it gives a record.
  EXPECT_FALSE(GTile::IsExistStage(1, 1));

  // A stored null decodes without error yet holds no record, so it has its own status instead of
  // BROKEN, and the stage still does not exist.
  PackageStageText(1, 2, "null");
  EXPECT_EQ(GTile::ReadTileLayers(1, 2, false).status, GTile::ReadStatus::NIL);
  EXPECT_FALSE(GTile::IsExistStage(1, 2));
}

// Values out of range are raised to usable ones on the way into the statics: chapter 0 and level
// -3 become 1, and -8 plays become 0. A limit of 0, meaning every picture, becomes 23.
TEST_F(StageFiles, LoadPlayInfoFillsTheStatics) {
  StageSaveData record;
  record.chapter = 0;
  record.stageLevel = -3;
  record.totalPlay = -8;
  record.totalWin = 4;
  record.AddTileList(2, {1});
  record.AddTileList(0, {2});
  // Set to something other than -1 beforehand, so the check below proves that loading clears the
  // edited layer.
  GData::current_editLayer() = 5;
  GTile::LoadPlayInfo(record);
  EXPECT_EQ(GData::current_chapter(), 1);
  EXPECT_EQ(GData::current_lv(), 1);
  EXPECT_EQ(GData::current_depth(), 2);  // the first key, not the lowest
  EXPECT_EQ(GData::limitTileMaxTypes(), 23);
  EXPECT_EQ(GData::current_totalPlay(), 0);
  EXPECT_EQ(GData::current_totalWin(), 4);
  EXPECT_EQ(GData::current_editLayer(), -1);

  // The counters come from the first stage loaded and then run on.
  StageSaveData next;
  next.chapter = 2;
  next.stageLevel = 6;
  next.limitTileMaxTypes = 9;
  next.totalPlay = 100;
  next.totalWin = 50;
  // This second load replaces chapter, level, depth and limit, but its 100 plays and 50 wins are
  // ignored: the totals already hold 0 and 4 from the first.
  GTile::LoadPlayInfo(next);
  EXPECT_EQ(GData::current_chapter(), 2);
  EXPECT_EQ(GData::current_lv(), 6);
  EXPECT_EQ(GData::current_depth(), -1);  // no layers
  EXPECT_EQ(GData::limitTileMaxTypes(), 9);
  EXPECT_EQ(GData::current_totalPlay(), 0);
  EXPECT_EQ(GData::current_totalWin(), 4);
}

// The way back from the statics to a record. An unset limit of -1 is stored as 23, and saving
// clears the edited layer just as loading does.
TEST_F(StageFiles, SavePlayInfoFillsTheRecord) {
  GData::current_chapter() = 4;
  GData::current_lv() = 9;
  GData::current_totalPlay() = 30;
  GData::current_totalWin() = 20;
  GData::limitTileMaxTypes() = -1;
  GData::current_editLayer() = 3;
  StageSaveData record;
  GTile::SavePlayInfo(record);
  EXPECT_EQ(record.chapter, 4);
  EXPECT_EQ(record.stageLevel, 9);
  EXPECT_EQ(record.totalPlay, 30);
  EXPECT_EQ(record.totalWin, 20);
  EXPECT_EQ(record.limitTileMaxTypes, 23);
  EXPECT_EQ(GData::current_editLayer(), -1);

  // Before any stage was loaded the counters are unset (-1); the record stores no count then.
  GData::current_totalPlay() = -1;
  GData::current_totalWin() = -1;
  // The record still holds 30 and 20 from the first call, so the zeros show that unset counters
  // overwrite old values and are not skipped.
  GTile::SavePlayInfo(record);
  EXPECT_EQ(record.totalPlay, 0);
  EXPECT_EQ(record.totalWin, 0);
}

// The last level is the end of the unbroken run that starts at level 1, not the highest level
// found. A gap or an undecodable stage ends the run.
TEST_F(StageFiles, ExistenceAndLastLevelFollowThePackagedStages) {
  EXPECT_EQ(GData::GetLastLevel(), 0);
  for (int level = 2; level <= 20; ++level) PackageStage(1, level);
  EXPECT_EQ(GData::GetLastLevel(), 0);  // level 1 missing: nothing counts
  PackageStage(1, 1);
  EXPECT_EQ(GData::GetLastLevel(), 20);
  PackageStageText(1, 7, "[{\"0\":");  // a broken level ends the run too
  {
    // Reading the broken level 7 logs an error, which is expected here and is captured.
    LogCapture quiet;
    EXPECT_EQ(GData::GetLastLevel(), 6);
  }

  GData::current_lv() = 20;
  // Level 20 closes a chapter, so the next stage would be 2-1, which is not packaged yet.
  EXPECT_FALSE(GTile::IsExistNextStage());
  PackageStage(2, 1);
  EXPECT_TRUE(GTile::IsExistNextStage());  // level 20 is followed by level 1 of the next chapter
  // Within a chapter the next stage is simply level 6, which still exists; the broken level 7
  // plays no part.
  GData::current_lv() = 5;
  EXPECT_TRUE(GTile::IsExistNextStage());
}

// The arguments are a page and its size, the result the first chapter of the page and the last
// opened one. Page 2 of size 4 starts at (2 - 1) * 4 + 1 = 5.
TEST_F(StageFiles, OpenedChaptersOfAPage) {
  for (int chapter : {1, 2, 3, 5}) PackageStage(chapter, 1);
  EXPECT_EQ(GData::GetLastOpendChapter(1, 4), std::make_pair(1, 3));  // stops at the missing chapter 4
  EXPECT_EQ(GData::GetLastOpendChapter(1, 2), std::make_pair(1, 2));  // and at the end of the page
  EXPECT_EQ(GData::GetLastOpendChapter(2, 4), std::make_pair(5, 5));
  // With nothing opened the last chapter is one less than the first, 8 against 9, so a loop from
  // first to last runs zero times.
  EXPECT_EQ(GData::GetLastOpendChapter(3, 4), std::make_pair(9, 8));  // nothing on that page
}

TEST_F(StageFiles, StageIndexGivesTheChapterCount) {
  LogCapture log;
  GData::LoadChapterIndex();
  EXPECT_EQ(GData::chapterIndex(), 0);
  EXPECT_TRUE(log.Contains("Error: Save/StageInfo/StageIndex file not found"));

  // White space and the line end around the number are accepted.
  WriteUtf16(assets() + "/Save/StageInfo/StageIndex", " 3\r\n");
  log.messages.clear();
  GData::LoadChapterIndex();
  EXPECT_EQ(GData::chapterIndex(), 3);
  EXPECT_TRUE(log.messages.empty());
  EXPECT_EQ(GData::GetLastChapter(), 3);
  // Page 2 of size 5 would start at chapter 6, but the index ends at 3. The last chapter is capped
  // by the index and may be smaller than the first, so callers must expect an empty range.
  EXPECT_EQ(GData::GetLastChapter(2, 5), std::make_pair(6, 3));

  // Text, zero, a negative number and a number with a trailing letter are all refused. The count
  // of 3 loaded before must not survive, and the log line is the one for a missing file.
  for (const char* bad : {"three", "0", "-2", "4x"}) {
    WriteUtf16(assets() + "/Save/StageInfo/StageIndex", bad);
    log.messages.clear();
    GData::LoadChapterIndex();
    EXPECT_LE(GData::chapterIndex(), 0) << bad;
    EXPECT_TRUE(log.Contains("file not found")) << bad;
  }
}

// The stages we ship: all 20 levels of chapter 1 load and the index names one chapter.
class ShippedStages : public ::testing::Test {
 protected:
  // Reads the real assets from the source tree but gives the engine a data folder of its own for
  // this test process, so nothing is written beside the shipped files.
  void SetUp() override {
    qe::EngineConfig config;
    config.assetsDir = std::string(QUENLODE_SOURCE_DIR) + "/assets";
    config.dataDir = (TestProcessFolder() / "board-shipped").string();
    dataDir_ = config.dataDir;
    engine_ = std::make_unique<qe::Engine>(config);
    static_state::ResetAll();
  }
  void TearDown() override {
    // The engine goes first, so its data folder is not removed while it is still running. The
    // statics are reset last, or the chapter count loaded here would leak into later tests.
    engine_.reset();
    std::filesystem::remove_all(dataDir_);
    static_state::ResetAll();
  }
  std::string dataDir_;
  std::unique_ptr<qe::Engine> engine_;
};

TEST_F(ShippedStages, ChapterOneHasTwentyLevels) {
  LogCapture log;
  GData::LoadChapterIndex();
  EXPECT_EQ(GData::chapterIndex(), 12);
  EXPECT_EQ(GData::GetLastLevel(), 20);
  // Each stage must also carry its own chapter and level inside, which a file copied under another
  // name would not.
  for (int level = 1; level <= 20; ++level) {
    const auto record = GTile::LoadTileLayers(1, level, false);
    ASSERT_TRUE(record) << level;
    EXPECT_EQ(record->chapter, 1);
    EXPECT_EQ(record->stageLevel, level);
  }
  // The capture spans the index and the twenty loads, so a single logged complaint about a shipped
  // file fails the test.
  EXPECT_TRUE(log.messages.empty());
}

}  // namespace
