// The skins and the screens around the stages: the shape tile set "B" (every picture its own
// outline, so it reads without colour), the later backgrounds, the skin previews the skin panel
// and the chapter list show, and the icons and button faces of the title, list and shop screens.
#include "skin_pictures.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "picture_files.h"

namespace fs = std::filesystem;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kTile = 96;  // tile picture and block size, as set "A"
constexpr Rgba kNavy{0.2f, 0.26f, 0.42f, 1};
constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kShadow{0.08f, 0.12f, 0.25f, 0.28f};

Rgba shade(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

std::vector<Vec> regular(float cx, float cy, float r, int n, float turn = -kPi / 2) {
  std::vector<Vec> p;
  for (int i = 0; i < n; ++i)
    p.push_back({cx + r * std::cos(turn + i * 2 * kPi / n), cy + r * std::sin(turn + i * 2 * kPi / n)});
  return p;
}

std::vector<Vec> starPoints(float cx, float cy, float outer, float inner, int n) {
  std::vector<Vec> p;
  for (int i = 0; i < 2 * n; ++i) {
    const float a = -kPi / 2 + i * kPi / n, r = i % 2 ? inner : outer;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return p;
}

std::vector<Vec> moved(std::vector<Vec> p, float dx, float dy) {
  for (Vec& v : p) v = {v.x + dx, v.y + dy};
  return p;
}

// ---- tile set "B": 23 outlines --------------------------------------------------------------
//
// Each shape is drawn twice: a darker copy 3 px lower, then the face. The outlines alone tell the
// pictures apart (no two are a turn or a scaling of each other), and the colours only help.
// A shape draws itself with a fill colour into a 96 x 96 picture centred at (48, 45).

using ShapeFn = std::function<void(Canvas&, float dy, Rgba)>;

constexpr float kCx = 48, kCy = 45, kR = 30;

void polyShape(Canvas& c, float dy, Rgba col, const std::vector<Vec>& p) { c.polygon(moved(p, 0, dy), col); }

std::vector<Vec> heartPoints() {
  std::vector<Vec> p;
  for (int i = 0; i < 64; ++i) {
    const float t = i * 2 * kPi / 64;
    const float x = 16 * std::pow(std::sin(t), 3);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    p.push_back({kCx + x * 1.85f, kCy - 2 - y * 1.85f});
  }
  return p;
}

std::vector<Vec> dropPoints() {
  std::vector<Vec> p{{kCx, kCy - kR - 2}};
  for (int i = 0; i <= 24; ++i) {
    const float a = -kPi / 6 + i * (kPi + kPi / 3) / 24;  // the round bottom
    p.push_back({kCx + 20 * std::cos(a), kCy + 10 + 20 * std::sin(a)});
  }
  return p;
}

const std::vector<ShapeFn>& shapes() {
  static const std::vector<ShapeFn> list = {
      [](Canvas& c, float dy, Rgba k) { c.circle(kCx, kCy + dy, kR, k); },                         // disc
      [](Canvas& c, float dy, Rgba k) { c.roundRect(kCx - 27, kCy - 27 + dy, 54, 54, 4, k, k); },  // square
      [](Canvas& c, float dy, Rgba k) { polyShape(c, dy, k, regular(kCx, kCy + 4, kR + 4, 3)); },  // triangle
      [](Canvas& c, float dy, Rgba k) {                                                            // tall rhombus
        polyShape(c, dy, k, {{kCx, kCy - 33}, {kCx + 20, kCy}, {kCx, kCy + 33}, {kCx - 20, kCy}});
      },
      [](Canvas& c, float dy, Rgba k) { polyShape(c, dy, k, regular(kCx, kCy + 2, kR + 1, 5)); },     // pentagon
      [](Canvas& c, float dy, Rgba k) { polyShape(c, dy, k, regular(kCx, kCy, kR, 6, 0)); },          // hexagon
      [](Canvas& c, float dy, Rgba k) { polyShape(c, dy, k, starPoints(kCx, kCy + 2, 33, 14, 5)); },  // star
      [](Canvas& c, float dy, Rgba k) { polyShape(c, dy, k, starPoints(kCx, kCy, 33, 9, 4)); },       // sparkle
      [](Canvas& c, float dy, Rgba k) {                                                               // plus
        c.roundRect(kCx - 10, kCy - 30 + dy, 20, 60, 4, k, k);
        c.roundRect(kCx - 30, kCy - 10 + dy, 60, 20, 4, k, k);
      },
      [](Canvas& c, float dy, Rgba k) { polyShape(c, dy, k, heartPoints()); },  // heart
      [](Canvas& c, float dy, Rgba k) {                                         // crescent
        std::vector<Vec> p;
        for (int i = 0; i <= 32; ++i) {
          const float a = kPi / 2 + i * kPi / 32;
          p.push_back({kCx + 4 + 30 * std::cos(a), kCy + 30 * std::sin(a)});
        }
        for (int i = 32; i >= 0; --i) {
          const float a = kPi / 2 + i * kPi / 32;
          p.push_back({kCx + 4 + 14 * std::cos(a), kCy + 30 * std::sin(a)});
        }
        polyShape(c, dy, k, p);
      },
      [](Canvas& c, float dy, Rgba k) { c.ring(kCx, kCy + dy, 24, 12, k); },  // ring
      [](Canvas& c, float dy, Rgba k) {                                       // arrow up
        polyShape(c, dy, k,
                  {{kCx, kCy - 33},
                   {kCx + 28, kCy - 2},
                   {kCx + 11, kCy - 2},
                   {kCx + 11, kCy + 31},
                   {kCx - 11, kCy + 31},
                   {kCx - 11, kCy - 2},
                   {kCx - 28, kCy - 2}});
      },
      [](Canvas& c, float dy, Rgba k) {  // half disc, flat side down
        std::vector<Vec> p;
        for (int i = 0; i <= 32; ++i)
          p.push_back({kCx - 32 * std::cos(i * kPi / 32), kCy + 14 - 32 * std::sin(i * kPi / 32)});
        polyShape(c, dy, k, p);
      },
      [](Canvas& c, float dy, Rgba k) { polyShape(c, dy, k, dropPoints()); },  // drop
      [](Canvas& c, float dy, Rgba k) {                                        // lightning bolt
        polyShape(c, dy, k,
                  {{kCx + 8, kCy - 34},
                   {kCx + 14, kCy - 34},
                   {kCx + 4, kCy - 4},
                   {kCx + 20, kCy - 4},
                   {kCx - 10, kCy + 34},
                   {kCx - 4, kCy + 6},
                   {kCx - 20, kCy + 6}});
      },
      [](Canvas& c, float dy, Rgba k) {  // house
        polyShape(c, dy, k,
                  {{kCx, kCy - 32},
                   {kCx + 30, kCy - 4},
                   {kCx + 22, kCy - 4},
                   {kCx + 22, kCy + 30},
                   {kCx - 22, kCy + 30},
                   {kCx - 22, kCy - 4},
                   {kCx - 30, kCy - 4}});
      },
      [](Canvas& c, float dy, Rgba k) {  // hourglass
        polyShape(c, dy, k,
                  {{kCx - 24, kCy - 30},
                   {kCx + 24, kCy - 30},
                   {kCx + 4, kCy},
                   {kCx + 24, kCy + 30},
                   {kCx - 24, kCy + 30},
                   {kCx - 4, kCy}});
      },
      [](Canvas& c, float dy, Rgba k) {  // three discs in a clover
        c.circle(kCx, kCy - 14 + dy, 15, k);
        c.circle(kCx - 15, kCy + 12 + dy, 15, k);
        c.circle(kCx + 15, kCy + 12 + dy, 15, k);
      },
      [](Canvas& c, float dy, Rgba k) {  // three bars
        for (int i = 0; i < 3; ++i) c.roundRect(kCx - 28, kCy - 28 + i * 22 + dy, 56, 14, 7, k, k);
      },
      [](Canvas& c, float dy, Rgba k) {  // chevron
        polyShape(c, dy, k,
                  {{kCx, kCy - 24},
                   {kCx + 32, kCy + 8},
                   {kCx + 20, kCy + 20},
                   {kCx, kCy},
                   {kCx - 20, kCy + 20},
                   {kCx - 32, kCy + 8}});
      },
      [](Canvas& c, float dy, Rgba k) {  // square frame
        c.roundRect(kCx - 28, kCy - 28 + dy, 56, 12, 2, k, k);
        c.roundRect(kCx - 28, kCy + 16 + dy, 56, 12, 2, k, k);
        c.roundRect(kCx - 28, kCy - 28 + dy, 12, 56, 2, k, k);
        c.roundRect(kCx + 16, kCy - 28 + dy, 12, 56, 2, k, k);
      },
      [](Canvas& c, float dy, Rgba k) {  // key hole: a disc over a wedge
        c.circle(kCx, kCy - 12 + dy, 17, k);
        polyShape(c, dy, k, {{kCx - 7, kCy - 10}, {kCx + 7, kCy - 10}, {kCx + 17, kCy + 32}, {kCx - 17, kCy + 32}});
      },
  };
  return list;
}

// Colours spread round the wheel; the shapes carry the meaning, the colours only cheer.
Rgba shapeColour(int i) {
  const Rgba wheel[8] = {{0.93f, 0.33f, 0.33f, 1}, {0.98f, 0.6f, 0.2f, 1}, {0.92f, 0.78f, 0.15f, 1},
                         {0.35f, 0.72f, 0.35f, 1}, {0.2f, 0.7f, 0.75f, 1}, {0.27f, 0.5f, 0.9f, 1},
                         {0.56f, 0.38f, 0.85f, 1}, {0.88f, 0.38f, 0.7f, 1}};
  return wheel[(i * 3) % 8];
}

bool shapeTileSet(const fs::path& out) {
  bool ok = true;
  const auto& list = shapes();
  for (int i = 0; i < 23 && ok; ++i) {
    Canvas c(kTile, kTile);
    list[i](c, 3, shade(shapeColour(i), 0.55f));
    list[i](c, 0, shapeColour(i));
    char name[64];
    std::snprintf(name, sizeof name, "TileSet_B%02d.png", i);
    ok = save(c, out / "Images/TileSets" / name);
  }
  return ok;
}

// A block face: the top colour, a darker rim at the bottom and a gloss line, like block "A".
bool block(const fs::path& out, const char* key, Rgba top, Rgba bottom, Rgba rim) {
  Canvas c(kTile, kTile);
  c.roundRect(1, 3, kTile - 2, kTile - 4, 14, rim, rim);
  c.roundRect(1, 1, kTile - 2, kTile - 8, 14, top, bottom);
  c.roundRect(5, 4, kTile - 10, 10, 5, {1, 1, 1, 0.35f}, {1, 1, 1, 0});
  return save(c, out / "Images/Blocks" / (std::string("Block_") + key + ".png"));
}

// ---- backgrounds ----------------------------------------------------------------------------
//
// Quiet gradients with large faint forms near the edges, so the middle where the tiles lie stays
// plain. Each is drawn for any canvas size (s = width / 720), which the previews use too.

void bgSunset(Canvas& c) {
  const float s = c.width() / 720.0f;
  c.roundRect(0, 0, c.width(), c.height(), 0.5f, {1.0f, 0.88f, 0.76f, 1}, {0.96f, 0.72f, 0.74f, 1});
  // Soft hills along the bottom and a low sun.
  c.circle(560 * s, 1050 * s, 90 * s, {1, 0.97f, 0.85f, 0.35f});
  c.circle(120 * s, 1480 * s, 420 * s, {0.92f, 0.58f, 0.62f, 0.35f});
  c.circle(640 * s, 1520 * s, 460 * s, {0.86f, 0.52f, 0.6f, 0.3f});
  const struct { float x, y, w; } clouds[] = {{60, 150, 180}, {470, 260, 200}, {-40, 620, 150}, {600, 760, 160}};
  for (const auto& k : clouds) {
    c.roundRect(k.x * s, k.y * s, k.w * s, 46 * s, 23 * s, {1, 1, 1, 0.28f}, {1, 1, 1, 0.2f});
    c.circle((k.x + k.w * 0.4f) * s, (k.y + 4) * s, 32 * s, {1, 1, 1, 0.22f});
  }
}

void bgNight(Canvas& c) {
  const float s = c.width() / 720.0f;
  c.roundRect(0, 0, c.width(), c.height(), 0.5f, {0.3f, 0.3f, 0.55f, 1}, {0.5f, 0.42f, 0.68f, 1});
  c.circle(600 * s, 150 * s, 70 * s, {1, 0.97f, 0.85f, 0.5f});
  c.circle(628 * s, 132 * s, 62 * s, {0.32f, 0.31f, 0.56f, 1});  // the moon's shadow makes a crescent
  for (int i = 0; i < 40; ++i) {                                 // small stars, denser at the top and along the sides
    const float x = float((i * 173) % 720), y = float((i * 97) % 1280) * (i % 3 == 0 ? 0.3f : 1.0f);
    if (x > 120 && x < 600 && y > 250 && y < 1100) continue;
    c.circle(x * s, y * s, (1.5f + (i % 3)) * s, {1, 1, 0.9f, 0.55f});
  }
  c.circle(360 * s, 1700 * s, 620 * s, {0.24f, 0.22f, 0.42f, 0.45f});
}

// ---- skin previews --------------------------------------------------------------------------

constexpr int kPreviewW = 135, kPreviewH = 240;  // the design area's 9 : 16

// A background preview is the background itself, drawn small with a rounded edge shadow.
bool bgPreview(const fs::path& out, int idx, const std::function<void(Canvas&)>& draw) {
  Canvas c(kPreviewW, kPreviewH);
  draw(c);
  char name[64];
  std::snprintf(name, sizeof name, "UI_Skin_Bg_%d.png", idx);
  return save(c, out / "Images/OtherUIs/01.BgSetUI" / name);
}

// A tile-set preview: six of its tiles on the block face, on a pale card.
bool tilePreview(const fs::path& out, char symbol) {
  Canvas c(kPreviewW, kPreviewH);
  c.roundRect(0, 0, kPreviewW, kPreviewH, 0.5f, {0.9f, 0.94f, 0.98f, 1}, {0.78f, 0.86f, 0.95f, 1});
  const std::string sym(1, symbol);
  SDL_Surface* face = IMG_Load((out / ("Images/Blocks/Block_" + sym + ".png")).string().c_str());
  const int picks[6] = {0, 3, 6, 9, 12, 17};
  for (int k = 0; k < 6; ++k) {
    char name[64];
    std::snprintf(name, sizeof name, "Images/TileSets/TileSet_%c%02d.png", symbol, picks[k]);
    SDL_Surface* pic = IMG_Load((out / name).string().c_str());
    const float x = 36 + (k % 2) * 63.0f, y = 50 + (k / 2) * 70.0f;
    if (face) c.paste(face, x, y, 60);
    if (pic) c.paste(pic, x, y, 60);
    if (pic) SDL_FreeSurface(pic);
  }
  if (face) SDL_FreeSurface(face);
  char file[64];
  std::snprintf(file, sizeof file, "UI_Skin_Tile_%c.png", symbol);
  return save(c, out / "Images/OtherUIs/00.TileSetUI" / file);
}

// The chapter list's icon for a chapter that unlocks no skin: a plain card with a star.
bool emptyPreview(const fs::path& out) {
  Canvas c(kPreviewW, kPreviewH);
  c.roundRect(0, 0, kPreviewW, kPreviewH, 0.5f, {0.93f, 0.95f, 0.98f, 1}, {0.85f, 0.88f, 0.94f, 1});
  c.polygon(starPoints(kPreviewW / 2.0f, kPreviewH / 2.0f, 40, 18, 5), {0.75f, 0.8f, 0.9f, 1});
  return save(c, out / "Images/OtherUIs/UI_Skin_Empty.png");
}

// ---- icons and faces of the menu screens ----------------------------------------------------

void iconList(Canvas& c) {  // a grid of nine cells
  for (int i = 0; i < 9; ++i) c.roundRect(18 + (i % 3) * 22.0f, 18 + (i / 3) * 22.0f, 18, 18, 4, kWhite, kWhite);
}

void iconShop(Canvas& c) {  // a shopping bag
  c.roundRect(20, 36, 56, 44, 8, kWhite, kWhite);
  c.ring(48, 36, 13, 5, kWhite);
  c.roundRect(22, 36, 52, 8, 2, kWhite, kWhite);
}

void iconSkin(Canvas& c) {  // a painter's palette
  c.circle(48, 48, 32, kWhite);
  const Rgba dots[4] = {
      {0.93f, 0.33f, 0.33f, 1}, {0.98f, 0.75f, 0.2f, 1}, {0.35f, 0.72f, 0.35f, 1}, {0.27f, 0.5f, 0.9f, 1}};
  for (int i = 0; i < 4; ++i)
    c.circle(48 + 18 * std::cos(-2.4f + i * 0.9f), 48 + 18 * std::sin(-2.4f + i * 0.9f), 6, dots[i]);
  c.circle(58, 62, 7, {0, 0, 0, 0.25f});
}

void iconGear(Canvas& c, Rgba col) {  // eight square-ended teeth round a wheel with a hole
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4, x = std::cos(a), y = std::sin(a);
    c.line(48 + 20 * x, 48 + 20 * y, 48 + 32 * x, 48 + 32 * y, 13, col);
  }
  c.circle(48, 48, 26, col);
  c.circle(48, 48, 10, {0.9f, 0.92f, 0.98f, 1});
}

void iconMail(Canvas& c, Rgba col) {
  c.roundRect(16, 26, 64, 44, 6, col, col);
  c.line(20, 30, 48, 52, 5, {0.33f, 0.6f, 0.95f, 1});
  c.line(76, 30, 48, 52, 5, {0.33f, 0.6f, 0.95f, 1});
}

void iconBook(Canvas& c, Rgba col) {  // an open book
  c.polygon({{14, 26}, {46, 32}, {46, 76}, {14, 70}}, col);
  c.polygon({{50, 32}, {82, 26}, {82, 70}, {50, 76}}, col);
}

void iconStarSmall(Canvas& c, Rgba col) { c.polygon(starPoints(48, 50, 34, 15, 5), col); }

void iconGames(Canvas& c, Rgba col) {  // four rounded squares
  for (int i = 0; i < 4; ++i) c.roundRect(18 + (i % 2) * 32.0f, 18 + (i / 2) * 32.0f, 28, 28, 8, col, col);
}

void iconGlobe(Canvas& c, Rgba col) {
  c.ring(48, 48, 30, 5, col);
  c.line(18, 48, 78, 48, 4, col);
  c.line(48, 18, 48, 78, 4, col);
  for (int i = 0; i < 24; ++i) {  // the two meridians
    const float a = -kPi / 2 + i * kPi / 24, b = -kPi / 2 + (i + 1) * kPi / 24;
    c.line(48 + 14 * std::cos(a), 48 + 30 * std::sin(a), 48 + 14 * std::cos(b), 48 + 30 * std::sin(b), 4, col);
    c.line(48 - 14 * std::cos(a), 48 + 30 * std::sin(a), 48 - 14 * std::cos(b), 48 + 30 * std::sin(b), 4, col);
  }
}

void iconNoAds(Canvas& c) {  // "AD" crossed out
  c.roundRect(16, 28, 64, 40, 8, {0.6f, 0.45f, 0.9f, 1}, {0.5f, 0.36f, 0.8f, 1});
  c.polygon({{40, 40}, {50, 48}, {40, 56}}, kWhite);
  c.ring(48, 48, 36, 6, {0.93f, 0.33f, 0.33f, 1});
  c.line(24, 24, 72, 72, 6, {0.93f, 0.33f, 0.33f, 1});
}

void iconThumb(Canvas& c, Rgba col) {  // a thumb up
  c.roundRect(18, 44, 16, 36, 4, col, col);
  c.roundRect(38, 42, 42, 38, 10, col, col);
  c.polygon({{40, 44}, {50, 18}, {60, 22}, {58, 44}}, col);
}

void chapterFace(Canvas& c, bool open) {
  const Rgba top = open ? Rgba{1, 1, 1, 1} : Rgba{0.78f, 0.8f, 0.86f, 1};
  const Rgba bottom = open ? Rgba{0.92f, 0.95f, 1, 1} : Rgba{0.68f, 0.7f, 0.78f, 1};
  c.shadow(8, 12, c.width() - 16, c.height() - 16, 26, 8, kShadow);
  c.roundRect(8, 10, c.width() - 16, c.height() - 16, 26, shade(bottom, 0.85f), shade(bottom, 0.85f));
  c.roundRect(8, 6, c.width() - 16, c.height() - 16, 26, top, bottom);
}

void levelFace(Canvas& c, bool open) {
  const Rgba top = open ? Rgba{0.45f, 0.8f, 0.5f, 1} : Rgba{0.72f, 0.74f, 0.8f, 1};
  const Rgba bottom = open ? Rgba{0.32f, 0.68f, 0.4f, 1} : Rgba{0.6f, 0.62f, 0.7f, 1};
  c.shadow(6, 10, c.width() - 12, c.height() - 12, 22, 6, kShadow);
  c.roundRect(6, 8, c.width() - 12, c.height() - 12, 22, shade(bottom, 0.8f), shade(bottom, 0.8f));
  c.roundRect(6, 4, c.width() - 12, c.height() - 12, 22, top, bottom);
  c.roundRect(20, 8, c.width() - 40, 12, 6, {1, 1, 1, 0.35f}, {1, 1, 1, 0});
}

// The skin cell's frames: a thick gold one for the chosen skin, a thin pale one otherwise.
void cellFrame(Canvas& c, bool selected) {
  const Rgba col = selected ? Rgba{1.0f, 0.72f, 0.2f, 1} : Rgba{0.8f, 0.84f, 0.92f, 1};
  const float w = selected ? 9 : 4;
  c.roundRect(0, 0, c.width(), w, 0.5f, col, col);
  c.roundRect(0, c.height() - w, c.width(), w, 0.5f, col, col);
  c.roundRect(0, 0, w, c.height(), 0.5f, col, col);
  c.roundRect(c.width() - w, 0, w, c.height(), 0.5f, col, col);
}

bool menuIcons(const fs::path& ui) {
  struct Icon {
    const char* name;
    std::function<void(Canvas&)> draw;
  };
  const Icon list[] = {
      {"G_IconList", iconList},
      {"G_IconShop", iconShop},
      {"G_IconSkin", iconSkin},
      {"G_IconSetup", [](Canvas& c) { iconGear(c, kNavy); }},
      {"G_IconMail", [](Canvas& c) { iconMail(c, kNavy); }},
      {"G_IconBook", [](Canvas& c) { iconBook(c, kNavy); }},
      {"G_IconRate", [](Canvas& c) { iconStarSmall(c, kNavy); }},
      {"G_IconGames", [](Canvas& c) { iconGames(c, kNavy); }},
      {"G_IconGlobe", [](Canvas& c) { iconGlobe(c, kNavy); }},
      {"G_IconLike", [](Canvas& c) { iconThumb(c, kNavy); }},
      // White twins for the coloured pills of the settings.
      {"G_IconMailW", [](Canvas& c) { iconMail(c, kWhite); }},
      {"G_IconBookW", [](Canvas& c) { iconBook(c, kWhite); }},
      {"G_IconRateW", [](Canvas& c) { iconStarSmall(c, kWhite); }},
      {"G_IconGamesW", [](Canvas& c) { iconGames(c, kWhite); }},
      {"G_IconGlobeW", [](Canvas& c) { iconGlobe(c, kWhite); }},
      {"G_IconNoAds", iconNoAds},
  };
  bool ok = true;
  for (const Icon& i : list) {
    Canvas c(96, 96);
    i.draw(c);
    ok &= save(c, ui / (std::string(i.name) + ".png"));
  }
  for (bool open : {true, false}) {
    Canvas ch(200, 240), lv(120, 120);
    chapterFace(ch, open);
    levelFace(lv, open);
    ok &= saveSliced(ch, ui / (open ? "G_ChapterOn.png" : "G_ChapterOff.png"), 40, 40, 40, 40);
    ok &= saveSliced(lv, ui / (open ? "G_LevelOn.png" : "G_LevelOff.png"), 34, 34, 34, 34);
  }
  for (bool selected : {true, false}) {
    Canvas f(64, 64);
    cellFrame(f, selected);
    ok &= saveSliced(f, ui / (selected ? "G_FrameSelect.png" : "G_FrameNormal.png"), 12, 12, 12, 12);
  }
  {
    Canvas tab(200, 88);  // a tab: rounded on top, square at the bottom where it meets the page
    tab.roundRect(4, 4, 192, 100, 26, {1, 1, 1, 1}, {0.95f, 0.96f, 1, 1});
    ok &= saveSliced(tab, ui / "G_Tab.png", 32, 32, 32, 8);
  }
  return ok;
}

}  // namespace

bool makeSkinPictures(const fs::path& out) {
  fs::create_directories(out / "Images/TileSets");
  fs::create_directories(out / "Images/Blocks");
  fs::create_directories(out / "Images/Backgrounds");
  fs::create_directories(out / "Images/OtherUIs/00.TileSetUI");
  fs::create_directories(out / "Images/OtherUIs/01.BgSetUI");
  bool ok = shapeTileSet(out);
  // Set "B" sits on a plain white face so that every outline stands out in its own colour.
  ok = ok && block(out, "B", {1, 1, 1, 1}, {0.93f, 0.94f, 0.97f, 1}, {0.55f, 0.6f, 0.7f, 1});
  ok = ok && block(out, "C", {0.9f, 0.96f, 0.88f, 1}, {0.8f, 0.9f, 0.76f, 1}, {0.45f, 0.6f, 0.42f, 1});
  {
    Canvas a(720, 1280), b(720, 1280);
    bgSunset(a);
    bgNight(b);
    ok = ok && save(a, out / "Images/Backgrounds/G_Bg_1.png") && save(b, out / "Images/Backgrounds/G_Bg_2.png");
  }
  // Background 0 is the play scene's own; its preview is drawn from the saved picture.
  ok = ok && bgPreview(out, 0, [&out](Canvas& c) {
         if (SDL_Surface* s = IMG_Load((out / "Images/Backgrounds/G_Bg_0.png").string().c_str())) {
           c.paste(s, c.width() / 2.0f, c.height() / 2.0f, float(c.height()));
           SDL_FreeSurface(s);
         }
       });
  ok = ok && bgPreview(out, 1, bgSunset) && bgPreview(out, 2, bgNight);
  for (char symbol : {'A', 'B', 'C'}) ok = ok && tilePreview(out, symbol);
  return ok && emptyPreview(out) && menuIcons(out / "Images/UI");
}
