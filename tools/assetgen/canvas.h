#pragma once
// A tiny RGBA drawing surface for the asset generator: shapes with soft (anti-aliased) edges.
#include <SDL.h>

#include <cstdint>
#include <string>

struct Rgba {
  float r, g, b, a;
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
  // Pastes a surface centred at (cx, cy), scaled to fit a size x size box.
  void paste(SDL_Surface* src, float cx, float cy, float size);
  bool save(const std::string& path) const;

 private:
  int w_, h_;
  SDL_Surface* s_;
};
