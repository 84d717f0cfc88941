#include "feel_pictures.h"

#include <SDL_ttf.h>

#include <cstdio>

#include "picture_files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kEmojiStrike = 109;  // the colour emoji font only has bitmaps at this size

// A hand pointing up, from the colour emoji font as the tile pictures are, with a soft white
// disc behind it so it reads on tiles of any colour.
bool drawHand(const fs::path& ui) {
  TTF_Font* font = TTF_OpenFont(kEmojiFont, kEmojiStrike);
  if (!font) {
    std::fprintf(stderr, "assetgen: cannot open %s: %s\n", kEmojiFont, TTF_GetError());
    return false;
  }
  SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, "\U0001F446", SDL_Color{255, 255, 255, 255});
  TTF_CloseFont(font);
  if (!glyph) {
    std::fprintf(stderr, "assetgen: cannot draw the hand: %s\n", TTF_GetError());
    return false;
  }
  Canvas c(128, 128);
  c.circle(64, 62, 50, {1, 1, 1, 0.55f});
  c.paste(glyph, 64, 64, 100);
  SDL_FreeSurface(glyph);
  return save(c, ui / "G_Hand.png");
}

}  // namespace

bool makeFeelPictures(const fs::path& out) {
  const fs::path ui = out / "Images/UI";
  fs::create_directories(ui);
  bool ok = drawHand(ui);
  {
    // The timer bar in light greys: the image's colour tints it (white keeps the shading).
    Canvas fg(440, 24);
    fg.roundRect(0, 0, 440, 24, 12, {1, 1, 1, 1}, {0.78f, 0.78f, 0.78f, 1});
    fg.roundRect(10, 3, 420, 7, 3.5f, {1, 1, 1, 0.5f}, {1, 1, 1, 0.15f});
    ok &= save(fg, ui / "G_TimerFgTint.png");
  }
  {
    // A glow: rings fading outwards, white so the image's colour gives its hue.
    Canvas c(160, 160);
    for (int i = 0; i < 16; ++i) c.ring(80, 80, 50 + i * 1.8f, 2.2f, {1, 1, 1, 0.5f * (1 - i / 16.0f)});
    ok &= save(c, ui / "G_Glow.png");
  }
  return ok;
}
