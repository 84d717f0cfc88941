/*
 * Draws a level from a recipe, bottom layer first. DrawLayer tests each cell's centre with Inside
 * and, above the bottom, keeps it only where Support finds enough tiles underneath. TrimToThrees
 * then takes tiles off the top layer if the total does not divide by three, and DesignProblems has
 * the last word. Recipes travel as text through Name and FromName. Nothing random enters, so a
 * stored name gives the same drawing again.
 */
#include "shape_stack.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "board/g_data.h"

namespace {

constexpr int kColumns = GData::tileMaxWidth;
constexpr int kRows = GData::tileMaxHeight;
using Mask = std::array<std::array<bool, kColumns>, kRows>;  // [row][column]

// Lookup turns a position here into the enum value, so the order must match Picture.
constexpr std::array<const char*, static_cast<size_t>(Picture::kCount)> kPictureNames = {
    "block",  "diamond", "disc",  "ring",    "plus",      "x",       "heart",
    "bridge", "h",       "frame", "pyramid", "hourglass", "stripes", "u"};
constexpr std::array<const char*, static_cast<size_t>(Stacking::kCount)> kStackingNames = {"step", "overhang",
                                                                                           "alternate", "shrink"};

// Odd layers sit half a cell right of and below the even ones and have one column and one row
// fewer, so that no tile hangs off the board.
int ColumnsOf(int depth) { return depth % 2 == 0 ? kColumns : kColumns - 1; }
int RowsOf(int depth) { return depth % 2 == 0 ? kRows : kRows - 1; }

// The picture as a region around the board's centre: x across, y down, in cells. Every test
// reads |x| only, so every picture is mirror-symmetric on either kind of layer.
bool Inside(Picture picture, double x, double y, double size) {
  // Centres lie at half cells across on even layers and at whole cells on odd ones. With size 3, w
  // is 3.05 and takes 6 columns or 7, while h is 3.6 and takes 7 rows or 8. The cap of 4.05 just
  // reaches the outermost row at |y| = 4.
  const double w = size + 0.05;
  const double h = std::min(size + 0.6, 4.05);
  const double ax = std::abs(x), ay = std::abs(y);
  const bool box = ax <= w && ay <= h;
  switch (picture) {
    case Picture::kBlock:
      return box;
    case Picture::kDiamond:
      return ax / (w + 0.5) + ay / (h + 0.5) <= 1.0;
    case Picture::kDisc:
      return (x * x) / ((w + 0.3) * (w + 0.3)) + (y * y) / ((h + 0.3) * (h + 0.3)) <= 1.0;
    case Picture::kRing: {
      const double outer = (x * x) / ((w + 0.3) * (w + 0.3)) + (y * y) / ((h + 0.3) * (h + 0.3));
      const double iw = std::max(w - 1.4, 0.4), ih = std::max(h - 1.4, 0.4);
      return outer <= 1.0 && (x * x) / (iw * iw) + (y * y) / (ih * ih) > 1.0;
    }
    case Picture::kPlus:
      return box && (ax <= 1.05 || ay <= 1.05);
    case Picture::kLetterX:
      return box && std::abs(ax * h / w - ay) <= 1.1;
    case Picture::kHeart: {
      // y grows downwards, so v is negated to put the heart's point at the bottom; x counts only
      // through u squared, which keeps the halves equal.
      const double u = x / (w + 0.5) * 1.25, v = -y / (h + 0.5) * 1.3 + 0.25;
      const double a = u * u + v * v - 1.0;
      return a * a * a - u * u * v * v * v <= 0.0;
    }
    case Picture::kBridge:
      return box && !(ax < w - 1.0 && y > -0.5);
    case Picture::kLetterH:
      return box && (ax >= w - 1.05 || ay <= 0.6);
    case Picture::kFrame:
      return box && !(ax < w - 1.05 && ay < h - 1.05);
    case Picture::kPyramid:
      return box && ax <= w * (y + h) / (2 * h) + 0.55;
    case Picture::kHourglass:
      return box && ax <= w * ay / h + 0.6;
    case Picture::kStripes:
      // On both kinds of layer floor(y + 4.25) is the row number, so even rows are kept. No tile
      // can then rest on four, and kStep leaves the second layer empty.
      return box && static_cast<int>(std::floor(y + 4.25)) % 2 == 0;
    case Picture::kLetterU:
      return box && (ax >= w - 1.05 || y >= h - 1.1);
    case Picture::kCount:
      break;
  }
  return false;
}

bool Has(const Mask& mask, int depth, int column, int row) {
  return column >= 0 && row >= 0 && column < ColumnsOf(depth) && row < RowsOf(depth) && mask[row][column];
}

// How many of the four cells of the layer below a tile at (column, row) of `depth` overlaps.
int Support(const Mask& below, int depth, int column, int row) {
  // A tile at column 3 covers columns 3 and 4 below on an odd layer, but 2 and 3 on an even one;
  // rows go the same way. DesignProblems uses the same step, so the two must agree.
  const int step = depth % 2 != 0 ? 1 : -1;
  int count = 0;
  for (int dx : {0, step}) {
    for (int dy : {0, step}) count += Has(below, depth - 1, column + dx, row + dy) ? 1 : 0;
  }
  return count;
}

Mask DrawLayer(const ShapeRecipe& recipe, int depth, const Mask* below) {
  Mask mask{};
  const bool odd = depth % 2 != 0;
  for (int row = 0; row < RowsOf(depth); ++row) {
    for (int column = 0; column < ColumnsOf(depth); ++column) {
      const double x = column + (odd ? 0.5 : 0.0) - 3.5;
      const double y = row + (odd ? 0.5 : 0.0) - 4.0;
      Picture picture = recipe.picture;
      double size = recipe.size;
      int needed = 1;
      if (recipe.stacking == Stacking::kStep) needed = 4;
      if (recipe.stacking == Stacking::kAlternate && odd) picture = recipe.second;
      if (recipe.stacking == Stacking::kShrink) size -= 0.5 * depth;
      bool on = Inside(picture, x, y, size);
      if (on && below != nullptr) on = Support(*below, depth, column, row) >= needed;
      mask[row][column] = on;
    }
  }
  return mask;
}

int Count(const Mask& mask) {
  int n = 0;
  for (const auto& row : mask) n += static_cast<int>(std::count(row.begin(), row.end(), true));
  return n;
}

// Takes `excess` (1 or 2, modulo three) tiles off the top layer, outermost first, keeping it
// symmetric: a tile on the mirror axis alone, the others in mirror pairs.
bool TrimToThrees(Mask& top, int depth, int excess) {
  struct Unit {
    int row, column, size;
    double reach;
  };
  const int last = ColumnsOf(depth) - 1;
  std::vector<Unit> units;
  for (int row = 0; row < RowsOf(depth); ++row) {
    // Only the left half is walked, each cell standing for its mirror too. A column on the axis
    // exists only on odd layers, where last is 6 and column 3 mirrors itself; even layers yield
    // pairs alone.
    for (int column = 0; 2 * column <= last; ++column) {
      if (!top[row][column]) continue;
      const bool axis = 2 * column == last;
      const double dy = row - (RowsOf(depth) - 1) / 2.0, dx = (last - 2 * column) / 2.0;
      units.push_back({row, column, axis ? 1 : 2, dy * dy + dx * dx});
    }
  }
  // Stable, so tiles equally far out keep their row order and the same recipe loses the same ones
  // on every run.
  std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.reach > b.reach; });
  // The cheapest way to remove 1 or 2 (mod 3) tiles: one single or one pair; else two pairs or
  // two singles.
  std::vector<const Unit*> singles, pairs;
  // These pointers refer into units, which must not grow or be sorted again from here on.
  for (const Unit& unit : units) (unit.size == 1 ? singles : pairs).push_back(&unit);
  std::vector<const Unit*> chosen;
  if (excess == 1 && !singles.empty())
    chosen = {singles[0]};
  else if (excess == 1 && pairs.size() >= 2)
    chosen = {pairs[0], pairs[1]};
  else if (excess == 2 && !pairs.empty())
    chosen = {pairs[0]};
  else if (excess == 2 && singles.size() >= 2)
    chosen = {singles[0], singles[1]};
  else
    return false;
  // On the axis both lines clear the same cell, so a single costs one tile.
  for (const Unit* unit : chosen) {
    top[unit->row][unit->column] = false;
    top[unit->row][last - unit->column] = false;
  }
  return Count(top) > 0;
}

template <class Enum, size_t N>
std::optional<Enum> Lookup(const std::array<const char*, N>& names, const std::string& name) {
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace

const char* PictureName(Picture picture) { return kPictureNames[static_cast<size_t>(picture)]; }
const char* StackingName(Stacking stacking) { return kStackingNames[static_cast<size_t>(stacking)]; }

// Gives for example heart/block/overhang/s3/L4/k9; the second picture is written for every
// stacking, so there are six parts.
std::string ShapeRecipe::Name() const {
  return fmt::format("{}/{}/{}/s{}/L{}/k{}", PictureName(picture), PictureName(second), StackingName(stacking), size,
                     layers, kinds);
}

std::optional<ShapeRecipe> ShapeRecipe::FromName(const std::string& name) {
  std::vector<std::string> parts;
  std::stringstream in(name);
  for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
  if (parts.size() != 6) return std::nullopt;
  const auto picture = Lookup<Picture>(kPictureNames, parts[0]);
  const auto second = Lookup<Picture>(kPictureNames, parts[1]);
  const auto stacking = Lookup<Stacking>(kStackingNames, parts[2]);
  if (!picture || !second || !stacking) return std::nullopt;
  ShapeRecipe recipe{*picture, *second, *stacking};
  try {
    // An empty part reads as a null character here and is refused; stoi throws on missing digits
    // or overflow, caught below.
    if (parts[3][0] != 's' || parts[4][0] != 'L' || parts[5][0] != 'k') return std::nullopt;
    recipe.size = std::stoi(parts[3].substr(1));
    recipe.layers = std::stoi(parts[4].substr(1));
    recipe.kinds = std::stoi(parts[5].substr(1));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // stoi stops at the first non-digit, so k9x or s03 would parse; writing the recipe back and
  // comparing admits one spelling per recipe.
  if (recipe.Name() != name) return std::nullopt;
  return recipe;
}

std::optional<LevelDesign> MakeDesign(const ShapeRecipe& recipe, int level) {
  if (recipe.layers < 1 || recipe.layers > GData::maxLayerCnt) return std::nullopt;
  std::vector<Mask> masks;
  int total = 0;
  for (int depth = 0; depth < recipe.layers; ++depth) {
    // DrawLayer has finished with the pointer before push_back can move the masks.
    masks.push_back(DrawLayer(recipe, depth, depth == 0 ? nullptr : &masks.back()));
    const int n = Count(masks.back());
    if (n == 0) return std::nullopt;
    total += n;
  }
  // Only the top layer can lose tiles without taking support from another.
  if (total % 3 != 0 && !TrimToThrees(masks.back(), recipe.layers - 1, total % 3)) return std::nullopt;

  LevelDesign design{level, recipe.kinds, {}};
  for (const Mask& mask : masks) {
    std::array<std::string, 9> drawing;
    // Odd layers leave their last column and row false, which pads the drawing to the full 8 x 9
    // grid.
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) drawing[row] += mask[row][column] ? '#' : '.';
    }
    design.layers.push_back(drawing);
  }
  if (!DesignProblems(design).empty()) return std::nullopt;
  return design;
}

int TileCount(const LevelDesign& design) {
  int n = 0;
  for (const auto& layer : design.layers) {
    for (const std::string& row : layer) n += static_cast<int>(std::count(row.begin(), row.end(), '#'));
  }
  return n;
}
