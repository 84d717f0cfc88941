#pragma once
// What the board and its tiles need of the inventory bar, which lives above the board: the bar
// takes tiles, runs the triple test when one lands, and is read and re-laid by the undo. The play
// scene's object "Inventory" carries the component that implements it.
#include <vector>

#include "board/tile_records.h"
#include "framework/core/c_component.h"
#include "platform/core/game_object.h"
#include "platform/res/sprite.h"

class InventoryPort : public CComponent {
 public:
  // Takes a tile off the board into the bar: records the pick in the undo history, inserts the
  // tile next to its equals and starts every bar tile towards its slot. False (nothing done) for
  // an invalid tile or a full bar.
  virtual bool AddTileToInvenlist(const TileInstancePtr& a_oTile) = 0;
  // The triple test for one picture, run when a tile has landed in its slot (and by the hint).
  virtual void MatchedTiles(std::vector<TileInstancePtr>& a_oList, const TileInstancePtr& a_oTile,
                            const qe::SpritePtr& a_oPicture) = 0;
  virtual bool IsInventoryFull() const = 0;
  virtual int GetEmptySlotCnt() const = 0;
  // The bar entry of that tile object, or null.
  virtual TileInstancePtr GetSameTile(const qe::GameObject* a_oTileObject) const = 0;
  // Places every bar tile at its slot at once (the undo closes the gap without animation).
  virtual void SortTileInInvenlist(std::vector<TileInstancePtr>& a_oList) = 0;
  // The tiles in the bar, slot 0 first.
  virtual std::vector<TileInstancePtr>& InvenList() = 0;
  // The stage starts over: every bar tile, and every tile still shrinking away, back to the pool;
  // the pending triple, loss and win tests are dropped.
  virtual void ResetInventory() = 0;
};
