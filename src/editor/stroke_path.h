#pragma once
// The cells of one layer that a pointer stroke crossed between two frames. The pointer is read
// once a frame, and a fast drag moves it several cells in that time; the cells it passed over
// must be painted too, or a quick line would come out dotted.
#include <vector>

#include "platform/core/math.h"

namespace stroke_path {

// A layer's grid in the board's local units: the centre of cell (0, 0), the pitch, and the size.
// Columns grow to the right, rows downwards (y falls); cell (c, r) has index c * rows + r.
struct Grid {
  qe::Vec2 firstCell;
  float pitch = 80.0f;
  int columns = 8;
  int rows = 9;
};

// The grid of a layer of the editing board (odd layers sit half a cell right and down).
Grid LayerGrid(int layerDepth);

// The cell under a point, or -1 off the grid. Cells are pitch wide and centred on their places.
int CellAt(const Grid& grid, qe::Vec2 point);

// Every cell the segment from `from` to `to` passes through, in order from `from`, each once
// (a walk over the grid lines, Amanatides and Woo). Parts of the segment off the grid add
// nothing, so a stroke may leave the grid and come back. Where the segment goes exactly through
// a corner it steps diagonally: the two cells it only grazes are not counted.
std::vector<int> CellsOnSegment(const Grid& grid, qe::Vec2 from, qe::Vec2 to);

}  // namespace stroke_path
