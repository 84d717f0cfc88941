#pragma once
// The rules a stage in play keeps after every step, whatever the player did and however fast:
// every tile of the stage is in exactly one place (on the board, in the bar, on its way back to
// the board after an undo, or cleared), the bar holds each picture in one run, and the cover
// state of the board is the one the cover rule computes from scratch. An empty answer means
// they hold; otherwise it says what broke.
#include <fmt/format.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/cover_board.h"
#include "board/g_tile.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "play/inventory_handler.h"

inline std::string PlayInvariants(const StageTileHandler& a_oStage, const InventoryHandler& a_oBar, int a_nStageTiles) {
  std::string problems;
  auto problem = [&](const std::string& what) { problems += what + "\n"; };
  std::map<const qe::GameObject*, std::string> placeOf;
  auto place = [&](const TileInstancePtr& tile, const std::string& where) {
    if (!GTile::IsValidTileInstance(tile)) return false;
    auto [at, fresh] = placeOf.emplace(tile->tile_obj.get(), where);
    if (!fresh) problem(fmt::format("{} is both {} and {}", tile->tile_obj->name(), at->second, where));
    return fresh;
  };

  // The board, and the cover rule recomputed over the tiles it holds.
  std::vector<std::vector<int>> cells(a_oStage.tileLayers.size());
  int onBoard = 0;
  for (size_t d = 0; d < a_oStage.tileLayers.size(); ++d) {
    const auto& slots = a_oStage.tileLayers[d].tileList;
    for (size_t c = 0; c < slots.size(); ++c) {
      if (!GTile::IsValidTileInstance(slots[c])) continue;
      cells[d].push_back(static_cast<int>(c));
      if (place(slots[c], fmt::format("on the board at {}:{}", d, c))) ++onBoard;
    }
  }
  CoverBoard fresh(cells);
  CoverRule::SetBlindAllLayers(fresh);
  for (size_t d = 0; d < cells.size(); ++d) {
    for (int c : cells[d]) {
      const TileHandler& tile = *a_oStage.tileLayers[d].tileList[c]->tile_handle;
      if (tile.IsBlind() != fresh.IsBlind(static_cast<int>(d), c))
        problem(fmt::format("tile {}:{} shows {} but the rule says {}", d, c, tile.IsBlind() ? "covered" : "free",
                            fresh.IsBlind(static_cast<int>(d), c) ? "covered" : "free"));
      if (tile.IsBlind() == (tile.clickZone && tile.clickZone->activeSelf()))
        problem(fmt::format("tile {}:{} takes touches while covered, or refuses them while free", d, c));
      // Drawn unless a tile two layers up stands on it, once the board has landed.
      const bool hidden = a_oStage.IsBoardLanded() && GTile::IsValidTileIdx(a_oStage.tileLayers, d + 2, c);
      if (tile.IsHidden() != hidden)
        problem(fmt::format("tile {}:{} is {} but should {}", d, c, tile.IsHidden() ? "hidden" : "drawn",
                            hidden ? "be hidden" : "show"));
    }
  }

  // The bar, one run per picture.
  int inBar = 0;
  std::set<const qe::Sprite*> runsSeen;
  const qe::Sprite* last = nullptr;
  for (size_t i = 0; i < a_oBar.inven_list.size(); ++i) {
    const TileInstancePtr& tile = a_oBar.inven_list[i];
    if (!place(tile, fmt::format("in bar slot {}", i))) continue;
    ++inBar;
    if (tile->tile_handle->IsHidden()) problem(fmt::format("bar slot {} is not drawn", i));
    const qe::Sprite* picture = tile->tile_handle->GetTileImg().get();
    if (picture != last && !runsSeen.insert(picture).second)
      problem(fmt::format("the bar holds {} in two runs", picture ? picture->name : "?"));
    last = picture;
  }
  if (inBar > a_oBar.max_inven) problem(fmt::format("the bar holds {} tiles", inBar));

  // Tiles on their way back after an undo (children of their layer again, not yet in a slot),
  // and the triples still shrinking away.
  int undoing = 0;
  for (const auto& layer : a_oStage.tileLayers) {
    const qe::GameObject* container = layer.parrent_obj.get();
    for (size_t i = 0; container && i < container->childCount(); ++i) {
      const auto* tile = container->child(i)->getComponent<TileHandler>();
      if (tile && tile->tempVar.IsSet() && place(tile->tempVar.tileInstance, "on its way back")) ++undoing;
    }
  }
  for (const TileInstancePtr& tile : a_oBar.ClearingTiles()) place(tile, "being cleared");
  const int cleared = a_nStageTiles - onBoard - inBar - undoing;
  if (cleared < 0 || cleared % 3 != 0)
    problem(fmt::format("{} tiles of {} are neither on the board nor in the bar", cleared, a_nStageTiles));
  return problems;
}
