#pragma once
// A headless play board: the board template under a screen canvas, the bar "Inventory" below it
// in the play scene's table, the frame loop running at a fixed 60 frames per second. Tiles are
// tapped through the real pointer path, and every step checks the stage's invariants
// (play_invariants.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/board_scene_support.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "framework/core/c_schedule_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/event_system.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "play/inventory_handler.h"
#include "play/play_components.h"
#include "play_invariants.h"

class PlayBoardTest : public BoardSceneTest {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  void SetUp() override {
    BoardSceneTest::SetUp();
    RegisterPlayComponents();
    InstallPlayHooks();
    qe::ComponentRegistry::add<qe::AudioSource>("AudioSource");  // the sound manager's channels
    engine().time().setFixedStep(kStep);
    CScheduleManager::Instance();
    canvas_ = engine().createObject("Canvas");
    canvas_->addComponent<qe::Canvas>()->refreshLayout();

    qe::GameObject* inventory = engine().createObject("Inventory", canvas_);
    inventory->layout().sizeDelta = {560, 90};
    inventory->layout().anchoredPosition = {0, -560};
    qe::GameObject* image = engine().createObject(std::string(InventoryHandler::kInvenImgName), inventory);
    image->layout().sizeDelta = {560, 90};
    qe::GameObject* anchor = engine().createObject(std::string(InventoryHandler::kInitPositionName), inventory);
    anchor->layout().sizeDelta = {0, 0};
    anchor->layout().anchoredPosition = {-240, 0};
    MyPlaySceneManager::objs()["Inventory"] = inventory;
    bar_ = inventory->addComponent<InventoryHandler>();

    MyPlaySceneManager::Hooks().m_oChangeItemsActive = [this](bool on) { itemsActive_.push_back(on); };
    MyPlaySceneManager::Hooks().m_oShowEmptyPanel = [this](std::string_view title, std::string_view message) {
      emptyPanels_.push_back(std::string(title) + "/" + std::string(message));
    };
    MyPlaySceneManager::Hooks().m_oOnStageRestarted = [this] { ++restarts_; };
  }

  // The board template placed on the canvas, known to the play scene's tables.
  void MakePlayBoard() {
    std::string error;
    board_ = qe::instantiate("Prefabs/Board/BoardStage", canvas_, &error);
    ASSERT_TRUE(board_) << error;
    stage_ = board_->findChild("StageTiles")->getComponent<StageTileHandler>();
    pool_ = board_->findChild("TilePool")->getComponent<TilePoolHandler>();
    ASSERT_TRUE(stage_ && pool_);
    MyPlaySceneManager::handlers()["StageTileHandler"] = stage_;
    // The board controller builds the packaged stage when it starts; the tests build their own
    // after that.
    engine().step(0);
  }

  // Builds the layers, then paints the tiles: pictures[d][k] is the picture index of the k-th
  // tile of layer d in cell order (the build may add tiles to reach multiples of three; those
  // are painted too when the list names them). Steps one frame so the tiles start.
  void Play(const std::vector<std::vector<int>>& layers, const std::vector<std::vector<int>>& pictures) {
    if (!stage_) MakePlayBoard();
    // A fresh play, as a restart gives: the bar emptied, the result flags down.
    bar_->ResetInventory();
    GData::ResetGData();
    PlayStatus::OnTimerStopped();
    ASSERT_TRUE(stage_->BuildStage(StageOf(layers)));
    for (size_t d = 0; d < pictures.size(); ++d) {
      const std::vector<int> cells = GTile::GetTileIdx1D(stage_->tileLayers.at(d));
      ASSERT_LE(pictures[d].size(), cells.size()) << "layer " << d;
      for (size_t k = 0; k < pictures[d].size(); ++k) At(d, cells[k]).SetTileImg(Pic(pictures[d][k]));
    }
    everyTile_.clear();
    for (const auto& [d, c] : GTile::GetTileIdx1D(stage_->tileLayers)) everyTile_.push_back(Slot(d, c));
    Step();
  }

  qe::SpritePtr Pic(int index) const { return stage_->tileImgs.at(index); }
  qe::SpritePtr PicOf(const TileInstancePtr& tile) const { return tile->tile_handle->GetTileImg(); }
  std::vector<qe::SpritePtr> BarPictures() const {
    std::vector<qe::SpritePtr> out;
    for (const TileInstancePtr& t : bar_->inven_list) out.push_back(PicOf(t));
    return out;
  }
  std::vector<qe::SpritePtr> Pics(const std::vector<int>& indices) const {
    std::vector<qe::SpritePtr> out;
    for (int i : indices) out.push_back(Pic(i));
    return out;
  }
  bool OnBoard(int depth, int cell) const { return GTile::IsValidTileIdx(stage_->tileLayers, depth, cell); }

  // --- time
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine().step(0);
      Check();
    }
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kStep - 1e-3f))); }
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }
  // Nothing moving, no clear under way, no undo travelling, no triple test pending.
  bool Settled() const {
    for (const TileInstancePtr& t : everyTile_) {
      if (!GTile::IsValidTileInstance(t)) continue;
      const TileHandler& h = *t->tile_handle;
      if (h.isMove || h.tempVar.IsSet() || h.taskCount() > 0) return false;
    }
    return bar_->ClearingTiles().empty() && !stage_->IsHintRunning() && stage_->UndoTilesInFlight() == 0;
  }
  void Settle() {
    ASSERT_TRUE(StepUntil([this] { return Settled(); }));
  }

  // --- touches through the event system, in screen pixels
  qe::Vec2 ScreenOf(const TileInstancePtr& tile) const {
    const qe::Vec3 w = tile->tile_obj->position();
    return {360.0f + w.x * 100.0f, 640.0f - w.y * 100.0f};
  }
  void Press(int depth, int cell) {
    engine().events().queuePointerDown(ScreenOf(Slot(depth, cell)));
    Step();
  }
  void Release(int depth, int cell) {
    engine().events().queuePointerUp(ScreenOf(Slot(depth, cell)));
    Step();
  }
  // A tap on a free tile: press and release on it.
  void Tap(int depth, int cell) {
    ASSERT_TRUE(OnBoard(depth, cell)) << depth << ":" << cell;
    const qe::Vec2 at = ScreenOf(Slot(depth, cell));
    engine().events().queuePointerDown(at);
    Step();
    engine().events().queuePointerUp(at);
    Step();
  }
  // Taps and lets everything that follows run out.
  void TapAndSettle(int depth, int cell) {
    Tap(depth, cell);
    Settle();
  }

  // --- the invariants, after every frame
  void Check() {
    SCOPED_TRACE("after frame " + std::to_string(frame_++));
    EXPECT_EQ(PlayInvariants(*stage_, *bar_, static_cast<int>(everyTile_.size())), "");
    // And no tile leaves play but by a clear: every tile of the stage that is no longer valid
    // went back to the pool, and a valid one is a board tile exactly when it lies in a slot.
    for (const TileInstancePtr& tile : everyTile_) {
      if (!GTile::IsValidTileInstance(tile)) continue;
      const TileHandler& handler = *tile->tile_handle;
      const bool inSlot = GTile::IsValidTileIdx(stage_->tileLayers, handler.layerDepth, handler.fieldIdx) &&
                          Slot(handler.layerDepth, handler.fieldIdx) == tile;
      EXPECT_EQ(handler.isField, inSlot) << tile->tile_obj->name();
    }
  }

  qe::GameObject* canvas_ = nullptr;
  InventoryHandler* bar_ = nullptr;
  std::vector<TileInstancePtr> everyTile_;
  std::vector<bool> itemsActive_;
  std::vector<std::string> emptyPanels_;
  int restarts_ = 0;
  int frame_ = 0;
};
