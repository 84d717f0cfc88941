// The walk that gives a stroke every cell between two pointer readings: each case is a segment
// on a layer's grid and the cells it must yield, in order.
#include "editor/stroke_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The centre of cell (column, row) of a layer, in board units.
qe::Vec2 Centre(int layer, int column, int row) {
  const stroke_path::Grid g = stroke_path::LayerGrid(layer);
  return {g.firstCell.x + g.pitch * column, g.firstCell.y - g.pitch * row};
}

struct SegmentCase {
  std::string name;
  int layer;
  qe::Vec2 from, to;
  std::vector<int> cells;
};

TEST(StrokePath, SegmentsYieldEveryCellCrossedInOrder) {
  const std::vector<SegmentCase> cases = {
      {"inside one cell", 0, Centre(0, 2, 3), Centre(0, 2, 3) + qe::Vec2{20, -10}, {21}},
      {"horizontal along row 0", 0, Centre(0, 0, 0), Centre(0, 7, 0), {0, 9, 18, 27, 36, 45, 54, 63}},
      {"horizontal, right to left", 0, Centre(0, 3, 2), Centre(0, 0, 2), {29, 20, 11, 2}},
      {"vertical down column 0", 0, Centre(0, 0, 0), Centre(0, 0, 8), {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"vertical up column 7", 0, Centre(0, 7, 8), Centre(0, 7, 5), {71, 70, 69, 68}},
      // Through the grid's corners exactly: the grazed neighbours do not count.
      {"diagonal", 0, Centre(0, 0, 0), Centre(0, 7, 7), {0, 10, 20, 30, 40, 50, 60, 70}},
      // A shallow slope crosses into the next row between two columns.
      {"shallow slope", 0, Centre(0, 0, 0), Centre(0, 4, 1), {0, 9, 18, 19, 28, 37}},
      // One frame's jump from far off the left edge to far off the right, along row 4.
      {"fast jump across the grid", 0, Centre(0, -30, 4), Centre(0, 40, 4), {4, 13, 22, 31, 40, 49, 58, 67}},
      {"leaving the grid", 0, Centre(0, 1, 0), Centre(0, -2, 0), {9, 0}},
      {"coming back into it", 0, Centre(0, -2, 1), Centre(0, 2, 1), {1, 10, 19}},
      {"wholly off the grid", 0, Centre(0, -3, -3), Centre(0, 12, -1), {}},
      {"off the grid below", 0, Centre(0, 0, 10), Centre(0, 7, 12), {}},
      // Odd layers sit 40 right and 40 down: their cell 0 is centred where an even layer's
      // cells 0, 1, 9 and 10 meet.
      {"odd layer row 0", 1, qe::Vec2{93, -105}, qe::Vec2{253, -105}, {0, 9, 18}},
      {"odd layer, from the even grid's first cell", 1, qe::Vec2{60, -70}, qe::Vec2{60, -150}, {0, 1}},
  };
  for (const SegmentCase& c : cases) {
    EXPECT_EQ(stroke_path::CellsOnSegment(stroke_path::LayerGrid(c.layer), c.from, c.to), c.cells) << c.name;
  }
}

TEST(StrokePath, CellUnderAPointFollowsTheLayersOffset) {
  struct PointCase {
    int layer;
    qe::Vec2 at;
    int cell;
  };
  const std::vector<PointCase> cases = {
      {0, {53, -65}, 0},        {0, {14, -26}, 0},  {0, {12, -26}, -1}, {0, {654, -65}, -1},
      {0, {613 - 1, -705}, 71}, {1, {93, -105}, 0}, {1, {50, -70}, -1}, {1, {93 + 80, -105 - 80 * 8}, 17},
  };
  for (const PointCase& c : cases)
    EXPECT_EQ(stroke_path::CellAt(stroke_path::LayerGrid(c.layer), c.at), c.cell)
        << "layer " << c.layer << " at " << c.at.x << ", " << c.at.y;
}

}  // namespace
