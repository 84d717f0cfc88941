#include "editor/stroke_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/g_data.h"
#include "board/g_tile.h"

namespace stroke_path {
namespace {

// A point in grid units: (0, 0) is the top-left corner of cell (0, 0), x counts columns and
// y rows (downwards).
qe::Vec2 ToGrid(const Grid& grid, qe::Vec2 p) {
  return {(p.x - grid.firstCell.x) / grid.pitch + 0.5f, (grid.firstCell.y - p.y) / grid.pitch + 0.5f};
}

int IndexOf(const Grid& grid, int column, int row) {
  if (column < 0 || column >= grid.columns || row < 0 || row >= grid.rows) return -1;
  return column * grid.rows + row;
}

// Clips the segment a + t (b - a), t in [t0, t1], to the box [0, w] x [0, h] (Liang and Barsky).
// False when it misses the box.
bool Clip(qe::Vec2 a, qe::Vec2 b, float w, float h, float& t0, float& t1) {
  t0 = 0.0f;
  t1 = 1.0f;
  const float d[2] = {b.x - a.x, b.y - a.y};
  const float lo[2] = {a.x, a.y};
  const float size[2] = {w, h};
  for (int axis = 0; axis < 2; ++axis) {
    // The two slabs of this axis: p t <= q.
    const float p[2] = {-d[axis], d[axis]};
    const float q[2] = {lo[axis], size[axis] - lo[axis]};
    for (int side = 0; side < 2; ++side) {
      if (p[side] == 0.0f) {
        if (q[side] < 0.0f) return false;  // parallel and outside
        continue;
      }
      const float t = q[side] / p[side];
      if (p[side] < 0.0f)
        t0 = std::max(t0, t);
      else
        t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

}  // namespace

Grid LayerGrid(int layerDepth) {
  return Grid{GTile::GetTileInitPos(layerDepth), GData::tileOffset, GData::tileMaxWidth, GData::tileMaxHeight};
}

int CellAt(const Grid& grid, qe::Vec2 point) {
  const qe::Vec2 g = ToGrid(grid, point);
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) return -1;
  if (g.x < 0.0f || g.y < 0.0f || g.x >= grid.columns || g.y >= grid.rows) return -1;
  return IndexOf(grid, static_cast<int>(g.x), static_cast<int>(g.y));
}

std::vector<int> CellsOnSegment(const Grid& grid, qe::Vec2 from, qe::Vec2 to) {
  std::vector<int> cells;
  const qe::Vec2 a = ToGrid(grid, from);
  const qe::Vec2 b = ToGrid(grid, to);
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return cells;
  // Only the part over the grid is walked: a pointer far off the board costs nothing.
  float t0 = 0.0f, t1 = 1.0f;
  if (!Clip(a, b, static_cast<float>(grid.columns), static_cast<float>(grid.rows), t0, t1)) return cells;
  const qe::Vec2 d = b - a;
  const qe::Vec2 start = a + d * t0;

  auto cellOf = [&](float v, int limit) { return std::clamp(static_cast<int>(std::floor(v)), 0, limit - 1); };
  int column = cellOf(start.x, grid.columns);
  int row = cellOf(start.y, grid.rows);
  const int endColumn = cellOf((a + d * t1).x, grid.columns);
  const int endRow = cellOf((a + d * t1).y, grid.rows);

  constexpr float kInf = std::numeric_limits<float>::infinity();
  const int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0);
  const int stepY = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
  // The segment's parameter at the next vertical and horizontal grid line, and between lines.
  const float deltaX = stepX != 0 ? 1.0f / std::abs(d.x) : kInf;
  const float deltaY = stepY != 0 ? 1.0f / std::abs(d.y) : kInf;
  float nextX =
      stepX > 0 ? t0 + (column + 1 - start.x) * deltaX : (stepX < 0 ? t0 + (start.x - column) * deltaX : kInf);
  float nextY = stepY > 0 ? t0 + (row + 1 - start.y) * deltaY : (stepY < 0 ? t0 + (start.y - row) * deltaY : kInf);

  // Two ties closer than this are one corner: float steps never meet a corner exactly.
  constexpr float kCornerTolerance = 1e-5f;
  cells.push_back(IndexOf(grid, column, row));
  // A cell walk crosses at most columns + rows lines; the cap guards against float drift.
  for (int guard = grid.columns + grid.rows + 2; guard > 0; --guard) {
    if (column == endColumn && row == endRow) break;
    const bool crossX = nextX <= nextY + kCornerTolerance;
    const bool crossY = nextY <= nextX + kCornerTolerance;
    const float t = std::min(nextX, nextY);
    if (t > t1) break;
    if (crossX) {
      column += stepX;
      nextX += deltaX;
    }
    if (crossY) {
      row += stepY;
      nextY += deltaY;
    }
    const int index = IndexOf(grid, column, row);
    if (index < 0) break;  // stepped off the clipped part
    cells.push_back(index);
  }
  return cells;
}

}  // namespace stroke_path
