#pragma once
// A headless engine holding the board as the play scene does (the tile pool with its idle
// tiles and the board controller, from the board template), with the shipped and generated
// assets behind an empty folder for packaged stages of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/board_components.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "board/tile_pool_handler.h"
#include "board_test_support.h"
#include "framework/core/static_state.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/image_codec.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"
#include "support/test_folder.h"

inline StageSaveData StageOf(const std::vector<std::vector<int>>& layers, int limit = 0) {
  StageSaveData record;
  record.chapter = 1;
  record.stageLevel = 1;
  record.limitTileMaxTypes = limit;
  for (size_t d = 0; d < layers.size(); ++d) record.AddTileList(static_cast<int>(d), layers[d]);
  return record;
}

class BoardSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = FreshTestFolder("quenlode_board_scene_");
    static_state::ResetAll();
    engine_ = MakeTestEngine(root_, 0);
    engine_->resources().setImageDecoder(qe::sdl::decodeImage);
    qe::installSceneLoader(*engine_);
    RegisterBoardComponents();
    GData::isInitScene() = true;
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
    static_state::ResetAll();
  }

  // The board template, placed; its pool and controller set themselves up as they wake.
  void MakeBoard() {
    std::string error;
    board_ = qe::instantiate("Prefabs/Board/BoardStage", nullptr, &error);
    ASSERT_TRUE(board_) << error;
    stage_ = board_->findChild("StageTiles")->getComponent<StageTileHandler>();
    pool_ = board_->findChild("TilePool")->getComponent<TilePoolHandler>();
    ASSERT_TRUE(stage_ && pool_);
  }
  void Build(const std::vector<std::vector<int>>& layers, int limit = 0) {
    if (!stage_) MakeBoard();
    ASSERT_TRUE(stage_->BuildStage(StageOf(layers, limit)));
  }

  const TileInstancePtr& Slot(int depth, int cell) const { return stage_->tileLayers.at(depth).tileList.at(cell); }
  TileHandler& At(int depth, int cell) const { return *Slot(depth, cell)->tile_handle; }
  qe::GameObject* DefaultPool() const { return pool_->defaultPool.get(); }

  void PackageStageText(int chapter, int level, const std::string& json) {
    const std::string path = (root_ / "assets").string() + "/Save/Stage/Chapter_" + std::to_string(chapter) +
                             "/Stage_" + std::to_string(chapter) + "." + std::to_string(level);
    ASSERT_TRUE(StageFileIO::WriteAllBytes(path, CExtension::ExToUTF16LE(json).value()));
  }

  qe::Engine& engine() { return *engine_; }

  qe::GameObject* board_ = nullptr;
  StageTileHandler* stage_ = nullptr;
  TilePoolHandler* pool_ = nullptr;

 private:
  std::filesystem::path root_;
  std::unique_ptr<qe::Engine> engine_;
};
