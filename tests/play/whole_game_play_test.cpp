// The play scene as a player meets it, in the whole game: the first start, the fly-in under its
// cover, a win and what it records, a loss and the continue, the back key during a result, and
// input faster than the animations. Every step is checked against the stage's invariants.
#include <filesystem>

#include "board/cover_board.h"
#include "board/play_status.h"
#include "framework/sound/c_snd_manager.h"
#include "platform/anim/tween.h"
#include "play/play_panel_hooks.h"
#include "play/reward_handler.h"
#include "player/user_data_file.h"
#include "services/native/service_settings.h"
#include "whole_game_play_support.h"

namespace {

TEST_F(WholeGamePlayTest, FirstStartShowsTheFirstTutorialPageAndAWinIsKept) {
  ASSERT_TRUE(game.Open("00.InitScene"));
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "02.PlayScene" && IsShown("TutorialPanel"); }));
  qe::GameObject* pages = Obj("TutorialPanel")->findPath("Panel/TutorialFront");
  ASSERT_TRUE(pages);
  EXPECT_TRUE(pages->findChild("Tutorial_1")->activeSelf());
  EXPECT_FALSE(pages->findChild("Tutorial_2")->activeSelf());
  EXPECT_EQ(GData::userData().watchTutorial, 0);
  ASSERT_TRUE(WaitForBoard());
  EXPECT_EQ(GData::GetStrStage(), "1-1");
  game.TapObj(*pages->findPath("Tutorial_1/Buttons/CloseBtn/ClickZone"));
  EXPECT_FALSE(IsShown("TutorialPanel"));

  CountStageTiles();
  WinByTaps();
  ASSERT_TRUE(game.StepUntil([&] { return IsShown("WinPanel"); }, 300));
  EXPECT_EQ(GData::GetStarCnt(1, 1), 3);
  for (const char* star : {"StarL", "StarM", "StarR"})
    EXPECT_TRUE(Obj("WinPanel")->findDescendant(star)->findChild("StarFg")->activeSelf()) << star;
  EXPECT_EQ(GData::userData().openLevel, 2);
  const user_save::LoadResult saved = user_save::LoadGameData(GData::savePath());
  ASSERT_EQ(saved.status, user_save::LoadResult::Status::LOADED);
  EXPECT_EQ(saved.data->openLevel, 2);
  EXPECT_EQ(saved.data->hasStarCnt->Find("1")->front(), 3);

  TapButton("WinPanel/Panel/NextBtn");
  ASSERT_TRUE(WaitForBoard());
  EXPECT_EQ(GData::GetStrStage(), "1-2");
  EXPECT_FALSE(GAction::IS_GAME_OVER()) << "the new stage is not over";
  EXPECT_TRUE(GTile::history().empty()) << "a new stage starts with no undo record";
  EXPECT_TRUE(Bar()->inven_list.empty());
}

TEST_F(WholeGamePlayTest, TheCoverSwallowsTapsUntilTheBoardHasFlownIn) {
  UserData& data = GData::userData();
  data.watchTutorial = 3;
  GData::isLoadFirst() = false;
  ASSERT_TRUE(game.Open("02.PlayScene"));
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "02.PlayScene" && AppearenceObjCs::IsCoverActive(); }));
  // Mid-flight the layers are away from home; a tap where a tile will stand takes nothing.
  const TileInstancePtr first = BoardTiles().front();
  game.Seconds(0.9f);
  ASSERT_TRUE(AppearenceObjCs::IsCoverActive());
  TapTile(first);
  EXPECT_TRUE(Bar()->inven_list.empty());
  ASSERT_TRUE(WaitForBoard());
  CountStageTiles();
  EXPECT_EQ(Invariants(), "");
  TapTile(FreeTiles().front());
  EXPECT_EQ(Bar()->inven_list.size(), 1u);
}

TEST_F(WholeGamePlayTest, ALossOffersTheContinueAndCoinsBringFourTilesBack) {
  StartAt(4);
  CountStageTiles();
  FillBarWithoutTriples();
  ASSERT_TRUE(game.StepUntil([&] { return IsShown("LosePanel"); }, 300));
  // The back key never closes a result panel.
  for (int i = 0; i < 30; ++i) game.BackKey();
  EXPECT_TRUE(IsShown("LosePanel"));
  EXPECT_FALSE(IsShown("PausePanel"));

  const int boardBefore = static_cast<int>(BoardTiles().size());
  // A second press while the first continue is under way pays nothing more.
  TapButton("LosePanel/Panel/ContinueBtn_Coin");
  TapButton("LosePanel/Panel/ContinueBtn_Coin");
  EXPECT_EQ(GData::userData().gameGolds, 100);
  ASSERT_TRUE(game.StepUntil([&] { return static_cast<int>(BoardTiles().size()) == boardBefore + 4; }, 120));
  game.Seconds(0.6f);
  EXPECT_FALSE(IsShown("LosePanel"));
  EXPECT_EQ(Bar()->inven_list.size(), 3u);
  EXPECT_EQ(GData::isPlayerLose(), false);
  EXPECT_EQ(Invariants(), "");
  // Play goes on: a free tile can be taken again, and the stage can still be won.
  WinByTaps();
  EXPECT_TRUE(game.StepUntil([&] { return IsShown("WinPanel"); }, 300));
}

TEST_F(WholeGamePlayTest, TheBackKeyAtEveryMomentOfAWinLeavesTheResultAlone) {
  StartAt(1);
  CountStageTiles();
  const int coins = GData::userData().gameGolds;
  // The back key on every frame from the first tap until well after the win panel is up.
  std::vector<TileInstancePtr> order = BoardTiles();
  std::stable_sort(order.begin(), order.end(), [](const TileInstancePtr& a, const TileInstancePtr& b) {
    return a->tile_handle->GetTileImg().get() < b->tile_handle->GetTileImg().get();
  });
  for (const TileInstancePtr& tile : order) {
    TapTile(tile);
    for (int i = 0; i < 30; ++i) game.BackKey();
    // A back key that landed between two taps may have paused the game: carry on as a player
    // would, from the pause panel.
    if (IsShown("PausePanel")) TapButton("PausePanel/Panel/PauseBtns/PausePlayBtn");
    ASSERT_EQ(Invariants(), "");
  }
  for (int i = 0; i < 240; ++i) game.BackKey();
  EXPECT_TRUE(IsShown("WinPanel"));
  EXPECT_FALSE(IsShown("PausePanel"));
  EXPECT_EQ(GData::GetStarCnt(1, 1), 3);
  EXPECT_EQ(GData::userData().openLevel, 2);
  EXPECT_EQ(GData::userData().gameGolds, coins) << "a win of 1-1 pays no coins";
  // The win panel's buttons still answer.
  TapButton("WinPanel/Panel/NextBtn");
  ASSERT_TRUE(WaitForBoard());
  EXPECT_EQ(GData::GetStrStage(), "1-2");
}

TEST_F(WholeGamePlayTest, ATapOnEveryFrameKeepsEveryTileInOnePlace) {
  StartAt(5);
  CountStageTiles();
  const std::vector<TileInstancePtr> all = BoardTiles();
  // Cycle through every tile position, covered or not, taken or not, one tap a frame.
  for (size_t frame = 0; frame < 600 && !GData::isPlayerWin() && !IsShown("WinPanel") && !IsShown("LosePanel");
       ++frame) {
    const TileInstancePtr& tile = all[(frame * 7) % all.size()];
    if (tile->tile_obj) game.engine().events().queuePointerDown(game.CentreOf(*tile->tile_obj));
    game.Step();
    if (tile->tile_obj) game.engine().events().queuePointerUp(game.CentreOf(*tile->tile_obj));
    game.Step();
    ASSERT_EQ(Invariants(), "") << "after frame " << frame;
  }
}

TEST_F(WholeGamePlayTest, ItemsPressedWhileTilesFlyNeverLoseATile) {
  StartAt(7);  // undo, hint and shuffle open, three of each
  CountStageTiles();
  ASSERT_EQ(GData::userData().itemCnt_undo, 3);
  const char* items[] = {"UndoBtn", "HintBtn", "ShuffleBtn", "UndoBtn", "HintBtn"};
  for (const char* item : items) {
    TapTile(FreeTiles().front());
    TapButton(item);  // the tile is still on its way into the bar
    for (int i = 0; i < 40; ++i) {
      game.Step();
      ASSERT_EQ(Invariants(), "") << "after " << item;
    }
    game.Seconds(1.5f);
    ASSERT_EQ(Invariants(), "") << "after " << item;
    if (IsShown("LosePanel") || IsShown("WinPanel")) break;
  }
  // Only what was carried out was paid for.
  const UserData& data = GData::userData();
  EXPECT_GE(data.itemCnt_undo, 0);
  EXPECT_LE(data.itemCnt_undo + data.itemCnt_hint + data.itemCnt_shuffle, 9);
}

TEST_F(WholeGamePlayTest, ARestartStartsTheStageOverWithAnEmptyHistory) {
  StartAt(4);
  CountStageTiles();
  const int plays = GData::userData().playCount;
  TapTile(FreeTiles().front());
  game.Seconds(0.1f);
  TapTile(FreeTiles().front());
  game.Seconds(1.0f);
  ASSERT_FALSE(GTile::history().empty());
  TapButton("PauseBtn");
  ASSERT_TRUE(IsShown("PausePanel"));
  TapButton("PausePanel/Panel/RestartBtn");
  ASSERT_TRUE(WaitForBoard());
  EXPECT_FALSE(IsShown("PausePanel"));
  EXPECT_TRUE(GTile::history().empty());
  EXPECT_TRUE(Bar()->inven_list.empty());
  EXPECT_EQ(GData::userData().playCount, plays + 1);
  EXPECT_EQ(static_cast<int>(BoardTiles().size()), m_nStageTiles);
  EXPECT_EQ(Invariants(), "");
  // Every button answers after the restart.
  TapButton("PauseBtn");
  EXPECT_TRUE(IsShown("PausePanel"));
}

// A restart lands its board whatever frame it falls on, the frame the last fly-in lands included:
// the new layers carry the old ones' names, and the old fly-in's landing must not take them out
// of the fly-in (leaving the board off the screen under a lifted cover). The frames after the
// first restart sweep past that landing.
TEST_F(WholeGamePlayTest, ARestartDuringTheFlyInLandsTheNewBoardOnAnyFrame) {
  CServiceSettings::Get().m_eAdsMode = EHouseAdsMode::NO_FILL;  // no interstitial between restarts
  StartAt(7);
  CountStageTiles();
  for (int frames = 50; frames <= 62; ++frames) {
    SCOPED_TRACE(testing::Message() << frames << " frames between the restarts");
    TapButton("PauseBtn");
    TapButton("PausePanel/Panel/RestartBtn");
    game.Step(frames);
    game.BackKey();
    ASSERT_TRUE(IsShown("PausePanel"));
    TapButton("PausePanel/Panel/RestartBtn");
    ASSERT_TRUE(WaitForBoard());
    // Every layer stands at home, on the board root's origin.
    for (const auto& layer : Stage()->tileLayers) {
      const qe::Vec3 at = layer.parrent_obj->localPosition();
      EXPECT_NEAR(at.x, 0, 0.01f) << layer.parrent_obj->name();
      EXPECT_NEAR(at.y, 0, 0.01f) << layer.parrent_obj->name();
    }
    // And the board takes taps.
    ASSERT_FALSE(FreeTiles().empty());
    TapTile(FreeTiles().front());
    game.Seconds(0.1f);
    EXPECT_EQ(Bar()->inven_list.size(), 1u);
    ASSERT_EQ(Invariants(), "");
  }
}

}  // namespace

namespace {

// The pause panel's toggles change the player's settings and the sound at once, and the next
// play scene starts with them.
TEST_F(WholeGamePlayTest, ThePauseTogglesSetTheSoundAndTheRecord) {
  StartAt(1);
  TapButton("PauseBtn");
  ASSERT_TRUE(IsShown("PausePanel"));
  TapButton("PausePanel/Panel/BgmBtn");
  TapButton("PausePanel/Panel/FxBtn");
  const UserData& data = GData::userData();
  EXPECT_TRUE(data.isDisableBgm);
  EXPECT_TRUE(data.isDisableFxSound);
  EXPECT_FALSE(data.isDisableVibrate);
  EXPECT_TRUE(CSndManager::Instance()->IsMuteBGSnd());
  EXPECT_TRUE(CSndManager::Instance()->IsMuteFXSnds());
  EXPECT_TRUE(Obj("PausePanel/Panel/BgmBtn/BtnFgOff")->activeSelf());
  TapButton("PausePanel/Panel/BgmBtn");
  EXPECT_FALSE(data.isDisableBgm);
  EXPECT_FALSE(CSndManager::Instance()->IsMuteBGSnd());
  // Resume: the panel goes and the board takes taps again.
  TapButton("PausePanel/Panel/PauseBtns/PausePlayBtn");
  EXPECT_FALSE(IsShown("PausePanel"));
  CountStageTiles();
  TapTile(FreeTiles().front());
  EXPECT_EQ(Bar()->inven_list.size(), 1u);
  // A restart of the scene keeps the effects muted.
  TapButton("PauseBtn");
  TapButton("PausePanel/Panel/RestartBtn");
  ASSERT_TRUE(WaitForBoard());
  EXPECT_TRUE(CSndManager::Instance()->IsMuteFXSnds());
}

}  // namespace

namespace {

// A reward on screen is taken, once, by the back key as by its plain button: the key never drops
// the 200 coins of a chapter.
TEST_F(WholeGamePlayTest, TheBackKeyOnARewardTakesItOnce) {
  StartAt(1);
  const int coins = GData::userData().gameGolds;
  qe::GameObject* panel = Obj("RewardPanel");
  ASSERT_TRUE(panel);
  PlayStatus::OnChapterRewardOpened();  // as the chapter's gauge leaves it
  PlayPanelHooks::ShowPanel(panel);
  panel->findDescendant("RewardAncr")->getComponent<RewardHandler>()->SetReward(200, 0, 0, 0);
  ASSERT_TRUE(IsShown("RewardPanel"));
  game.BackKey();
  EXPECT_FALSE(IsShown("RewardPanel"));
  EXPECT_EQ(GData::userData().gameGolds, coins + 200);
  for (int i = 0; i < 5; ++i) game.BackKey();
  EXPECT_EQ(GData::userData().gameGolds, coins + 200) << "paid once";
}

}  // namespace

namespace {

// "Home" leads to the title, which keeps the record, and its start button plays the open level.
TEST_F(WholeGamePlayTest, HomeLeadsToTheTitleAndStartPlaysTheOpenLevel) {
  StartAt(1, 3);  // replaying 1-1 with 1-3 open
  TapButton("PauseBtn");
  TapButton("PausePanel/Panel/MainBtn");
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "01.TitleScene"; }, 600));
  game.Seconds(0.5f);
  const user_save::LoadResult saved = user_save::LoadGameData(GData::savePath());
  ASSERT_EQ(saved.status, user_save::LoadResult::Status::LOADED) << "the title writes the record";
  EXPECT_EQ(saved.data->openLevel, 3);
  qe::GameObject* start = game.engine().findPath("StartBtn/ClickZone");
  ASSERT_TRUE(start);
  game.TapObj(*start);
  ASSERT_TRUE(WaitForBoard());
  EXPECT_EQ(GData::GetStrStage(), "1-3");
}

}  // namespace

namespace {

// A board draws only what can be seen: a tile that a tile two layers up stands on is hidden once
// the layers have landed, and shows again as soon as the one above it is taken.
TEST_F(WholeGamePlayTest, TilesUnderATileTwoLayersUpAreNotDrawn) {
  StartAt(1);
  StageSaveData record = OwnStage(1);
  const std::vector<int> cells = {30, 31, 39, 40};
  for (int d = 0; d < 4; ++d) record.AddTileList(d, cells);
  ASSERT_TRUE(Stage()->BuildStage(record));
  for (const TileInstancePtr& tile : BoardTiles()) EXPECT_FALSE(tile->tile_handle->IsHidden()) << "flying in";
  ASSERT_TRUE(WaitForBoard());
  CountStageTiles();
  EXPECT_EQ(Invariants(), "");
  // The stacks of the four cells hide their two lower tiles; the extra tiles that make the count a
  // multiple of three stand in cells of their own and show.
  int hidden = 0;
  for (const TileInstancePtr& tile : BoardTiles()) {
    const TileHandler& h = *tile->tile_handle;
    const bool stacked = h.layerDepth < 2 && std::find(cells.begin(), cells.end(), h.fieldIdx) != cells.end();
    EXPECT_EQ(h.IsHidden(), stacked) << h.layerDepth << ":" << h.fieldIdx;
    hidden += h.IsHidden();
  }
  EXPECT_EQ(hidden, 8);
  const TileInstancePtr top = Stage()->tileLayers[3].tileList[30];
  ASSERT_TRUE(top && !top->tile_handle->IsBlind());
  TapTile(top);
  EXPECT_FALSE(Stage()->tileLayers[1].tileList[30]->tile_handle->IsHidden());
  EXPECT_FALSE(top->tile_handle->IsHidden());
  EXPECT_EQ(Invariants(), "");
}

}  // namespace

namespace {

// The last six tiles taken as two triples, the second while the first is still being matched:
// each clear finds the board empty and declares the win. The play and the win count once.
TEST_F(WholeGamePlayTest, TwoTriplesClearingAfterTheBoardIsEmptyWinOnce) {
  StartAt(2);
  StageSaveData record = OwnStage(2);
  record.limitTileMaxTypes = 2;
  record.AddTileList(0, {10, 12, 14, 28, 30, 32});
  ASSERT_TRUE(Stage()->BuildStage(record));
  ASSERT_TRUE(WaitForBoard());
  CountStageTiles();
  ASSERT_EQ(FreeTiles().size(), 6u);
  const int plays = GData::current_totalPlay();
  const int wins = GData::current_totalWin();
  ASSERT_GE(plays, 0) << "the stage's counters were read";
  // Three of one picture, then the other three a few frames later.
  std::vector<TileInstancePtr> order = FreeTiles();
  std::stable_sort(order.begin(), order.end(), [](const TileInstancePtr& a, const TileInstancePtr& b) {
    return a->tile_handle->GetTileImg().get() < b->tile_handle->GetTileImg().get();
  });
  for (size_t i = 0; i < order.size(); ++i) {
    TapTile(order[i]);
    game.Step(i == 2 ? 12 : 1);
  }
  ASSERT_TRUE(game.StepUntil([&] { return IsShown("WinPanel"); }, 300));
  game.Seconds(3.0f);
  EXPECT_EQ(GData::current_totalPlay(), plays + 1);
  EXPECT_EQ(GData::current_totalWin(), wins + 1);
  EXPECT_EQ(GData::GetStarCnt(1, 2), 3);
}

}  // namespace
