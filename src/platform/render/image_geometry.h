#pragma once
// What part of its rectangle an image covers, as triangles in the rectangle's own space:
// the whole quad, a horizontal or vertical cut of it, a radial sweep around its centre, or
// nine slices of the picture's border, with the picture's aspect kept when asked.
#include <array>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/graphic.h"

namespace qe {

struct ImageVertex {
  Vec2 position;  // local, y up
  Vec2 uv;        // v = 0 at the picture's top row
};

struct ImageMesh {
  std::vector<ImageVertex> vertices;
  std::vector<int> indices;  // three per triangle
  void clear() {
    vertices.clear();
    indices.clear();
  }
};

// The rectangle a picture of `spriteSize` takes inside `rect` when its aspect is kept: as large
// as fits, placed by the pivot along the side with room to spare.
Rect preserveAspectRect(Rect rect, Vec2 pivot, Vec2 spriteSize);

// One of the nine parts of a sliced image: where it goes (local, y up) and which part of the
// picture it shows (normalised, v = 0 at the top row).
struct ImageSlice {
  Rect rect;
  Rect uv;
};

// The nine parts of a picture of `spriteSize` pixels with `border`, stretched over `rect`:
// rows from the top, each from the left. The border keeps its size in local units, one per
// pixel; a rect narrower (or lower) than the two borders together shrinks both in proportion,
// leaving the middle column (or row) empty.
std::array<ImageSlice, 9> nineSlice(Rect rect, Vec2 spriteSize, const SpriteBorder& border);

// Fills `out` with the image's triangles; empty when the fill amount leaves nothing to draw.
void buildImageMesh(const Image& image, Rect rect, Vec2 pivot, ImageMesh& out);

}  // namespace qe
