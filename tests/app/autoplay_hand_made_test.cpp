// A hand-made stage in the real game: a small pyramid with many kinds, packaged in place of 1-1
// in a copy of the assets. Of its deals, one the solver proves unwinnable is lost by every
// simulated player in the real game, and one it proves winnable (greedy loses it) is won by
// replaying the solver's order of taps through the pointer.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/autoplay_bridge.h"
#include "app/autoplay_run.h"
#include "app/component_types.h"
#include "app/game_wiring.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "framework/core/static_state.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/install.h"
#include "services/native/service_settings.h"
#include "solver/deal_solver.h"
#include "solver/simulator.h"
#include "support/temp_dir.h"

namespace {

// Four layers, 4 x 4, 3 x 3, 2 x 2 and 1 tile, each layer's block one cell in from the last's
// (odd layers sit half a cell right and down, so each tile lies on four below it): 30 tiles of
// ten kinds, few enough to solve at once, enough kinds that some deals cannot be won.
StageSaveData Pyramid() {
  StageSaveData record;
  record.chapter = 1;
  record.stageLevel = 1;
  record.limitTileMaxTypes = 10;
  for (int depth = 0; depth < 4; ++depth) {
    std::vector<int> cells;
    const int side = 4 - depth, first = 2 + depth / 2;
    for (int column = first; column < first + side; ++column)
      for (int row = first; row < first + side; ++row) cells.push_back(column * 9 + row);
    record.AddTileList(depth, cells);
  }
  return record;
}

struct Deals {
  std::optional<uint64_t> unwinnable, greedyLoses;  // seeds
};

Deals FindDeals(const StageSaveData& record) {
  Deals found;
  for (uint64_t seed = 1; seed < 500 && !(found.unwinnable && found.greedyLoses); ++seed) {
    const SolverDeal deal = SolverDeal::FromRecord(record, seed);
    const Verdict verdict = DealSolver(deal, seed).Solve({}).verdict;
    if (verdict == Verdict::kUnwinnable && !found.unwinnable) found.unwinnable = seed;
    if (verdict == Verdict::kWinnable && !PlayDeal(deal, PolicyKind::kGreedy, {}, seed).won && !found.greedyLoses)
      found.greedyLoses = seed;
  }
  return found;
}

class HandMadeStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(QUENLODE_SOURCE_DIR "/assets", m_oAssets.path(), std::filesystem::copy_options::recursive);
    const std::string stage = (m_oAssets.path() / "Save/Stage/Chapter_1/Stage_1.1").string();
    const std::vector<uint8_t> bytes = StageCodec::Encode(m_oRecord);
    ASSERT_TRUE(StageFileIO::WriteAllBytes(stage, bytes));

    static_state::ResetAll();
    CServiceSettings::Get().m_oCountryCode = "US";
    qe::EngineConfig config;
    config.headless = true;
    config.fixedDt = 1.0f / 60;
    config.assetsDir = m_oAssets.path().string();
    config.dataDir = m_oData.path().string();
    m_oEngine = std::make_unique<qe::Engine>(config);
    qe::sdl::installDecoders(*m_oEngine);
    quenlode::RegisterComponentTypes();
    quenlode::InstallGameHooks();
    qe::installSceneLoader(*m_oEngine);
    auto bridge = std::make_unique<quenlode::PolicyBridge>();
    m_pBridge = bridge.get();
    m_oDriver.setAutoplay(std::move(bridge));
    std::string error;
    ASSERT_TRUE(m_oEngine->scenes().loadScene("00.InitScene", qe::LoadSceneMode::Single, &error)) << error;
    ASSERT_TRUE(quenlode::WaitForGameScene(*m_oEngine, m_oFrame));
  }
  void TearDown() override {
    m_oEngine.reset();
    static_state::ResetAll();
  }
  void Step() { m_oEngine->step(0); }

  const StageSaveData m_oRecord = Pyramid();
  TempDir m_oAssets, m_oData;
  std::unique_ptr<qe::Engine> m_oEngine;
  qe::ScriptDriver m_oDriver;
  quenlode::PolicyBridge* m_pBridge = nullptr;
  qe::ScriptDriver::FrameFn m_oFrame = [this] { Step(); };
};

TEST_F(HandMadeStageTest, AnUnwinnableDealIsLostAndTheSolversOrderWinsAWinnableOne) {
  const Deals deals = FindDeals(m_oRecord);
  ASSERT_TRUE(deals.unwinnable) << "no deal of the pyramid is unwinnable";
  ASSERT_TRUE(deals.greedyLoses) << "greedy wins every winnable deal of the pyramid";

  for (PolicyKind policy : AllPolicies()) {
    SCOPED_TRACE(PolicyName(policy));
    quenlode::StagePlay play;
    std::string error;
    ASSERT_TRUE(quenlode::PlayStage(*m_oEngine, m_oDriver, *m_pBridge, m_oFrame, PolicyName(policy), 1, 1,
                                    *deals.unwinnable, play, error))
        << error;
    EXPECT_FALSE(play.won) << "seed " << *deals.unwinnable;
  }

  const uint64_t seed = *deals.greedyLoses;
  const SolverDeal deal = SolverDeal::FromRecord(m_oRecord, seed);
  const SolveResult solved = DealSolver(deal, seed).Solve({});
  ASSERT_EQ(solved.verdict, Verdict::kWinnable);
  std::string error;
  ASSERT_TRUE(quenlode::StartStage(*m_oEngine, *m_pBridge, m_oFrame, 1, 1, seed, error)) << error;
  qe::Engine& engine = *m_oEngine;
  for (const SolverMove& move : solved.moves) {
    ASSERT_EQ(move.kind, SolverMove::Kind::kTap);
    for (int i = 0; i < 600 && m_pBridge->phase() != qe::AutoplayPort::Phase::kReady; ++i) Step();
    ASSERT_EQ(m_pBridge->phase(), qe::AutoplayPort::Phase::kReady);
    const SolverDeal::Tile& at = deal.TileAt(move.tile);
    StageTileHandler* stage = MyPlaySceneManager::GetHandler<StageTileHandler>("StageTileHandler");
    const TileInstancePtr tile = stage->tileLayers[at.depth].tileList[at.cell];
    ASSERT_TRUE(GTile::IsValidTileInstance(tile)) << at.depth << ":" << at.cell;
    ASSERT_EQ(tile->tile_handle->GetTileImg(), stage->tileImgs[at.picture]) << "the board is the deal";
    // Press and release at the centre of the tile's click zone, as the driver's autoplay does.
    const qe::Vec2 centre = qe::screenRectOf(engine, *tile->tile_handle->clickZone).center();
    engine.events().queuePointerDown(centre);
    Step();
    engine.events().queuePointerUp(centre);
    Step();
  }
  qe::GameObject* win = MyPlaySceneManager::GetObj("WinPanel");
  for (int i = 0; i < 600 && !(win && win->activeInHierarchy()); ++i) Step();
  ASSERT_TRUE(win);
  EXPECT_TRUE(win->activeInHierarchy());
}

}  // namespace
