#pragma once
// The desktop window that stands in for a phone: portrait 9:16, 90 % of the display's height,
// resizable. The game's screen is the largest 9:16 area of the window, centred between black
// bars; the engine's screen size follows it and pointer positions are mapped into it. In a
// page the window is the phone's screen itself (the canvas over the whole viewport): the
// game's screen is all of it, whatever its shape, as on a phone.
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
  // The game's screen is the whole window rather than its largest 9:16 area.
#ifdef __EMSCRIPTEN__
  bool fillWindow = true;
#else
  bool fillWindow = false;
#endif
};

// The largest 9:16 rectangle centred in a width x height area, in whole pixels.
Rect letterbox(int width, int height);
// The game's area of a width x height window: the letterbox, or all of it when `fill`.
Rect gameAreaOf(int width, int height, bool fill);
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
  // Waits until an event is queued (left for pumpEvents) or `timeoutMs` have passed; true when
  // an event came. frame_wake::wake(), from any thread, counts as an event.
  bool waitForEvent(int timeoutMs);
  // The game's area in window coordinates (those of mouse events).
  Rect gameArea() const;
  // The phone's safe area as insets from the edges of a window that the game fills (see
  // fillWindow), in window points (a page's CSS pixels: env(safe-area-inset-*)); the engine's
  // screen gets them in its pixels from the next pumpEvents on. A page gives them itself (read
  // again at each new size: a rotation brings new insets); this is the same from outside.
  void setSafeAreaInsetsInPoints(float left, float top, float right, float bottom);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace qe::sdl
