#pragma once
// The records of the board's scene side: one tile (its object and its behaviour) and one layer
// (its container and its 72 slots). The board controller and the tile pool name them
// StageTileHandler::TileLayer and TilePoolHandler::TileInstance.
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

class TileHandler;

// One tile. Records are shared: the slot of a layer, the pool's stock and the bar may hold the
// same record, and a tile given back to the pool loses its handler in every one of them at once.
struct TileInstance {
  qe::Handle<qe::GameObject> tile_obj;
  qe::Handle<TileHandler> tile_handle;  // null once the tile has gone back to the pool
};
using TileInstancePtr = std::shared_ptr<TileInstance>;

// One layer of the board.
struct TileLayer {
  qe::Handle<qe::GameObject> parrent_obj;  // the container "TileLayer_{depth}" under the board root
  // The container's rectangle. Our objects carry their rectangle themselves, so this is the same
  // object; it is kept apart because callers ask for the rectangle by this name.
  qe::Handle<qe::GameObject> parrent_rect;
  std::vector<TileInstancePtr> tileList;  // 72 slots once built: slot i is cell i, null when empty
  int layerDepth = -1;
};
