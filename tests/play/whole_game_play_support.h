#pragma once
// The real play scene in the whole game: started through the start-up chain, driven by taps on
// the tiles' and buttons' screen positions, with its pieces reached through the scene's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/appearence_obj_cs.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "play/inventory_handler.h"
#include "play_invariants.h"
#include "support/game_session.h"

class WholeGamePlayTest : public ::testing::Test {
 protected:
  // A returning player at (chapter 1, level): the tutorial pages seen, the items given as the
  // buttons give them. The scene is opened directly, as `--scene 02.PlayScene` does.
  void StartAt(int a_nLevel, int a_nOpenLevel = -1) {
    UserData& data = GData::userData();
    data.openLevel = a_nOpenLevel > 0 ? a_nOpenLevel : a_nLevel;
    data.watchTutorial = 3;
    GData::isLoadFirst() = false;
    GData::current_chapter() = 1;
    GData::current_lv() = a_nLevel;
    ASSERT_TRUE(game.Open("02.PlayScene"));
    ASSERT_TRUE(WaitForBoard());
  }
  // A hand-made record for the stage in play, (chapter 1, level), with no layers yet.
  static StageSaveData OwnStage(int a_nLevel) {
    StageSaveData record;
    record.chapter = 1;
    record.stageLevel = a_nLevel;
    return record;
  }
  // The board is built and has flown in: the cover is lifted.
  bool WaitForBoard() {
    return game.StepUntil([&] {
      return game.RootScene() == "02.PlayScene" && Stage() && !Stage()->tileLayers.empty() &&
             !AppearenceObjCs::IsCoverActive() && AppearenceObjCs::Shared().objs.empty();
    });
  }

  StageTileHandler* Stage() { return MyPlaySceneManager::GetHandler<StageTileHandler>("StageTileHandler"); }
  InventoryHandler* Bar() {
    qe::GameObject* o = MyPlaySceneManager::GetObj("Inventory");
    return o ? o->getComponent<InventoryHandler>() : nullptr;
  }
  // An object of the scene's table, else the first object at that path anywhere ("Panel/Btn").
  qe::GameObject* Obj(const char* a_pName) {
    if (qe::GameObject* o = MyPlaySceneManager::GetObj(a_pName)) return o;
    return game.engine().findPath(a_pName);
  }
  bool IsShown(const char* a_pName) {
    qe::GameObject* o = Obj(a_pName);
    return o && o->activeInHierarchy();
  }

  std::vector<TileInstancePtr> BoardTiles() {
    std::vector<TileInstancePtr> out;
    for (const auto& layer : Stage()->tileLayers)
      for (const auto& tile : layer.tileList)
        if (GTile::IsValidTileInstance(tile)) out.push_back(tile);
    return out;
  }
  std::vector<TileInstancePtr> FreeTiles() {
    std::vector<TileInstancePtr> out;
    for (const auto& tile : BoardTiles())
      if (!tile->tile_handle->IsBlind()) out.push_back(tile);
    return out;
  }
  void TapTile(const TileInstancePtr& a_oTile) { game.TapObj(*a_oTile->tile_obj); }
  void TapButton(const char* a_pName) {
    qe::GameObject* o = Obj(a_pName);
    ASSERT_TRUE(o) << a_pName;
    qe::GameObject* zone = o->findChild("ClickZone");
    game.TapObj(zone ? *zone : *o);
  }

  // Taps free tiles so that no picture reaches three in the bar, until the bar is full.
  void FillBarWithoutTriples() {
    for (int guard = 0; guard < 20 && !Bar()->IsInventoryFull(); ++guard) {
      std::map<const qe::Sprite*, int> held;
      for (const auto& t : Bar()->inven_list) ++held[t->tile_handle->GetTileImg().get()];
      bool tapped = false;
      for (const auto& tile : FreeTiles()) {
        if (held[tile->tile_handle->GetTileImg().get()] >= 2) continue;
        TapTile(tile);
        game.Seconds(0.1f);
        tapped = true;
        break;
      }
      ASSERT_TRUE(tapped) << "no free tile keeps the bar without a triple";
    }
  }
  // Taps a free tile, one of a picture the bar holds most of first, and waits for it to land
  // and for its triple test.
  void TapFreeTileTowardsATriple() {
    std::map<const qe::Sprite*, int> held;
    for (const auto& t : Bar()->inven_list) ++held[t->tile_handle->GetTileImg().get()];
    std::vector<TileInstancePtr> free = FreeTiles();
    ASSERT_FALSE(free.empty());
    std::stable_sort(free.begin(), free.end(), [&](const TileInstancePtr& a, const TileInstancePtr& b) {
      return held[a->tile_handle->GetTileImg().get()] > held[b->tile_handle->GetTileImg().get()];
    });
    TapTile(free.front());
    game.Seconds(1.3f);
  }
  // Wins the stage by tapping free tiles, pictures already in the bar first, waiting for each
  // to land so the bar never fills.
  void WinByTaps() {
    for (int guard = 0; guard < 400 && !BoardTiles().empty(); ++guard) {
      TapFreeTileTowardsATriple();
      ASSERT_EQ(Invariants(), "");
    }
  }

  std::string Invariants() { return PlayInvariants(*Stage(), *Bar(), m_nStageTiles); }
  void CountStageTiles() { m_nStageTiles = static_cast<int>(BoardTiles().size()); }

  GameSession game;
  int m_nStageTiles = 0;
};
