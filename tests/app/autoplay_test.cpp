// The simulated players through the real play scene: the board the scene builds is the solver's
// deal of the seed, a player makes the simulator's very taps on it through the pointer, the
// outcome agrees with the solver's verdict, and the solver's winning order wins the real game.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/autoplay_bridge.h"
#include "app/autoplay_run.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "framework/ui/c_toast_popup.h"
#include "framework/ui/c_toast_popup_manager.h"
#include "menus/panel_handler.h"
#include "play/inventory_handler.h"
#include "play/play_panel_hooks.h"
#include "solver/deal_solver.h"
#include "solver/simulator.h"
#include "support/game_session.h"

namespace {

class AutoplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto bridge = std::make_unique<quenlode::PolicyBridge>();
    m_pBridge = bridge.get();
    m_oDriver.setAutoplay(std::move(bridge));
    ASSERT_TRUE(game.Open("00.InitScene"));
    ASSERT_TRUE(quenlode::WaitForGameScene(game.engine(), m_oFrame));
  }

  // Starts the stage and waits until its board is at rest, before any tap.
  void Start(int a_nLevel, uint64_t a_nSeed) {
    std::string error;
    ASSERT_TRUE(quenlode::StartStage(game.engine(), *m_pBridge, m_oFrame, 1, a_nLevel, a_nSeed, error)) << error;
    qe::ScriptDriver::AutoplayResult none;
    ASSERT_TRUE(m_oDriver.autoplay(game.engine(), m_oFrame, "greedy", 0, none, error)) << error;
  }
  static SolverDeal DealOf(int a_nLevel, uint64_t a_nSeed) {
    const GTile::StageRead read = GTile::ReadTileLayers(1, a_nLevel, false);
    EXPECT_EQ(read.status, GTile::ReadStatus::OK);
    return read.record ? SolverDeal::FromRecord(*read.record, a_nSeed) : SolverDeal{};
  }
  static StageTileHandler* Stage() { return MyPlaySceneManager::GetHandler<StageTileHandler>("StageTileHandler"); }
  static InventoryHandler* Bar() {
    qe::GameObject* o = MyPlaySceneManager::GetObj("Inventory");
    return o ? o->getComponent<InventoryHandler>() : nullptr;
  }
  static bool IsShown(const char* a_pName) {
    qe::GameObject* o = MyPlaySceneManager::GetObj(a_pName);
    return o && o->activeInHierarchy();
  }

  GameSession game;
  qe::ScriptDriver m_oDriver;
  quenlode::PolicyBridge* m_pBridge = nullptr;
  qe::ScriptDriver::FrameFn m_oFrame = [this] { game.Step(); };
};

struct PlayCase {
  int level;
  const char* policy;
  uint64_t seed;
};

// One session plays the stages one after another, as `--autoplay` does. Greedy loses 1-13 and
// 1-17 with seed 1, so wins and losses are both compared.
TEST_F(AutoplayTest, TheRealGameMakesTheSimulatorsTapsAndAgreesWithTheSolver) {
  const PlayCase cases[] = {
      {1, "greedy", 1}, {13, "greedy", 1}, {17, "greedy", 1}, {6, "random", 3}, {10, "careful", 2}, {20, "greedy", 5},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(fmt::format("1-{} {} seed {}", c.level, c.policy, c.seed));
    const SolverDeal deal = DealOf(c.level, c.seed);
    ASSERT_GT(deal.TileCount(), 0);
    // The board at rest before the first tap is the deal, tile for tile and picture for picture.
    Start(c.level, c.seed);
    std::string error;
    const quenlode::BoardView view = quenlode::ReadBoardView(*Stage(), *Bar(), error);
    ASSERT_EQ(view.deal.TileCount(), deal.TileCount()) << error;
    for (int i = 0; i < deal.TileCount(); ++i) {
      EXPECT_EQ(view.deal.TileAt(i).depth, deal.TileAt(i).depth) << i;
      EXPECT_EQ(view.deal.TileAt(i).cell, deal.TileAt(i).cell) << i;
      EXPECT_EQ(view.deal.TileAt(i).picture, deal.TileAt(i).picture) << i;
    }

    quenlode::StagePlay play;
    ASSERT_TRUE(
        quenlode::PlayStage(game.engine(), m_oDriver, *m_pBridge, m_oFrame, c.policy, 1, c.level, c.seed, play, error))
        << error;
    const PlayResult simulated = PlayDeal(deal, *ParsePolicy(c.policy), {}, c.seed);
    EXPECT_EQ(play.won, simulated.won);
    EXPECT_EQ(play.taps, simulated.taps);
    EXPECT_EQ(IsShown(play.won ? "WinPanel" : "LosePanel"), true);
    EXPECT_EQ(play.stars >= 1, play.won);

    const SolveResult solved = DealSolver(deal, c.seed).Solve({});
    if (play.won) {
      EXPECT_EQ(solved.verdict, Verdict::kWinnable);
    }
    if (solved.verdict == Verdict::kUnwinnable) {
      EXPECT_FALSE(play.won);
    }
  }
}

// Greedy loses the deal of 1-13 with seed 1 after seven taps; the solver finds it winnable, and
// its order of taps, played through the pointer on the real board, wins.
TEST_F(AutoplayTest, TheSolversWinningOrderWinsTheRealGame) {
  const SolverDeal deal = DealOf(13, 1);
  ASSERT_FALSE(PlayDeal(deal, PolicyKind::kGreedy, {}, 1).won);
  const SolveResult solved = DealSolver(deal, 1).Solve({});
  ASSERT_EQ(solved.verdict, Verdict::kWinnable);
  ASSERT_EQ(static_cast<int>(solved.moves.size()), deal.TileCount());

  Start(13, 1);
  for (const SolverMove& move : solved.moves) {
    ASSERT_EQ(move.kind, SolverMove::Kind::kTap);
    ASSERT_TRUE(game.StepUntil([&] { return m_pBridge->phase() == qe::AutoplayPort::Phase::kReady; }, 600));
    const SolverDeal::Tile& at = deal.TileAt(move.tile);
    const TileInstancePtr tile = Stage()->tileLayers[at.depth].tileList[at.cell];
    ASSERT_TRUE(GTile::IsValidTileInstance(tile)) << at.depth << ":" << at.cell;
    const int before = m_pBridge->tilesOnBoard();
    game.TapObj(*tile->tile_handle->clickZone);
    ASSERT_EQ(m_pBridge->tilesOnBoard(), before - 1) << "the tap on " << at.depth << ":" << at.cell << " took it";
  }
  EXPECT_TRUE(game.StepUntil([&] { return IsShown("WinPanel"); }, 600));
  EXPECT_FALSE(IsShown("LosePanel"));
}

// A stage that is not at rest for the player (the pause panel, a toast or a notice over the
// board) is reported with what stands there, never played into; a toast that goes by itself is
// waited for. A run of stages refuses a span with a stage the build lacks.
TEST_F(AutoplayTest, WhatCannotBePlayedIsReported) {
  struct OverCase {
    const char* what;
    std::function<void()> open;
    const char* error;    // empty: played once it went
    bool isPanel = true;  // closed by the back key; a toast is closed by hand
  };
  const OverCase cases[] = {
      {"pause", [&] { game.TapObj(*game.engine().findPath("PauseBtn/ClickZone")); },
       "autoplay: expected a stage at rest to play, got busy (PausePanel stands over the board)"},
      {"notice", [] { PlayPanelHooks::ShowNotice("NoticeAdsFunc"); },
       "autoplay: expected a stage at rest to play, got busy (NoticePanel stands over the board)"},
      // Taps went on into the toast before (and were swallowed by its blocker).
      {"toast that stays", [] { CToastPopupManager::Instance()->ShowToastPopup("Stays", 60); },
       "autoplay: expected a stage at rest to play, got busy (ToastPopup stands over the board)", false},
      {"toast", [] { CToastPopupManager::Instance()->ShowToastPopup("Goes", 2); }, "", false},
  };
  for (const OverCase& c : cases) {
    SCOPED_TRACE(c.what);
    Start(2, 1);
    c.open();
    game.Step(2);
    qe::ScriptDriver::AutoplayResult result;
    std::string error;
    const bool played = m_oDriver.autoplay(game.engine(), m_oFrame, "greedy", 3, result, error);
    if (*c.error == '\0') {
      EXPECT_TRUE(played) << error;
      EXPECT_EQ(result.taps, 3);
    } else {
      EXPECT_FALSE(played);
      EXPECT_EQ(error, c.error);
      EXPECT_EQ(result.taps, 0);
      if (c.isPanel) {
        game.BackKey();
      } else if (qe::GameObject* toast = game.engine().find("ToastPopup")) {
        toast->getComponent<CToastPopup>()->ClosePopup();
      }
      ASSERT_TRUE(game.StepUntil([&] { return !PanelHandler::TopPanel() && !game.engine().find("ToastPopup"); }, 120));
    }
  }

  std::vector<std::pair<int, int>> stages;
  std::string error;
  EXPECT_TRUE(quenlode::ListStages({1, 19, 1, 20}, stages, error));
  EXPECT_EQ(stages, (std::vector<std::pair<int, int>>{{1, 19}, {1, 20}}));
  EXPECT_FALSE(quenlode::ListStages({1, 19, 999, 1}, stages, error));
  EXPECT_NE(error.find("there is no stage"), std::string::npos) << error;
}

}  // namespace
