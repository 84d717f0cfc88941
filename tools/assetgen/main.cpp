// quenlode-assetgen OUT_DIR: draws the game's pictures and synthesises its sounds into OUT_DIR,
// laid out as resource paths (Images/..., Sounds/...). Tile pictures come from the colour emoji
// font that the set-up installs, drawn on our own tile face.
// quenlode-assetgen --icons DIR NAME: draws the desktop's icons NAME.png and NAME.svg into DIR.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app_icon.h"
#include "canvas.h"
#include "editor_pictures.h"
#include "feel_pictures.h"
#include "picture_files.h"
#include "play_pictures.h"
#include "skin_pictures.h"
#include "sounds.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTileSize = 96;      // block and picture size in pixels (tiles are 95 x 94 units)
constexpr int kEmojiStrike = 109;  // the colour emoji font only has bitmaps at this size
constexpr float kEmojiBox = 66;    // picture size on the face: leaves the face's rim visible

// The 23 pictures of tile set "A": things to eat, each its own colour and outline, chosen with
// quenlode-tilemeasure --pick from 62 foods as the 23 farthest apart at phone size, in colour, in
// greyscale and under each colour-blindness. The first ones, which the first stages use, are the
// plainest.
const char* const kSetA[23] = {
    "\U0001F352", "\U0001F955", "\U0001F349", "\U0001F33D", "\U0001F34D", "\U0001F966", "\U0001F346", "\U0001FAD0",
    "\U0001F96D", "\U0001F951", "\U0001F336", "\U0001F965", "\U0001F345", "\U0001F330", "\U0001F954", "\U0001F35E",
    "\U0001F950", "\U0001F373", "\U0001F370", "\U0001F36B", "\U0001F354", "\U0001F35F", "\U0001F363",
};

// The 23 pictures of tile set "C": animal faces, each with its own colour and ears.
const char* const kSetC[23] = {
    "\U0001F436", "\U0001F431", "\U0001F42D", "\U0001F439", "\U0001F430", "\U0001F98A", "\U0001F43B", "\U0001F43C",
    "\U0001F428", "\U0001F42F", "\U0001F981", "\U0001F42E", "\U0001F437", "\U0001F438", "\U0001F435", "\U0001F414",
    "\U0001F427", "\U0001F426", "\U0001F424", "\U0001F989", "\U0001F419", "\U0001F98B", "\U0001F422",
};

const char* findFont(const std::vector<const char*>& candidates) {
  for (const char* c : candidates)
    if (fs::exists(c)) return c;
  return nullptr;
}

// The tile face: a cream top with a darker rim at the bottom, so tiles read as little blocks.
void drawBlock(Canvas& c, Rgba top, Rgba bottom, Rgba rim) {
  c.roundRect(1, 3, kTileSize - 2, kTileSize - 4, 14, rim, rim);
  c.roundRect(1, 1, kTileSize - 2, kTileSize - 8, 14, top, bottom);
  c.roundRect(5, 4, kTileSize - 10, 10, 5, {1, 1, 1, 0.35f}, {1, 1, 1, 0});
}

// One set of 23 emoji pictures named "TileSet_<symbol><index>".
bool drawEmojiSet(TTF_Font* font, const char* const (&set)[23], char symbol, const fs::path& out) {
  for (int i = 0; i < 23; ++i) {
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, set[i], SDL_Color{255, 255, 255, 255});
    if (!glyph) {
      std::fprintf(stderr, "assetgen: cannot draw picture %c%d: %s\n", symbol, i, TTF_GetError());
      return false;
    }
    Canvas c(kTileSize, kTileSize);
    c.paste(glyph, kTileSize / 2.0f, kTileSize / 2.0f - 3, kEmojiBox);
    SDL_FreeSurface(glyph);
    char name[64];
    // Grouping by 23 takes the key after the last "_" less its two-digit index: "A".
    std::snprintf(name, sizeof name, "TileSet_%c%02d.png", symbol, i);
    if (!save(c, out / "Images/TileSets" / name)) return false;
  }
  return true;
}

bool makeTileSet(const fs::path& out) {
  const char* emojiPath = findFont({"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"});
  if (!emojiPath) {
    std::fprintf(stderr, "assetgen: the colour emoji font is missing (package fonts-noto-color-emoji)\n");
    return false;
  }
  TTF_Font* font = TTF_OpenFont(emojiPath, kEmojiStrike);
  if (!font) {
    std::fprintf(stderr, "assetgen: cannot open %s: %s\n", emojiPath, TTF_GetError());
    return false;
  }
  fs::create_directories(out / "Images/TileSets");
  fs::create_directories(out / "Images/Blocks");
  const bool ok = drawEmojiSet(font, kSetA, 'A', out) && drawEmojiSet(font, kSetC, 'C', out);
  TTF_CloseFont(font);
  Canvas block(kTileSize, kTileSize);
  drawBlock(block, {1.0f, 0.98f, 0.92f, 1}, {0.96f, 0.91f, 0.80f, 1}, {0.72f, 0.60f, 0.45f, 1});
  return ok && save(block, out / "Images/Blocks/Block_A.png");
}

bool makeInterface(const fs::path& out) {
  fs::create_directories(out / "Images/UI");
  const fs::path ui = out / "Images/UI";
  bool ok = true;
  {
    Canvas c(8, 8);
    // A radius of half a pixel: the soft edge then covers every pixel fully (a smaller radius
    // leaves the whole picture half transparent), and the corners stay square.
    c.roundRect(0, 0, 8, 8, 0.5f, {1, 1, 1, 1}, {1, 1, 1, 1});
    ok &= save(c, ui / "White.png");
  }
  {
    Canvas c(240, 96);  // white so an image colour tints it
    constexpr int kRadius = 30;
    c.roundRect(2, 6, 236, 88, kRadius, {0.8f, 0.8f, 0.8f, 1}, {0.8f, 0.8f, 0.8f, 1});
    c.roundRect(2, 2, 236, 84, kRadius, {1, 1, 1, 1}, {0.92f, 0.92f, 0.92f, 1});
    // The corners reach the radius in from the 2-pixel margin, plus a pixel for the soft edge;
    // at the bottom the face's corner starts higher (86 - 30) than the shadow's.
    constexpr int kSide = 2 + kRadius + 1;
    ok &= saveSliced(c, ui / "Button.png", kSide, kSide, kSide, 96 - (86 - kRadius) + 1);
  }
  {
    Canvas c(128, 128);
    constexpr int kRadius = 24;
    c.roundRect(1, 1, 126, 126, kRadius, {1, 1, 1, 1}, {0.95f, 0.95f, 0.95f, 1});
    constexpr int kSide = 1 + kRadius + 1;  // margin, corner, a pixel for the soft edge
    ok &= saveSliced(c, ui / "Panel.png", kSide, kSide, kSide, kSide);
  }
  {
    Canvas c(640, 1040);  // the consent panel, drawn at the size it is shown (no stretched corners)
    c.roundRect(1, 5, 638, 1034, 28, {0.75f, 0.78f, 0.85f, 1}, {0.75f, 0.78f, 0.85f, 1});
    c.roundRect(1, 1, 638, 1030, 28, {1, 1, 1, 1}, {0.96f, 0.97f, 0.99f, 1});
    ok &= save(c, ui / "ConsentPanel.png");
  }
  {
    Canvas bg(480, 36), fg(480, 36);
    bg.roundRect(0, 0, 480, 36, 18, {0.1f, 0.14f, 0.25f, 0.9f}, {0.16f, 0.2f, 0.33f, 0.9f});
    fg.roundRect(3, 3, 474, 30, 15, {1.0f, 0.85f, 0.35f, 1}, {0.98f, 0.62f, 0.18f, 1});
    ok &= save(bg, ui / "GaugeBg.png") && save(fg, ui / "GaugeFg.png");
  }
  {
    Canvas box(64, 64), mark(64, 64);
    box.roundRect(2, 2, 60, 60, 12, {0.55f, 0.6f, 0.7f, 1}, {0.55f, 0.6f, 0.7f, 1});
    box.roundRect(6, 6, 52, 52, 9, {1, 1, 1, 1}, {0.94f, 0.95f, 0.97f, 1});
    // A tick made of overlapping discs along two strokes.
    for (int i = 0; i <= 20; ++i) mark.circle(14 + i * 0.6f, 32 + i * 0.7f, 5, {0.16f, 0.6f, 0.32f, 1});
    for (int i = 0; i <= 30; ++i) mark.circle(26 + i * 0.9f, 46 - i * 1.1f, 5, {0.16f, 0.6f, 0.32f, 1});
    ok &= save(box, ui / "CheckBox.png") && save(mark, ui / "CheckMark.png");
  }
  {
    Canvas c(96, 96);  // the busy spinner: dots fading round a circle
    for (int i = 0; i < 12; ++i) {
      const float a = i * 3.14159265f * 2 / 12;
      c.circle(48 + 34 * std::sin(a), 48 - 34 * std::cos(a), 7, {1, 1, 1, 0.15f + 0.85f * (i / 11.0f)});
    }
    ok &= save(c, ui / "Spinner.png");
  }
  return ok;
}

// The logo: the name on a row of little tiles.
bool makeLogo(const fs::path& out) {
  const char* path = findFont(
      {"/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"});
  if (!path) {
    std::fprintf(stderr, "assetgen: the Nanum fonts are missing (package fonts-nanum)\n");
    return false;
  }
  TTF_Font* font = TTF_OpenFont(path, 64);
  if (!font) return false;
  const char* word = "QUENLODE";
  const int n = 8, cell = 76, gap = 6;
  Canvas c(n * cell + (n - 1) * gap + 8, cell + 24);
  const Rgba faces[3] = {{1.0f, 0.80f, 0.35f, 1}, {0.55f, 0.85f, 0.55f, 1}, {0.50f, 0.75f, 1.0f, 1}};
  for (int i = 0; i < n; ++i) {
    const float x = 4 + i * (cell + gap), y = (i % 2) ? 14.0f : 6.0f;  // a gentle wave
    const Rgba f = faces[i % 3];
    c.roundRect(x, y + 6, cell, cell, 14, {f.r * 0.6f, f.g * 0.6f, f.b * 0.6f, 1},
                {f.r * 0.6f, f.g * 0.6f, f.b * 0.6f, 1});
    c.roundRect(x, y, cell, cell, 14, {1, 1, 1, 1}, f);
    const char letter[2] = {word[i], 0};
    SDL_Surface* g = TTF_RenderUTF8_Blended(font, letter, SDL_Color{40, 50, 90, 255});
    if (g) {
      c.paste(g, x + cell / 2.0f, y + cell / 2.0f, 56);
      SDL_FreeSurface(g);
    }
  }
  TTF_CloseFont(font);
  return save(c, out / "Images/UI/Logo.png");
}

}  // namespace

int main(int argc, char** argv) {
  // The desktop's icons, which the install lays out beside the game rather than among its assets.
  if (argc == 4 && std::string(argv[1]) == "--icons") return writeAppIcons(argv[2], argv[3]) ? 0 : 1;
  if (argc != 2) {
    std::fprintf(stderr, "usage: quenlode-assetgen OUT_DIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "assetgen: %s\n", TTF_GetError());
    return 1;
  }
  bool ok = makeTileSet(out) && makeInterface(out) && makeLogo(out) && makePlayPictures(out) && makeSkinPictures(out) &&
            makeEditorPictures(out) && makeFeelPictures(out);
  if (ok && !writeAllSounds(out.string())) {
    std::fprintf(stderr, "assetgen: cannot write the sounds\n");
    ok = false;
  }
  TTF_Quit();
  return ok ? 0 : 1;
}
