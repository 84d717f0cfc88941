#pragma once
// Designed-looking stages from a small vocabulary: a picture (a diamond, a heart, a letter, a
// bridge, ...) drawn on the bottom layer and stacked upwards in one of a few ways, every layer
// mirror-symmetric and resting on the one below. A `ShapeRecipe` names the pieces; `MakeDesign`
// turns it into the drawing `DesignProblems` checks, or nothing when the recipe gives no good
// stage (too few layers, a count that cannot be made a multiple of three).
#include <optional>
#include <string>
#include <vector>

#include "level_design.h"

enum class Picture {
  kBlock,
  kDiamond,
  kDisc,
  kRing,
  kPlus,
  kLetterX,
  kHeart,
  kBridge,
  kLetterH,
  kFrame,
  kPyramid,
  kHourglass,
  kStripes,
  kLetterU,
  kCount
};

// How the layers above the bottom one are drawn.
enum class Stacking {
  kStep,       // each layer only where it rests on four tiles: a stepped pyramid
  kOverhang,   // the same picture on every layer wherever it rests on anything: deep cover
  kAlternate,  // the picture and a second one by turns, wherever they rest on anything
  kShrink,     // the picture drawn a step smaller on every layer
  kCount
};

struct ShapeRecipe {
  Picture picture = Picture::kBlock;
  Picture second = Picture::kBlock;  // for kAlternate
  Stacking stacking = Stacking::kStep;
  int size = 3;    // half-width of the picture in cells, 2..4
  int layers = 1;  // layers drawn; every one must hold tiles
  int kinds = 3;   // picture kinds the stage may use

  // A short, stable description, e.g. "heart/overhang s3 L4 k9": the picks table stores it.
  std::string Name() const;
  static std::optional<ShapeRecipe> FromName(const std::string& name);
};

const char* PictureName(Picture picture);
const char* StackingName(Stacking stacking);

std::optional<LevelDesign> MakeDesign(const ShapeRecipe& recipe, int level);

// Tiles of a design.
int TileCount(const LevelDesign& design);
