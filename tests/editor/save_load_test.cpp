// The tile counter and the save / load / test-play buttons: the warning a save gives for a
// count that cannot be played, where a save goes (never into the packaged stages without
// --dev), what a failed write shows, a round trip through the file, the load that finds
// nothing (and leaves the record alone), and the test play.
#include <filesystem>
#include <string>
#include <vector>

#include "board/g_tile.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "editor/editor_controls_support.h"
#include "editor/stage_record.h"
#include "framework/core/c_extension.h"

namespace {

// Compared exactly with the counter's colour: green for a count that can be played, red for one
// that cannot.
constexpr qe::Color kRed{1, 0, 0, 1};
constexpr qe::Color kGreen{0, 1, 0, 1};

// A file that cannot be read comes back as an empty vector, so a missing file shows up in the
// comparison that follows and not as an access to an empty optional.
std::vector<uint8_t> Bytes(const std::filesystem::path& file) {
  return StageFileIO::ReadAllBytes(file.string()).value_or(std::vector<uint8_t>{});
}

// Fixture for the buttons: a test sets the stage and the board's record, presses a button by name,
// then looks at the message boxes, the GData values and the files under the two roots, dataDir()
// and assets().
class SaveLoadTest : public EditorControlsTest {
 protected:
  void SetUp() override {
    EditorControlsTest::SetUp();
    BuildControls(true);
  }
  // Looks the button up below the slp_ object, so the name must exist there. A press that is
  // refused fails the test; the ASSERT leaves only this helper, and the test's own lines after it
  // still run.
  void Click(const std::string& name) {
    ASSERT_TRUE(slp_->gameObject()->findChild(name)->getComponent<qe::Button>()->press()) << name;
  }
  // The player's own copy: stage 2-7 is Save/Stage/Chapter_2/Stage_2.7.txt under the data folder.
  std::filesystem::path PlayerFile(int chapter, int level) const {
    return dataDir() / "Save" / "Stage" / ("Chapter_" + std::to_string(chapter)) /
           ("Stage_" + std::to_string(chapter) + "." + std::to_string(level) + ".txt");
  }
  // Same layout under the assets root but without the .txt ending: stage 1-2 is
  // Save/Stage/Chapter_1/Stage_1.2.
  std::filesystem::path PackagedFile(int chapter, int level) const {
    return assets() / "Save" / "Stage" / ("Chapter_" + std::to_string(chapter)) /
           ("Stage_" + std::to_string(chapter) + "." + std::to_string(level));
  }
  // Writes the encoded record straight to the assets root, so a packaged stage can be set up
  // without going through the save under test.
  void Package(int chapter, int level, const StageSaveData& record) {
    ASSERT_TRUE(StageFileIO::WriteAllBytes(PackagedFile(chapter, level).string(), StageCodec::Encode(record)));
  }
  // Sets the stage numbers and the board's record separately. The record's own chapter and level
  // stay as passed, so a test can hand in 0 and 0 and see the save fill in the real ones.
  void EditStage(int chapter, int level, const StageSaveData& record) {
    GData::current_chapter() = chapter;
    GData::current_lv() = level;
    board_->save = record;
  }
  // A failed decode is reported with its error and yields an empty record, so the caller's
  // comparisons fail too and nothing is read from an empty optional.
  static StageSaveData Decoded(const std::vector<uint8_t>& bytes) {
    StageCodec::Decoded d = StageCodec::Decode(bytes, CExtension::BOM::HONOUR);
    EXPECT_TRUE(d.ok()) << d.error;
    return d.record.value_or(StageSaveData{});
  }
  std::string SaveMessage() const { return TextOf(saveBox_, "MessageTxt"); }
  bool IsWarnShown() const { return saveBox_->findChild("WarnTxt")->activeSelf(); }
};

TEST_F(SaveLoadTest, TheCounterSaysWhetherTheStageCanBePlayedAndTheSaveWarnsWhenNot) {
  struct Case {
    int count;
    bool isPlayable;
    // Tiles short of the next multiple of three: 7 gives 2, 8 gives 1, and 0 counts as 3 short. A
    // playable count gives -1, not 0.
    int missing;  // allTileCnt
  };
  // The cases go from unplayable to playable and back, so the colour, the button and the warning
  // must each be reset and not just set once.
  const std::vector<Case> cases = {{7, false, 2}, {9, true, -1}, {8, false, 1}, {0, false, 3}, {3, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    count_->UpdateTileCount(c.count);
    EXPECT_EQ(num_->text, std::to_string(c.count));
    EXPECT_EQ(num_->color, c.isPlayable ? kGreen : kRed);
    EXPECT_EQ(play_->interactable(), c.isPlayable);
    EXPECT_EQ(slp_->isRunPossible, c.isPlayable);
    EXPECT_EQ(slp_->allTileCnt, c.missing);

    // Hidden again for each case, so the box seen below was opened by this click.
    saveBox_->setActive(false);
    Click("SaveBtn");  // saving is allowed either way
    EXPECT_TRUE(saveBox_->activeSelf());
    EXPECT_EQ(SaveMessage(), "스테이지를 저장했습니다.\n" + PlayerFile(1, 1).string());
    EXPECT_EQ(IsWarnShown(), !c.isPlayable);
    if (!c.isPlayable) {
      EXPECT_EQ(TextOf(saveBox_, "WarnTxt"), "Warn: Tile not matched -> " + std::to_string(c.missing));
    }
  }
}

TEST_F(SaveLoadTest, NothingIsPlayableBeforeTheFirstCount) {
  EXPECT_EQ(num_->text, "0");
  EXPECT_EQ(num_->color, kRed);
  EXPECT_FALSE(play_->interactable());
  EXPECT_FALSE(slp_->isRunPossible);
}

TEST_F(SaveLoadTest, ASavedStageLoadsBackAsItWasDrawn) {
  // The save stores this limit in the record; it returns as the last argument of the expected
  // record below.
  GData::limitTileMaxTypes() = 9;
  // Chapter and level start at 0, cell 0 is used as a real cell, and the third layer is empty.
  const StageSaveData drawn = StageRecord(0, 0, {{1, 2, 3}, {0, 5, 9}, {}});
  EditStage(2, 7, drawn);
  // Gives the save an edit layer to clear, so the -1 below is its doing.
  GData::current_editLayer() = 1;
  Click("SaveBtn");
  ASSERT_TRUE(std::filesystem::exists(PlayerFile(2, 7)));
  EXPECT_EQ(SaveMessage(), "스테이지를 저장했습니다.\n" + PlayerFile(2, 7).string());
  // The save takes the stage's numbers and leaves no edit layer; the board's record keeps its
  // layers as drawn (the file drops the empty one).
  EXPECT_EQ(GData::current_editLayer(), -1);
  EXPECT_EQ(board_->save.layerInfo, drawn.layerInfo);
  EXPECT_EQ(board_->save.chapter, 2);
  EXPECT_EQ(board_->save.stageLevel, 7);

  // With the record emptied, the layers compared after the load can only come from the file.
  board_->save = StageSaveData{};
  EditStage(2, 7, StageSaveData{});
  Click("LoadBtn");
  EXPECT_FALSE(loadFailBox_->activeSelf());
  // Differs from the drawn record in three ways: the numbers are 2 and 7, the limit is 9 and the
  // empty layer is gone.
  const StageSaveData expected = StageRecord(2, 7, {{1, 2, 3}, {0, 5, 9}}, 9);
  EXPECT_EQ(board_->save, expected);
}

TEST_F(SaveLoadTest, LoadTakesThePlayersFileBeforeThePackagedStage) {
  Package(3, 4, StageRecord(3, 4, {{10, 11, 12}}));
  EditStage(3, 4, StageSaveData{});
  Click("LoadBtn");
  EXPECT_EQ(board_->save, StageRecord(3, 4, {{10, 11, 12}}));

  // Now both files exist for 3-4, and their different cells tell which one was loaded.
  ASSERT_TRUE(
      StageFileIO::WriteAllBytes(PlayerFile(3, 4).string(), StageCodec::Encode(StageRecord(3, 4, {{20, 21, 22}}))));
  Click("LoadBtn");
  EXPECT_EQ(board_->save, StageRecord(3, 4, {{20, 21, 22}}));
}

TEST_F(SaveLoadTest, AStageWithNoFileShowsTheFailureAndLeavesTheRecordAlone) {
  // No chapter 40 is shipped, and the player has drawn none.
  const StageSaveData drawn = StageRecord(40, 6, {{4, 5, 6}});
  EditStage(40, 6, drawn);
  Click("LoadBtn");
  EXPECT_TRUE(loadFailBox_->activeSelf());
  EXPECT_EQ(TextOf(loadFailBox_, "MessageTxt"), "해당 스테이지는 불러올 파일이 없습니다.");
  EXPECT_EQ(board_->save, drawn);
  EXPECT_EQ(GData::current_chapter(), 40);
  EXPECT_EQ(GData::current_lv(), 6);
}

TEST_F(SaveLoadTest, ABrokenFileIsNamedAndLeavesTheRecordAlone) {
  const StageSaveData drawn = StageRecord(5, 6, {{4, 5, 6}});
  EditStage(5, 6, drawn);
  Package(5, 6, StageRecord(5, 6, {{1, 2, 3}}));  // not taken in place of the player's broken file
  const std::string junk = "not a stage";
  // This file exists but cannot be decoded, which gives a different message from a missing file:
  // it names the path.
  ASSERT_TRUE(StageFileIO::WriteAllBytes(PlayerFile(5, 6).string(),
                                         {reinterpret_cast<const uint8_t*>(junk.data()), junk.size()}));
  Click("LoadBtn");
  EXPECT_TRUE(loadFailBox_->activeSelf());
  EXPECT_EQ(TextOf(loadFailBox_, "MessageTxt"), "The stage file could not be read:\n" + PlayerFile(5, 6).string());
  EXPECT_EQ(board_->save, drawn);
}

TEST_F(SaveLoadTest, WithoutDevASaveLeavesThePackagedStageAloneAndWithItReplacesIt) {
  Package(1, 2, StageRecord(1, 2, {{30, 31, 32}}));
  const std::vector<uint8_t> shipped = Bytes(PackagedFile(1, 2));
  EditStage(1, 2, StageRecord(0, 0, {{40, 41, 42}}));

  Click("SaveBtn");
  EXPECT_EQ(Bytes(PackagedFile(1, 2)), shipped);
  EXPECT_EQ(Decoded(Bytes(PlayerFile(1, 2))).layerInfo, StageRecord(1, 2, {{40, 41, 42}}).layerInfo);
  // Nothing else appeared among the packaged files either.
  int packagedFiles = 0;
  // The walk also visits folders; they add 0, and each regular file adds 1.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets() / "Save"))
    packagedFiles += entry.is_regular_file();
  EXPECT_EQ(packagedFiles, 1);

  // From here the same button writes to the packaged file; the board still holds cells 40 to 42.
  GData::isRunPC() = true;
  Click("SaveBtn");
  const StageSaveData packaged = Decoded(Bytes(PackagedFile(1, 2)));
  EXPECT_EQ(packaged.layerInfo, StageRecord(1, 2, {{40, 41, 42}}).layerInfo);
  EXPECT_EQ(packaged.chapter, 1);
  EXPECT_EQ(packaged.stageLevel, 2);
  EXPECT_EQ(SaveMessage(), "스테이지를 저장했습니다.\n" + PackagedFile(1, 2).string());
}

TEST_F(SaveLoadTest, AWriteThatFailsIsReportedAsAFailure) {
  // A file where the chapter's folder should be: the folder cannot be made, so nothing can be
  // written there (as on a read-only disk).
  std::filesystem::create_directories(dataDir() / "Save" / "Stage");
  StageFileIO::WriteAllBytes((dataDir() / "Save" / "Stage" / "Chapter_1").string(), {});
  // Seven tiles would bring up the warning on a save that succeeds, so its absence below comes
  // from the failure.
  count_->UpdateTileCount(7);
  EditStage(1, 3, StageRecord(0, 0, {{1, 2, 3, 4, 5, 6, 7}}));
  Click("SaveBtn");
  EXPECT_TRUE(saveBox_->activeSelf());
  EXPECT_EQ(SaveMessage(), "Could not save the stage:\n" + PlayerFile(1, 3).string());
  EXPECT_FALSE(IsWarnShown());
  EXPECT_FALSE(slp_->lastSaveOk);
}

TEST_F(SaveLoadTest, ATestPlaySavesTheTestStageAndOpensThePlayScene) {
  EditStage(2, 3, StageRecord(0, 0, {{1, 2, 3}, {4, 5, 6}}));
  // The count given here decides, not the record: six tiles are drawn, yet 7 is refused.
  count_->UpdateTileCount(7);
  EXPECT_FALSE(play_->press());
  slp_->OnClickPlay();  // refused for a count that cannot be played, however it is called
  EXPECT_FALSE(GData::isTestPlay());
  const std::filesystem::path testStage = dataDir() / "Save" / "Stage" / "TestStage.txt";
  EXPECT_FALSE(std::filesystem::exists(testStage));

  count_->UpdateTileCount(6);
  Click("PlayBtn");
  EXPECT_TRUE(GData::isTestPlay());
  // Read before any further frame runs, so the click itself must have written the file.
  const StageSaveData saved = Decoded(Bytes(testStage));
  EXPECT_EQ(saved.layerInfo, StageRecord(2, 3, {{1, 2, 3}, {4, 5, 6}}).layerInfo);
  EXPECT_EQ(saved.chapter, 2);
  EXPECT_EQ(saved.stageLevel, 3);
  // The scene change is given frames to finish before the active scene is checked.
  Frames(30);
  ASSERT_TRUE(engine().scenes().activeScene());
  EXPECT_EQ(engine().scenes().activeScene()->name(), "02.PlayScene");
}

TEST_F(SaveLoadTest, TheSaveNoticeShowsWhereTheStageWent) {
  auto* popup = engine().scenes().activeScene()->find("NoticePopup")->getComponent<ZtNoticePopup>();
  qe::GameObject* notice = popup->gameObject()->findChild("SuccessSaveFile");
  // Calls the popup directly, with no save behind it; the path is only text to show.
  popup->ShowSaveNotice(true, "/somewhere/Stage_1.1.txt");
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_EQ(TextOf(notice, "MessageTxt"), "스테이지를 저장했습니다.\n/somewhere/Stage_1.1.txt");
  popup->ShowSaveNotice(false);
  EXPECT_FALSE(notice->activeSelf());
}

}  // namespace
