#pragma once
// A tile named by its layer and its cell.

struct TileCell {
  int depth = -1;
  int cell = -1;
  bool operator==(const TileCell&) const = default;
};
