// A test play of the stage editor in the whole game: the play scene builds the editor's test stage,
// a win or a loss opens the statistics panel instead of the result panels, the player's record is
// never touched, a retry plays the test stage again, and every way out leads back to the editor
// or ends the test play.
#include <functional>

#include "app/autoplay_bridge.h"
#include "editor/test_play_support.h"
#include "menus/button_handler.h"
#include "platform/driver/script_driver.h"

namespace {

TEST_F(TestPlayTest, BuildsExactlyTheTestStageAndARetryBuildsItAgain) {
  StoreReturningPlayer();
  StartTestPlay();
  EXPECT_EQ(BoardCells(), CellsOf(TestStage())) << "the packaged 2-5 is another stage";
  EXPECT_EQ(GData::GetStrStage(), "2-5");
  EXPECT_EQ(GData::limitTileMaxTypes(), kKinds);
  EXPECT_EQ(Stage()->KindLimit(), kKinds);

  TapTile(FreeTiles().front());
  game.Seconds(1.0f);
  TapButton("PauseBtn");
  TapButton("PausePanel/Panel/RestartBtn");
  ASSERT_TRUE(WaitForBoard());
  EXPECT_EQ(BoardCells(), CellsOf(TestStage()));
  EXPECT_TRUE(GData::isTestPlay());
}

TEST_F(TestPlayTest, WithoutATestStageTheDesignerGoesBackToTheEditor) {
  GData::isTestPlay() = true;
  RecordSceneLoads();
  ASSERT_TRUE(game.Open("02.PlayScene"));
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "10.EditorScene"; }, 600)) << "at " << game.RootScene();
  EXPECT_EQ(FlagWhenBuilt("10.EditorScene"), std::optional<bool>(true)) << "the editor tells what is missing";
}

TEST_F(TestPlayTest, AWonTestPlayShowsTheStatisticsAndLeavesThePlayerRecordAlone) {
  StoreReturningPlayer();
  const UserData before = GData::userData();
  StartTestPlay();
  // Every item is there, free, and gives nothing of the player's stock away.
  for (const char* item : {"UndoBtn", "HintBtn", "ShuffleBtn"}) {
    EXPECT_TRUE(Obj(item)->findChild("ClickZone")->activeSelf()) << item;
    EXPECT_TRUE(Obj(item)->findChild("FreeBg")->activeSelf()) << item;
  }
  TapTile(FreeTiles().front());
  game.Seconds(1.0f);
  TapButton("UndoBtn");
  game.Seconds(1.0f);
  EXPECT_TRUE(Bar()->inven_list.empty()) << "the free undo took the tile back";

  CountStageTiles();
  WinTestStage();
  ASSERT_TRUE(game.StepUntil([&] { return IsShown("EditorPanel"); }, 300));
  EXPECT_FALSE(IsShown("WinPanel"));
  EXPECT_TRUE(IsShown("EditorPanel/Panel/WinTxt"));
  EXPECT_FALSE(IsShown("EditorPanel/Panel/LoseTxt"));
  EXPECT_EQ(PanelNumbers(), (std::vector<std::string>{"1", "1", "100 %"}));
  game.Seconds(1.0f);  // the late ending pop-ups of a player's win would come now
  EXPECT_FALSE(IsShown("NoticePanel"));
  EXPECT_FALSE(IsShown("RewardPanel"));

  EXPECT_EQ(GData::userData(), before) << "no stars, no open level, no items, no play count";
  const user_save::LoadResult saved = user_save::LoadGameData(GData::savePath());
  ASSERT_EQ(saved.status, user_save::LoadResult::Status::LOADED);
  EXPECT_EQ(*saved.data, before);
  EXPECT_EQ(GData::GetStarCnt(kChapter, kLevel), 0);
}

TEST_F(TestPlayTest, ALossIsCountedOnceAndTheRetryPlaysTheTestStageAgain) {
  StoreReturningPlayer();
  StartTestPlay();
  FillBarWithoutTriples();
  ASSERT_TRUE(game.StepUntil([&] { return IsShown("EditorPanel"); }, 300));
  EXPECT_FALSE(IsShown("LosePanel")) << "no continue in a test play";
  EXPECT_TRUE(IsShown("EditorPanel/Panel/LoseTxt"));
  EXPECT_FALSE(IsShown("EditorPanel/Panel/WinTxt"));
  EXPECT_EQ(PanelNumbers(), (std::vector<std::string>{"1", "0", "0 %"}));
  // A second tile's test finding the bar full declares the same loss again.
  Declare(false);
  game.Seconds(0.5f);
  EXPECT_EQ(GData::current_totalPlay(), 1);

  TapButton("EditorPanel/Panel/RestartBtn");
  ASSERT_TRUE(WaitForBoard());
  EXPECT_FALSE(IsShown("EditorPanel"));
  EXPECT_FALSE(GAction::IS_GAME_OVER());
  EXPECT_EQ(BoardCells(), CellsOf(TestStage()));
  CountStageTiles();
  WinTestStage();
  ASSERT_TRUE(game.StepUntil([&] { return IsShown("EditorPanel"); }, 300));
  EXPECT_EQ(PanelNumbers(), (std::vector<std::string>{"2", "1", "50 %"}));
}

// The scripted driver's simulated player plays a test play to its end, the statistics panel,
// and reads a win from it as from a win panel.
TEST_F(TestPlayTest, AutoplayFinishesOnTheStatisticsPanel) {
  StartTestPlay();
  qe::ScriptDriver driver;
  driver.setAutoplay(std::make_unique<quenlode::PolicyBridge>());
  qe::ScriptDriver::AutoplayResult result;
  std::string error;
  ASSERT_TRUE(driver.autoplay(
      game.engine(), [this] { game.Step(); }, "careful", 1000, result, error))
      << error;
  ASSERT_TRUE(IsShown("EditorPanel"));
  EXPECT_EQ(result.end,
            IsShown("EditorPanel/Panel/WinTxt") ? qe::AutoplayPort::Phase::kWon : qe::AutoplayPort::Phase::kLost);
  EXPECT_GT(result.taps, 0);
}

TEST_F(TestPlayTest, ThePanelShowsTheRunningCountersAndNoRatingWithoutAPlay) {
  StartTestPlay();
  qe::GameObject* panel = Obj("EditorPanel");
  struct Case {
    int plays, wins;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {-1, -1, {"0", "0", "0 %"}},  // no stage record read in this run
      {0, 0, {"0", "0", "0 %"}},
      {3, 2, {"3", "2", "66 %"}},
  };
  for (const Case& c : cases) {
    GData::current_totalPlay() = c.plays;
    GData::current_totalWin() = c.wins;
    PlayPanelHooks::ShowPanel(panel);
    game.Step(2);  // the labels' own start runs after the panel shows
    EXPECT_EQ(PanelNumbers(), c.shown) << c.plays << " plays, " << c.wins << " wins";
    PlayPanelHooks::ClosePanel(panel);
    game.Step();
  }
}

TEST_F(TestPlayTest, ThePausePanelOffersTheSaveAndNamesTheEditorAsItsWayHome) {
  StartTestPlay();
  TapButton("PauseBtn");
  ASSERT_TRUE(game.StepUntil([&] { return IsShown("PausePanel"); }, 60));
  game.Step(2);  // the labels' own start runs after the panel shows
  EXPECT_EQ(TextAt("PausePanel/Panel/MainBtn/BtnText"), "Editor");
  qe::GameObject* save = Obj("PausePanel/SaveStageBtn");
  ASSERT_TRUE(save);
  EXPECT_TRUE(save->activeInHierarchy());
}

// --- the ways out

class TestPlayExitTest;
struct Exit {
  const char* name;
  std::function<void(TestPlayExitTest&)> leave;
  const char* scene;  // where it leads
};

class TestPlayExitTest : public TestPlayTest, public ::testing::WithParamInterface<Exit> {
 public:
  void TapOn(const char* a_pName) { TapButton(a_pName); }
  void Back() { game.BackKey(); }
  void End() { Declare(true); }
};

TEST_P(TestPlayExitTest, LeadsBackToTheEditorOrEndsTheTestPlay) {
  StartTestPlay();
  GetParam().leave(*this);
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == GetParam().scene; }, 120)) << "at " << game.RootScene();
  const std::string scene = GetParam().scene;
  if (scene == "10.EditorScene") {
    // The editor finds the flag set: it reads the stage just played back, and clears the flag.
    EXPECT_EQ(FlagWhenBuilt(scene), std::optional<bool>(true));
  } else {
    EXPECT_FALSE(GData::isTestPlay());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Exits, TestPlayExitTest,
    ::testing::Values(Exit{"PanelEditorButton",
                           [](TestPlayExitTest& t) {
                             t.End();
                             t.TapOn("EditorPanel/Panel/EditorBtn");
                           },
                           "10.EditorScene"},
                      Exit{"BackKeyOnThePanel",
                           [](TestPlayExitTest& t) {
                             t.End();
                             t.Back();
                           },
                           "10.EditorScene"},
                      Exit{"BackKeyOnTheBoard", [](TestPlayExitTest& t) { t.Back(); }, "10.EditorScene"},
                      Exit{"PauseHome",
                           [](TestPlayExitTest& t) {
                             t.TapOn("PauseBtn");
                             t.TapOn("PausePanel/Panel/MainBtn");
                           },
                           "10.EditorScene"},
                      // Scene changes no test-play button makes: the game's menus end the test play.
                      Exit{"TitleScene", [](TestPlayExitTest&) { ButtonHandler::GoOtherScene("01.TitleScene", false); },
                           "01.TitleScene"},
                      Exit{"ListScene", [](TestPlayExitTest&) { ButtonHandler::GoOtherScene("03.ListScene", false); },
                           "03.ListScene"}),
    [](const ::testing::TestParamInfo<Exit>& info) { return std::string(info.param.name); });

}  // namespace
