#pragma once
// A tiny RGBA drawing surface for the asset generator: shapes with soft (anti-aliased) edges.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
  float r, g, b, a;
};

struct Vec {
  float x, y;
};

class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  int width() const { return w_; }
  int height() const { return h_; }
  SDL_Surface* surface() const { return s_; }

  // Blends a colour over pixel (x, y) with coverage 0..1.
  void blend(int x, int y, Rgba c, float coverage);
  // A rounded rectangle; colour given per row by a vertical gradient from top to bottom.
  void roundRect(float x, float y, float w, float h, float radius, Rgba top, Rgba bottom);
  void circle(float cx, float cy, float r, Rgba c);
  // A circle outline of the given stroke width.
  void ring(float cx, float cy, float r, float width, Rgba c);
  // A stroke with round ends from (x0, y0) to (x1, y1).
  void line(float x0, float y0, float x1, float y1, float width, Rgba c);
  // A filled polygon (any simple outline), its edge smoothed by 4 x 4 samples a pixel.
  void polygon(const std::vector<Vec>& points, Rgba c);
  // A soft shadow: a rounded rectangle whose edge fades out over `blur` pixels.
  void shadow(float x, float y, float w, float h, float radius, float blur, Rgba c);
  // Pastes a surface centred at (cx, cy), scaled to fit a size x size box.
  void paste(SDL_Surface* src, float cx, float cy, float size);
  bool save(const std::string& path) const;

 private:
  int w_, h_;
  SDL_Surface* s_;
};
