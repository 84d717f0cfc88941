#pragma once
// A test play of the stage editor in the whole game: the editor's "TestStage" put into the player's
// stage folder as the editor's play button leaves it, the test-play flag set, and the play scene
// opened. Scene loads are recorded; the editor scene stands in as an empty scene while the game
// cannot build it yet.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/play_status.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/graphic.h"
#include "play/play_panel_hooks.h"
#include "play/whole_game_play_support.h"
#include "player/user_data_file.h"

class TestPlayTest : public WholeGamePlayTest {
 protected:
  static constexpr int kChapter = 2;
  static constexpr int kLevel = 5;
  static constexpr int kKinds = 7;

  // 21 tiles, seven kinds of three: two full columns of layer 0 and three tiles of layer 1, one
  // of them over four tiles of layer 0, one over two and one over none.
  static GTile::SaveData TestStage() {
    GTile::SaveData stage;
    std::vector<int> bottom;
    for (int cell = 0; cell < 18; ++cell) bottom.push_back(cell);
    stage.AddTileList(0, bottom);
    stage.AddTileList(1, {0, 10, 20});
    stage.chapter = kChapter;
    stage.stageLevel = kLevel;
    stage.limitTileMaxTypes = kKinds;
    return stage;
  }
  static std::map<int, std::vector<int>> CellsOf(const GTile::SaveData& a_oStage) {
    std::map<int, std::vector<int>> cells;
    for (const auto& layer : *a_oStage.layerInfo) cells[std::stoi(layer.key)] = *layer.cells;
    return cells;
  }
  std::map<int, std::vector<int>> BoardCells() {
    std::map<int, std::vector<int>> cells;
    for (const auto& [depth, cell] : GTile::GetTileIdx1D(Stage()->tileLayers)) cells[depth].push_back(cell);
    return cells;
  }

  // The player's record as a returning player left it in the file: far enough for every item,
  // whose first gift has not been given yet.
  void StoreReturningPlayer() {
    UserData& data = GData::userData();
    data.openChapter = 1;
    data.openLevel = 10;
    data.watchTutorial = 3;
    data.gameGolds = 500;
    data.isFrontAdsOn = true;
    GData::isLoadFirst() = false;
    ASSERT_TRUE(GData::SaveGameData());
  }
  // As the editor's play button leaves the game: the test stage saved, the flag set, the editor's
  // chapter and level current; then the play scene.
  void StartTestPlay() {
    GTile::SaveData stage = TestStage();
    ASSERT_FALSE(GTile::SaveTileLayers(kLevel, stage, GData::testSaveName, false).empty());
    GData::isTestPlay() = true;
    GData::current_chapter() = kChapter;
    GData::current_lv() = kLevel;
    RecordSceneLoads();
    ASSERT_TRUE(game.Open("02.PlayScene"));
    ASSERT_TRUE(WaitForBoard());
  }

  // Wins the stage on the board by taps, each tile landing before the next: a picture the bar
  // holds first, else a tile of the upper layer (which frees the tiles below), else the picture
  // with the most free tiles. On this stage the bar then never holds more than six tiles.
  void WinTestStage() {
    for (int guard = 0; guard < 100 && !BoardTiles().empty(); ++guard) {
      std::map<const qe::Sprite*, int> held, free;
      for (const auto& t : Bar()->inven_list) ++held[t->tile_handle->GetTileImg().get()];
      const std::vector<TileInstancePtr> tiles = FreeTiles();
      ASSERT_FALSE(tiles.empty());
      for (const auto& t : tiles) ++free[t->tile_handle->GetTileImg().get()];
      auto rank = [&](const TileInstancePtr& t) {
        const qe::Sprite* picture = t->tile_handle->GetTileImg().get();
        return held[picture] * 100 + t->tile_handle->layerDepth * 10 + free[picture];
      };
      TapTile(*std::max_element(tiles.begin(), tiles.end(),
                                [&](const TileInstancePtr& a, const TileInstancePtr& b) { return rank(a) < rank(b); }));
      game.Seconds(1.3f);
      ASSERT_EQ(Invariants(), "");
    }
  }

  // The test play ends as the bar would end it.
  void Declare(bool a_bIsWin) {
    if (a_bIsWin)
      PlayStatus::DeclareWin();
    else
      PlayStatus::DeclareLoss();
    ASSERT_TRUE(game.StepUntil([&] { return IsShown("EditorPanel"); }, 60));
  }

  std::string TextAt(const char* a_pPath) {
    qe::GameObject* o = Obj(a_pPath);
    auto* text = o ? o->getComponent<qe::Text>() : nullptr;
    return text ? text->text : "(no text at " + std::string(a_pPath) + ")";
  }
  // Plays, wins and rating as the statistics panel shows them.
  std::vector<std::string> PanelNumbers() {
    return {TextAt("EditorPanel/Panel/TotalPlay"), TextAt("EditorPanel/Panel/TotalWin"),
            TextAt("EditorPanel/Panel/TotalRating")};
  }

  // The test-play flag when the scene was built (before any of its components ran), or nothing
  // when it was not loaded.
  std::optional<bool> FlagWhenBuilt(const std::string& a_oScene) const {
    for (const auto& [name, flag] : m_oLoads)
      if (name == a_oScene) return flag;
    return std::nullopt;
  }

  std::string StageFilePath() const {
    return GData::savePath() + GData::GetStageChapterDirName(kChapter) +
           GData::GetStageSaveName(kChapter, kLevel, true);
  }

  void RecordSceneLoads() {
    qe::Resources* resources = &game.engine().resources();
    game.engine().scenes().setBuilder([this, resources](qe::Scene& scene, const std::string& name, std::string& error) {
      m_oLoads.emplace_back(name, GData::isTestPlay());
      if (qe::loadSceneFile(*resources, scene, "Scenes/" + name, error)) return true;
      // The editor scene stands in as an empty scene where the game cannot build it yet (its own
      // load is the shipped-scene test's); what is checked here is the way to it.
      if (name != "10.EditorScene") return false;
      error.clear();  // a failed build leaves the scene empty
      return true;
    });
  }

 private:
  std::vector<std::pair<std::string, bool>> m_oLoads;
};
