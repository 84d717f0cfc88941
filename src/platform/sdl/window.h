#pragma once
// The desktop window that stands in for a phone: portrait 9:16, 90 % of the display's height,
// resizable. The game's screen is the largest 9:16 area of the window, centred between black
// bars; the engine's screen size follows it and pointer positions are mapped into it.
//
//   std::string err;
//   auto window = qe::sdl::Window::open(engine, err);    // null with a message on failure
//   engine.setRenderer(&window->renderer());
//   while (window->pumpEvents(engine)) { engine.step(dt); window->renderer().render(engine); }
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/gated_renderer.h"

namespace qe {
class Engine;
}

namespace qe::sdl {

struct WindowOptions {
  std::string title = "Quenlode";
  float displayFraction = 0.9f;  // of the display's usable height
  bool vsync = true;
};

// The largest 9:16 rectangle centred in a width x height area, in whole pixels.
Rect letterbox(int width, int height);
// A point of the window (in the coordinates of `area`) as a pixel of a screen of
// `screenSize` shown in that area.
Vec2 windowToScreen(Rect area, Vec2 screenSize, Vec2 windowPoint);

class Window {
 public:
  static std::unique_ptr<Window> open(Engine& engine, std::string& error, const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Draws to the window: the bars, then the frame in the game's area, then presents; a frame
  // whose picture equals the one on screen is not drawn again (the loop then only sleeps).
  GatedRenderer& renderer();
  // Feeds this frame's window events to the engine: pointer (left mouse button or the first
  // finger), back (Escape or the Android back key), Return and Backspace, text input, pause
  // when the window loses focus or the app goes to the background, quit. Keeps the engine's
  // screen the size of the game's area, and has the next frame drawn after an event that may
  // have lost the picture (exposed, resized, restored, focus). Returns false when the app
  // should end.
  bool pumpEvents(Engine& engine);
  // The game's area in window coordinates (those of mouse events).
  Rect gameArea() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace qe::sdl
