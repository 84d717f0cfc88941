#pragma once
// Lays a label's text out in lines and draws it into a surface with SDL_ttf: words wrap at the
// box's width (a word longer than a line breaks between letters), each line is aligned on its
// own, lines are spaced by the label's line spacing. Letters the face lacks (emoji) come from
// the colour emoji font, scaled to the line's height. Internal to the SDL renderer.
// The header stays free of SDL's own so that tests can measure texts.
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace qe::sdl {

class FontLibrary;

struct TextStyle {
  std::string font;  // the label's font name; empty: the default face
  int pixelSize = 32;
  bool bold = false;
  float lineSpacing = 1;
  int wrapWidth = 0;  // pixels; 0: one line per paragraph
  int align = 0;      // lines: 0 left, 1 centre, 2 right
  struct {
    uint8_t r = 255, g = 255, b = 255, a = 255;
  } color;  // used only when the text holds colour glyphs
};

struct RasterText {
  SDL_Surface* surface = nullptr;  // owned by the caller; null when there is nothing to draw
  // True when colour emoji are in it: the text colour is then baked into the other letters
  // and only the alpha may be applied on top. Otherwise letters are white, to be tinted.
  bool colorBaked = false;
};

RasterText rasterizeText(FontLibrary& fonts, const std::string& utf8, const TextStyle& style);

// The size in pixels of the surface rasterizeText would make, without drawing it.
struct TextExtent {
  int width = 0, height = 0;
};
TextExtent measureText(FontLibrary& fonts, const std::string& utf8, const TextStyle& style);

// The largest pixel size from style.pixelSize down to `minPixelSize` at which the text, laid
// out with `style` otherwise, fits a box of `boxWidth` x `boxHeight` pixels; `minPixelSize`
// when none does.
int fitPixelSize(FontLibrary& fonts, const std::string& utf8, TextStyle style, float boxWidth, float boxHeight,
                 int minPixelSize);

}  // namespace qe::sdl
