#include "app_icon.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "canvas.h"
#include "picture_files.h"

namespace fs = std::filesystem;

namespace {

// The sizes the desktop's icon theme looks for, from the menu's 48 to the software centre's 512.
constexpr int kSizes[] = {48, 64, 128, 256, 512};
// The scalable icon is laid out on this many units; any size then scales it.
constexpr float kSvgUnits = 512;

// The web app's icon, for the desktop: the logo's first tile with its "Q" in front of two tiles of
// the logo's other faces, on the start screen's blue.
constexpr Rgba kStartBlue{0.16f, 0.3f, 0.58f, 1}, kStartBlueDeep{0.10f, 0.19f, 0.40f, 1};
constexpr Rgba kFaceYellow{1.0f, 0.80f, 0.35f, 1}, kFaceGreen{0.55f, 0.85f, 0.55f, 1}, kFaceBlue{0.50f, 0.75f, 1.0f, 1};
constexpr Rgba kLetter{40 / 255.0f, 50 / 255.0f, 90 / 255.0f, 1};
constexpr Rgba kWhite{1, 1, 1, 1}, kGloss{1, 1, 1, 0.35f};

struct Shape {
  enum Kind { RECT, RING, LINE } kind;
  // RECT: x, y, w, h and corner radius r, coloured top to bottom. RING: centre (x, y), radius r
  // to the middle of the stroke, stroke width w. LINE: from (x, y) to (x + w, y + h), width r,
  // round ends.
  float x, y, w, h, r;
  Rgba top, bottom;
};

Shape rect(float cx, float cy, float halfW, float halfH, float r, Rgba top, Rgba bottom) {
  return {Shape::RECT, cx - halfW, cy - halfH, 2 * halfW, 2 * halfH, r, top, bottom};
}

// One block as the logo draws it: a darker rim below, a face from white to its colour, and a
// soft light along the top edge.
void tile(std::vector<Shape>& out, float cx, float cy, float side, Rgba face) {
  const float half = side / 2, radius = side * 0.18f, drop = side * 0.08f;
  const Rgba rim{face.r * 0.6f, face.g * 0.6f, face.b * 0.6f, 1};
  out.push_back(rect(cx, cy + drop, half, half, radius, rim, rim));
  out.push_back(rect(cx, cy, half, half, radius, kWhite, face));
  const float glossH = side * 0.07f;
  out.push_back(rect(cx, cy - half + side * 0.09f, half * 0.8f, glossH, glossH, kGloss, kGloss));
}

// A bold "Q": a ring and a tail stroke through its lower right.
void letterQ(std::vector<Shape>& out, float cx, float cy, float height) {
  const float outer = height * 0.5f, stroke = height * 0.2f;
  out.push_back({Shape::RING, cx, cy, stroke, 0, outer - stroke / 2, kLetter, kLetter});
  const float ax = cx + outer * 0.12f, ay = cy + outer * 0.22f;
  out.push_back({Shape::LINE, ax, ay, outer * 0.83f, outer * 0.8f, stroke, kLetter, kLetter});
}

std::vector<Shape> iconShapes(float size) {
  std::vector<Shape> shapes;
  const float half = size / 2;
  shapes.push_back(rect(half, half, half, half, size * 0.22f, kStartBlue, kStartBlueDeep));
  const float unit = size * 0.78f;  // the width of the group of tiles
  const float back = unit * 0.46f, front = unit * 0.62f;
  // Two tiles behind, up and to the sides, so the front tile reads as the top of a stack.
  tile(shapes, half - unit * 0.27f, half - unit * 0.2f, back, kFaceGreen);
  tile(shapes, half + unit * 0.27f, half - unit * 0.2f, back, kFaceBlue);
  const float frontY = half + unit * 0.1f;
  tile(shapes, half, frontY, front, kFaceYellow);
  letterQ(shapes, half - front * 0.02f, frontY - front * 0.02f, front * 0.6f);
  return shapes;
}

void draw(Canvas& c, const Shape& s) {
  switch (s.kind) {
    case Shape::RECT:
      c.roundRect(s.x, s.y, s.w, s.h, s.r, s.top, s.bottom);
      break;
    case Shape::RING:
      c.ring(s.x, s.y, s.r, s.w, s.top);
      break;
    case Shape::LINE:
      c.line(s.x, s.y, s.x + s.w, s.y + s.h, s.r, s.top);
      break;
  }
}

std::string svgColour(const Rgba& c) {
  char text[64];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                int(c.b * 255 + 0.5f));
  return text;
}

std::string svgOpacity(const Rgba& c) { return c.a < 1 ? " opacity=\"" + std::to_string(c.a) + "\"" : ""; }

std::string svg(const std::vector<Shape>& shapes) {
  std::string defs, body;
  char line[512];
  for (size_t i = 0; i < shapes.size(); ++i) {
    const Shape& s = shapes[i];
    if (s.kind == Shape::RECT) {
      std::string fill = svgColour(s.top);
      if (svgColour(s.top) != svgColour(s.bottom)) {
        std::snprintf(line, sizeof line,
                      "<linearGradient id=\"g%zu\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
                      "stop-color=\"%s\"/><stop offset=\"1\" stop-color=\"%s\"/></linearGradient>",
                      i, svgColour(s.top).c_str(), svgColour(s.bottom).c_str());
        defs += std::string("  ") + line + "\n";
        fill = "url(#g" + std::to_string(i) + ")";
      }
      std::snprintf(line, sizeof line,
                    "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" rx=\"%.2f\" fill=\"%s\"%s/>", s.x, s.y,
                    s.w, s.h, s.r, fill.c_str(), svgOpacity(s.top).c_str());
    } else if (s.kind == Shape::RING) {
      std::snprintf(line, sizeof line,
                    "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"none\" stroke=\"%s\" stroke-width=\"%.2f\"/>",
                    s.x, s.y, s.r, svgColour(s.top).c_str(), s.w);
    } else {
      std::snprintf(line, sizeof line,
                    "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"%s\" stroke-width=\"%.2f\" "
                    "stroke-linecap=\"round\"/>",
                    s.x, s.y, s.x + s.w, s.y + s.h, svgColour(s.top).c_str(), s.r);
    }
    body += std::string("  ") + line + "\n";
  }
  const int units = int(kSvgUnits);
  std::snprintf(line, sizeof line,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n", units,
                units, units, units);
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + line + "<defs>\n" + defs + "</defs>\n" + body +
         "</svg>\n";
}

}  // namespace

bool writeAppIcons(const fs::path& dir, const std::string& name) {
  for (int size : kSizes) {
    const fs::path folder = dir / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    fs::create_directories(folder);
    Canvas c(size, size);
    for (const Shape& s : iconShapes(float(size))) draw(c, s);
    if (!save(c, folder / (name + ".png"))) return false;
  }
  const fs::path folder = dir / "hicolor/scalable/apps";
  fs::create_directories(folder);
  const fs::path file = folder / (name + ".svg");
  std::ofstream out(file, std::ios::binary);
  out << svg(iconShapes(kSvgUnits));
  out.close();
  if (!out) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
    return false;
  }
  return true;
}
