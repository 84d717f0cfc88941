/*
 * Compares two frames' draw lists index by index and gathers the screen bounds of the commands
 * that paint differently. Commands are compared by what they paint, not by where their data sits,
 * so an unchanged one adds nothing. The gathered box is then widened, rounded outwards and cut to
 * the screen.
 */
#include "platform/render/changed_area.h"

#include <algorithm>
#include <cmath>

namespace qe {
namespace {

// Scaled copies blend a pixel's neighbours, and the renderer rounds where a copy lands.
constexpr float kMargin = 2;

struct Bounds {
  // Starts inside out, so the first point added sets all four sides and a box without points reads
  // as empty.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  void add(Vec2 p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  bool empty() const { return x1 < x0; }
};

bool sameTriangles(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb) {
  if (ca.indexCount != cb.indexCount) return false;
  // Compares the vertices reached through the indices: an earlier command with more or fewer
  // vertices shifts the raw index values of later, unchanged ones.
  for (int i = 0; i < ca.indexCount; ++i)
    if (!(a.vertices[a.indices[ca.firstIndex + i]] == b.vertices[b.indices[cb.firstIndex + i]])) return false;
  return true;
}

// What a command paints, apart from where its data sits in the list.
bool samePainting(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb) {
  if (ca.kind != cb.kind || !(ca.color == cb.color) || ca.sprite != cb.sprite) return false;
  switch (ca.kind) {
    case DrawCommand::Kind::Clear:
      return true;
    case DrawCommand::Kind::Triangles:
      return sameTriangles(a, ca, b, cb);
    case DrawCommand::Kind::Text:
      return a.text(ca) == b.text(cb);
  }
  return false;
}

void addCommand(const DrawList& list, const DrawCommand& c, Bounds& out) {
  if (c.kind == DrawCommand::Kind::Triangles) {
    for (int i = 0; i < c.indexCount; ++i) out.add(list.vertices[list.indices[c.firstIndex + i]].position);
    return;
  }
  // Letters stay inside the label's box, which turns about its centre.
  const TextDraw& t = list.text(c);
  const float a = t.rotation * 3.14159265358979f / 180;
  const float cs = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
  // The upright box around the turned one: a 100 by 20 label at 90 degrees gives w = 20 and h =
  // 100.
  const float w = t.clip.w * cs + t.clip.h * sn, h = t.clip.w * sn + t.clip.h * cs;
  const Vec2 centre = t.clip.center();
  out.add({centre.x - w / 2, centre.y - h / 2});
  out.add({centre.x + w / 2, centre.y + h / 2});
}

}  // namespace

bool changedArea(const DrawList& before, const DrawList& after, Rect& area) {
  if (before.width != after.width || before.height != after.height) return false;
  if (before.commands.size() != after.commands.size()) return false;
  Bounds b;
  for (size_t i = 0; i < after.commands.size(); ++i) {
    const DrawCommand& old = before.commands[i];
    const DrawCommand& now = after.commands[i];
    if (samePainting(before, old, after, now)) continue;
    if (old.kind == DrawCommand::Kind::Clear || now.kind == DrawCommand::Kind::Clear) return false;
    // The old place counts too, since what was painted there has to be covered again.
    addCommand(before, old, b);
    addCommand(after, now, b);
  }
  // Set only from here on: a false return leaves the caller's area as it was, and identical frames
  // give a zero area with true.
  area = {};
  if (b.empty()) return true;
  const float x0 = std::clamp(std::floor(b.x0 - kMargin), 0.0f, float(after.width));
  const float y0 = std::clamp(std::floor(b.y0 - kMargin), 0.0f, float(after.height));
  // Using x0 as the lower limit keeps the width from going negative. Bounds of 10.4 to 20.2 become
  // 8 to 23, a width of 15.
  const float x1 = std::clamp(std::ceil(b.x1 + kMargin), x0, float(after.width));
  const float y1 = std::clamp(std::ceil(b.y1 + kMargin), y0, float(after.height));
  area = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace qe
