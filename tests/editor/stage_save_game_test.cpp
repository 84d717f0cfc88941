// The stage editor's save from a test play, through the statistics panel's save button and the
// pause panel's (the button action BTN_SAVE): the stage restarts, its record goes to the player's
// stage file of its chapter and level with the running play counters, and the notice "SaveFunc"
// tells where, or that the save failed.
#include <fstream>

#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "editor/test_play_support.h"
#include "framework/core/c_extension.h"

namespace {

struct SaveButton {
  const char* name;
  const char* path;    // the button
  bool isAfterResult;  // on the statistics panel, which a result opens
};

class StageSaveTest : public TestPlayTest, public ::testing::WithParamInterface<SaveButton> {
 protected:
  void PressSave() {
    if (GetParam().isAfterResult) {
      if (!IsShown("EditorPanel")) Declare(true);
    } else {
      TapButton("PauseBtn");
      ASSERT_TRUE(IsShown("PausePanel/SaveStageBtn")) << "offered in a test play";
    }
    TapButton(GetParam().path);
  }
  void CloseNotice() {
    TapButton("NoticePanel/Panel/FrontType/SaveFunc/OkBtn");
    ASSERT_FALSE(IsShown("NoticePanel"));
  }
  std::optional<GTile::SaveData> SavedStage() {
    const auto bytes = StageFileIO::ReadAllBytes(StageFilePath());
    if (!bytes) return std::nullopt;
    StageCodec::Decoded decoded = StageCodec::Decode(*bytes, CExtension::BOM::HONOUR);
    return decoded.ok() ? decoded.record : std::nullopt;
  }
  std::string NoticeText() { return TextAt("NoticePanel/Panel/FrontType/SaveFunc/Text"); }
};

TEST_P(StageSaveTest, RestartsAndWritesTheStageWithItsCountersWhereTheNoticeSays) {
  StartTestPlay();
  TapTile(FreeTiles().front());
  game.Seconds(1.0f);
  ASSERT_EQ(Bar()->inven_list.size(), 1u);

  PressSave();
  EXPECT_TRUE(Bar()->inven_list.empty()) << "the stage starts over";
  ASSERT_TRUE(WaitForBoard());
  EXPECT_EQ(BoardCells(), CellsOf(TestStage()));
  ASSERT_TRUE(IsShown("NoticePanel/Panel/FrontType/SaveFunc"));
  EXPECT_FALSE(IsShown("NoticePanel/Panel/FrontType/NoticeComingSoon"));
  EXPECT_EQ(NoticeText(), "[Save path]\n" + StageFilePath());
  std::optional<GTile::SaveData> saved = SavedStage();
  ASSERT_TRUE(saved);
  EXPECT_EQ(CellsOf(*saved), CellsOf(TestStage()));
  EXPECT_EQ(saved->chapter, kChapter);
  EXPECT_EQ(saved->stageLevel, kLevel);
  EXPECT_EQ(saved->limitTileMaxTypes, kKinds);
  EXPECT_EQ(saved->totalPlay, 0) << "a first save of a place starts its counters from zero";

  // A later save carries the counters the designer has read.
  CloseNotice();
  GData::current_totalPlay() = 4;
  GData::current_totalWin() = 3;
  if (!GetParam().isAfterResult) TapButton("PausePanel/Panel/PauseBtns/PausePlayBtn");
  PressSave();
  saved = SavedStage();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->totalPlay, 4);
  EXPECT_EQ(saved->totalWin, 3);
  EXPECT_EQ(CellsOf(*saved), CellsOf(TestStage()));
  EXPECT_TRUE(GData::isTestPlay()) << "the save keeps the test play going";
}

TEST_P(StageSaveTest, AFailedWriteSaysSoAndNeverShowsAPath) {
  StartTestPlay();
  // A plain file where the chapter's folder should be: the stage file cannot be made.
  const std::string folder = GData::savePath() + GData::GetStageChapterDirName(kChapter);
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path());
  std::ofstream(folder) << "not a folder";
  PressSave();
  ASSERT_TRUE(IsShown("NoticePanel/Panel/FrontType/SaveFunc"));
  EXPECT_EQ(NoticeText(), "[Save failed]\n" + StageFilePath());
  EXPECT_FALSE(SavedStage());
}

INSTANTIATE_TEST_SUITE_P(Buttons, StageSaveTest,
                         ::testing::Values(SaveButton{"StatisticsPanel", "EditorPanel/Panel/SaveBtn", true},
                                           SaveButton{"PausePanel", "PausePanel/SaveStageBtn", false}),
                         [](const ::testing::TestParamInfo<SaveButton>& info) { return std::string(info.param.name); });

// The save button stays where a player's game has no use for it.
TEST_F(TestPlayTest, APlayersPausePanelOffersNoStageSave) {
  GData::userData().watchTutorial = 3;
  GData::isLoadFirst() = false;
  ASSERT_TRUE(game.Open("02.PlayScene"));
  ASSERT_TRUE(WaitForBoard());
  TapButton("PauseBtn");
  ASSERT_TRUE(IsShown("PausePanel"));
  EXPECT_FALSE(IsShown("PausePanel/SaveStageBtn"));
}

}  // namespace
