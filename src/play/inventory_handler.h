#pragma once
// The inventory bar on the play scene's "Inventory": the row of seven slots under the board into
// which every taken tile flies. It keeps the tiles in slot order with equal pictures side by
// side, clears three equal tiles once they have landed, and decides when the stage is lost (the
// bar full) or won (the board empty). It never moves a tile itself: it gives each bar tile its
// slot and the tile flies there.
#include <string_view>
#include <vector>

#include "board/bar_rule.h"
#include "board/inventory_port.h"
#include "board/tile_records.h"
#include "platform/anim/tween.h"
#include "platform/core/handle.h"
#include "platform/core/task.h"
#include "platform/res/sprite.h"

class TilePoolHandler;
class StageTileHandler;
class TimerHandler;

class InventoryHandler : public InventoryPort {
 public:
  static constexpr std::string_view kInitPositionName = "InitPosition";
  static constexpr std::string_view kInvenImgName = "InvenImg";
  static constexpr std::string_view kStageTimerName = "StageTimer";

  std::string_view typeName() const override { return "InventoryHandler"; }

  // --- set in the scene (the board controller and the timer are found in the play scene's
  // tables when the scene does not name them; the pool is the board's)
  int max_inven = bar_rule::kSlots;  // a scene may write it, but only as the rule's (the solver plans with it)
  qe::Handle<TilePoolHandler> tilePoolHandle;
  qe::Handle<StageTileHandler> stageHandle;
  qe::Handle<TimerHandler> timerHandle;

  // --- made at set-up
  std::vector<TileInstancePtr> inven_list;  // slot 0 first
  qe::Handle<qe::GameObject> initPos_obj;   // anchor of slot 0; bar tiles are its children
  qe::Handle<qe::GameObject> inven_rect;    // the bar image
  float max_width = 0;
  float max_height = 0;

  void SetupInventory();

  // --- InventoryPort
  bool AddTileToInvenlist(const TileInstancePtr& a_oTile) override;
  void MatchedTiles(std::vector<TileInstancePtr>& a_oList, const TileInstancePtr& a_oTile,
                    const qe::SpritePtr& a_oPicture) override;
  bool IsInventoryFull() const override { return bar_rule::IsFull(static_cast<int>(inven_list.size()), max_inven); }
  int GetEmptySlotCnt() const override { return max_inven - static_cast<int>(inven_list.size()); }
  TileInstancePtr GetSameTile(const qe::GameObject* a_oTileObject) const override;
  void SortTileInInvenlist(std::vector<TileInstancePtr>& a_oList) override;
  std::vector<TileInstancePtr>& InvenList() override { return inven_list; }
  void ResetInventory() override;

  // The slot where a tile of the picture goes: after the last of its equals, else at the end;
  // -1 when the bar is full.
  int GetInsertIdx(const std::vector<TileInstancePtr>& a_oList, const qe::SpritePtr& a_oPicture) const;
  // Index of the first (or the last) valid entry with the picture; -1 when there is none.
  static int GetSameTileIdxInInven(const std::vector<TileInstancePtr>& a_oList, const qe::SpritePtr& a_oPicture,
                                   bool a_bIsSearchReverse);
  // The slot under a local x position of "InitPosition".
  static int GetInvenIdxFromLocalPos(float a_fLocalX);
  // Every bar tile flies (or slides) to its slot.
  void SortTilesInInven();
  // The board holds no tile (an undone tile on its way back counts as one).
  bool IsStageEmpty() const;
  // The delayed end tests: scheduled only when the condition holds now, and decided only if it
  // still holds when they run.
  void CheckPlayerLose(float a_fDelay);
  void CheckPlayerWin(float a_fDelay);
  // Tiles of cleared triples still shrinking away.
  const std::vector<TileInstancePtr>& ClearingTiles() const { return m_oClearingTiles; }

  void Awake() override;
  void resolveReferences(const qe::FieldReader& fields) override;
  void readFields(const qe::FieldReader& fields) override;

 private:
  qe::Task RunClearing(std::vector<TileInstancePtr> a_oTiles);
  StageTileHandler* Stage() const;
  TilePoolHandler* Pool() const;
  TimerHandler* Timer() const;
  void FeedTimer();

  std::vector<TileInstancePtr> m_oClearingTiles;
  std::vector<qe::TweenHandle> m_oShrinkTweens;
};
