#pragma once
// What part of its rectangle an image covers, as triangles in the rectangle's own space:
// the whole quad, a horizontal or vertical cut of it, or a radial sweep around its centre,
// with the picture's aspect kept when asked.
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

// Fills `out` with the image's triangles; empty when the fill amount leaves nothing to draw.
void buildImageMesh(const Image& image, Rect rect, Vec2 pivot, ImageMesh& out);

}  // namespace qe
