#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include "platform/audio/audio.h"
#include "platform/core/frame_wake.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/render/changed_area.h"
#include "platform/res/resources.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/render_choice.h"

namespace qe::sdl {
namespace {

constexpr int kAspectW = 9, kAspectH = 16;
// When the display cannot be asked, a window that fits a 1080p desktop.
constexpr int kFallbackDisplayHeight = 1080;
#ifdef __APPLE__
constexpr Uint16 kUndoModifier = KMOD_GUI;
#else
constexpr Uint16 kUndoModifier = KMOD_CTRL;
#endif

// With QUENLODE_PRESENT_LOG=FILE every present appends its time on the steady clock (in
// nanoseconds, CLOCK_MONOTONIC on Linux) to FILE: the measuring scripts read from it when a tap
// reached the screen, with no effect on the frames themselves.
class PresentLog {
 public:
  PresentLog() {
    if (const char* path = std::getenv("QUENLODE_PRESENT_LOG"); path && *path) file_ = std::fopen(path, "a");
  }
  ~PresentLog() {
    if (file_) std::fclose(file_);
  }
  PresentLog(const PresentLog&) = delete;
  PresentLog& operator=(const PresentLog&) = delete;
  void presented() {
    if (!file_) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(file_, "%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(file_);
  }

 private:
  std::FILE* file_ = nullptr;
};

// Above this share of the game's area a frame is painted whole: clipping then saves little.
constexpr float kPartialPaintShare = 0.5f;

bool isSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && SDL_strcasecmp(info.name, "software") == 0;
}

class WindowRenderer : public GatedRenderer {
 public:
  // The software renderer draws straight on the window's surface, which keeps the last
  // picture: a frame where little moved paints and sends only the part that changed.
  WindowRenderer(SDL_Window* w, SDL_Renderer* r, bool fill)
      : window_(w), renderer_(r), fill_(fill), keepsPicture_(isSoftwareRenderer(r) && SDL_GetWindowSurface(w)) {}
  ~WindowRenderer() override { painter_.reset(); }

  // The window's back buffer is gone after presenting: the list on screen is painted again
  // offscreen, which gives the same picture.
  bool saveScreenshot(const std::string& path, std::string& error) override {
    if (presented().width <= 0) {
      error = "no frame has been rendered yet";
      return false;
    }
    if (!offscreen_) offscreen_ = OffscreenRenderer::create(error);
    if (!offscreen_) return false;
    offscreen_->paint(presented(), roots_);
    return offscreen_->saveScreenshot(path, error);
  }

 private:
  void present(Engine& engine, const DrawList& list) override {
    if (!painter_ || roots_ != engine.resources().roots()) {
      roots_ = engine.resources().roots();
      painter_ = std::make_unique<Painter>(renderer_, roots_);
    }
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const Rect area = gameAreaOf(ow, oh, fill_);
    if (keepsPicture_ && !pictureLost() && paintChangedPart(list, area)) {
      presentLog_.presented();
      return;
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the bars
    const SDL_Rect vp{int(area.x), int(area.y), int(area.w), int(area.h)};
    SDL_RenderSetViewport(renderer_, &vp);
    painter_->paint(list);
    SDL_RenderPresent(renderer_);
    presentLog_.presented();
    // Back to the whole output between frames: SDL measures fingers against the viewport that
    // is set when their events arrive, and the window maps every pointer from the whole window
    // into the letterbox itself (a finger would otherwise be letterboxed twice and land short
    // of the press, ever more so towards the bottom of a tall phone screen).
    SDL_RenderSetViewport(renderer_, nullptr);
  }

  // Paints only what differs from the picture on screen, when that is a small part of it.
  bool paintChangedPart(const DrawList& list, const Rect& gameArea) {
    Rect changed;
    if (!changedArea(presented(), list, changed)) return false;
    if (changed.w * changed.h > kPartialPaintShare * float(list.width) * float(list.height)) return false;
    if (changed.w <= 0 || changed.h <= 0) return true;
    const SDL_Rect vp{int(gameArea.x), int(gameArea.y), int(gameArea.w), int(gameArea.h)};
    const SDL_Rect clip{int(changed.x), int(changed.y), int(changed.w), int(changed.h)};
    SDL_RenderSetViewport(renderer_, &vp);
    SDL_RenderSetClipRect(renderer_, &clip);
    painter_->paint(list);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    const SDL_Rect onWindow{vp.x + clip.x, vp.y + clip.y, clip.w, clip.h};
    SDL_UpdateWindowSurfaceRects(window_, &onWindow, 1);
    return true;
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool fill_;
  bool keepsPicture_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  std::vector<std::string> roots_;
  PresentLog presentLog_;
};

// The GL_RENDERER of the context SDL's renderer draws with; empty when it does not draw with GL.
std::string glRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncasecmp(info.name, "opengl", 6) != 0)
    return "";
  if (!SDL_GL_GetCurrentContext()) return "";
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// Window events after which the picture on screen may be lost or stale: what the frame's draw
// list cannot tell.
bool losesPicture(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
  if (e.type != SDL_WINDOWEVENT) return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return true;
    default:
      return false;
  }
}

}  // namespace

Rect letterbox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  int w = width, h = height;
  if (int64_t(width) * kAspectH > int64_t(height) * kAspectW)
    w = int(int64_t(height) * kAspectW / kAspectH);
  else
    h = int(int64_t(width) * kAspectH / kAspectW);
  return {float((width - w) / 2), float((height - h) / 2), float(w), float(h)};
}

Rect gameAreaOf(int width, int height, bool fill) {
  if (!fill) return letterbox(width, height);
  if (width <= 0 || height <= 0) return {};
  return {0, 0, float(width), float(height)};
}

Vec2 windowToScreen(Rect area, Vec2 screenSize, Vec2 p) {
  if (area.w <= 0 || area.h <= 0) return {};
  return {(p.x - area.x) * screenSize.x / area.w, (p.y - area.y) * screenSize.y / area.h};
}

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<WindowRenderer> drawer;
  bool fill = false;
  // The app is paused while the window has no focus or is hidden (a page in a background tab,
  // a phone's app behind another); it resumes when it has both again.
  bool unfocused = false, hidden = false;
  bool paused = false;
  // The safe area in window points, once given (by the page, or setSafeAreaInsetsInPoints),
  // and whether the engine's screen still has to get it in its pixels.
  float insetPoints[4] = {0, 0, 0, 0};
  bool insetsGiven = false, insetsChanged = false;
  int outputW = 0, outputH = 0;  // the output size the insets were last applied at
  bool mouseDown = false;
  SDL_FingerID finger = 0;
  bool fingerDown = false;

  ~Impl() {
    frame_wake::setWaker({});
    drawer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  Rect windowArea() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return gameAreaOf(w, h, fill);
  }

  // The game's screen is the letterboxed area in output pixels (more than window points on
  // high-density displays).
  void syncScreen(Engine& engine) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const Rect a = gameAreaOf(ow, oh, fill);
    if (a.w < 1 || a.h < 1) return;  // minimised: keep the last size
    Screen& s = engine.screen();
    if (s.width() != int(a.w) || s.height() != int(a.h)) s.setSize(int(a.w), int(a.h));
    if (ow != outputW || oh != outputH) {
      outputW = ow;
      outputH = oh;
      readPageInsets();
      insetsChanged = insetsChanged || insetsGiven;  // points to pixels may have changed too
    }
    if (insetsChanged) applyInsets(engine);
  }

  // A page's safe area (env(safe-area-inset-*) in CSS pixels, which are the window's points)
  // comes from web/index.html, read again with every new size: a rotation or the browser's
  // bars move the notch and the home bar with it.
  void readPageInsets() {
#ifdef __EMSCRIPTEN__
    float read[4];
    for (int i = 0; i < 4; ++i) {
      read[i] = float(EM_ASM_DOUBLE(
          {
            var insets = Module['quenlodeSafeArea'];
            return insets ? Number(insets()[$0]) || 0 : 0;
          },
          i));
    }
    setInsets(read);
#endif
  }

  void setInsets(const float points[4]) {
    for (int i = 0; i < 4; ++i) insetPoints[i] = std::max(0.0f, points[i]);
    insetsGiven = insetsChanged = true;
  }

  // Window points to output pixels, per axis.
  void applyInsets(Engine& engine) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww <= 0 || wh <= 0 || outputW <= 0 || outputH <= 0) return;
    const float sx = float(outputW) / float(ww), sy = float(outputH) / float(wh);
    engine.screen().setSafeAreaPixelInsets(insetPoints[0] * sx, insetPoints[1] * sy, insetPoints[2] * sx,
                                           insetPoints[3] * sy);
    insetsChanged = false;
  }

  Vec2 toScreen(Engine& engine, float wx, float wy) const {
    const Screen& s = engine.screen();
    return windowToScreen(windowArea(), {float(s.width()), float(s.height())}, {wx, wy});
  }

  void updatePaused(Engine& engine) {
    const bool p = unfocused || hidden;
    if (paused == p) return;
    paused = p;
    engine.audio().setSuspended(p);
    engine.setApplicationPaused(p);
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::open(Engine& engine, std::string& error, const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return nullptr;
  }
  // Without a real display (the offscreen and dummy drivers of tests and servers) there is
  // nothing to accelerate: software drawing avoids loading a GL stack for nothing (which also
  // leaks inside the GL libraries).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool virtualDisplay = driver == "offscreen" || driver == "dummy";
  // The software renderer draws into a surface that SDL would by default show through a GL
  // texture, which loads a whole GL stack to copy one picture (without a GPU, a software GL:
  // some 90 MB resident of a 120 MB game). The surface goes to the window as it is instead.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool forced = asked && *asked;
  // Without a GPU any GL would be a software rasteriser: the software renderer at once.
  const bool softwareAsked = forced ? SDL_strcasecmp(asked, "software") == 0 : !machineHasGpuDevice();
  if (virtualDisplay || softwareAsked) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  auto impl = std::make_unique<Impl>();
  SDL_Rect display{0, 0, 0, kFallbackDisplayHeight};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0 || display.h <= 0) display.h = kFallbackDisplayHeight;
  int h = std::max(kAspectH, int(display.h * std::clamp(options.displayFraction, 0.1f, 1.0f)));
  int w = h * kAspectW / kAspectH;
#ifdef __EMSCRIPTEN__
  // In a page the window is the canvas, which the page fits to the whole viewport (a phone's
  // screen); SDL scales it by the device's pixel ratio and follows the viewport's resizes.
  double cssW = 0, cssH = 0;
  if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) == EMSCRIPTEN_RESULT_SUCCESS && cssW >= 1 && cssH >= 1) {
    w = int(cssW);
    h = int(cssH);
  }
#endif
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    return nullptr;
  }
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!virtualDisplay && !(softwareAsked && !forced)) impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
  // A GL that turns out to be a software rasteriser gives way to SDL's software renderer.
  if (impl->renderer && chooseRenderDriver(asked, glRendererOf(impl->renderer)) == RenderDriver::Software) {
    SDL_DestroyRenderer(impl->renderer);
    impl->renderer = nullptr;
  }
  if (!impl->renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl->renderer) {
    error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  impl->fill = options.fillWindow;
  impl->drawer = std::make_unique<WindowRenderer>(impl->window, impl->renderer, impl->fill);
  // Work posted for the main thread wakes a loop that waits for input: an event of its own.
  const Uint32 wakeEvent = SDL_RegisterEvents(1);
  if (wakeEvent != Uint32(-1)) {
    frame_wake::setWaker([wakeEvent] {
      SDL_Event e{};
      e.type = wakeEvent;
      SDL_PushEvent(&e);
    });
  }
  impl->syncScreen(engine);
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

GatedRenderer& Window::renderer() { return *impl_->drawer; }

bool Window::waitForEvent(int timeoutMs) { return SDL_WaitEventTimeout(nullptr, std::max(0, timeoutMs)) == 1; }

Rect Window::gameArea() const { return impl_->windowArea(); }

void Window::setSafeAreaInsetsInPoints(float left, float top, float right, float bottom) {
  const float given[4] = {left, top, right, bottom};
  impl_->setInsets(given);
}

bool Window::pumpEvents(Engine& engine) {
  Impl& w = *impl_;
  EventSystem& ev = engine.events();
  bool quit = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (losesPicture(e)) w.drawer->invalidate();
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) w.unfocused = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) w.unfocused = false;
        // A page's visibility (SDL reports visibilitychange so), a window hidden on the desktop.
        if (e.window.event == SDL_WINDOWEVENT_HIDDEN) w.hidden = true;
        if (e.window.event == SDL_WINDOWEVENT_SHOWN) w.hidden = false;
        w.updatePaused(engine);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        w.hidden = true;
        w.updatePaused(engine);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        w.hidden = false;
        w.updatePaused(engine);
        break;
      // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID: those are left to the
      // finger events so one touch is one pointer.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !w.fingerDown) {
          w.mouseDown = true;
          ev.queuePointerDown(w.toScreen(engine, float(e.button.x), float(e.button.y)));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && w.mouseDown) {
          w.mouseDown = false;
          ev.queuePointerUp(w.toScreen(engine, float(e.button.x), float(e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        // A phone has no hover: only drags move the pointer.
        if (w.mouseDown && e.motion.which != SDL_TOUCH_MOUSEID)
          ev.queuePointerMove(w.toScreen(engine, float(e.motion.x), float(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
        if (!w.fingerDown && !w.mouseDown) {
          w.fingerDown = true;
          w.finger = e.tfinger.fingerId;
          int ww = 0, wh = 0;
          SDL_GetWindowSize(w.window, &ww, &wh);
          ev.queuePointerDown(w.toScreen(engine, e.tfinger.x * ww, e.tfinger.y * wh));
        }
        break;
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        if (w.fingerDown && e.tfinger.fingerId == w.finger) {
          int ww = 0, wh = 0;
          SDL_GetWindowSize(w.window, &ww, &wh);
          const Vec2 p = w.toScreen(engine, e.tfinger.x * ww, e.tfinger.y * wh);
          if (e.type == SDL_FINGERUP) {
            w.fingerDown = false;
            ev.queuePointerUp(p);
          } else {
            ev.queuePointerMove(p);
          }
        }
        break;
      case SDL_KEYDOWN: {
        const SDL_Scancode sc = e.key.keysym.scancode;
        if ((sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK) && !e.key.repeat) ev.queueKey(Key::Back);
        if ((sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && !e.key.repeat) ev.queueKey(Key::Return);
        if (sc == SDL_SCANCODE_BACKSPACE) ev.queueKey(Key::Backspace);  // held, it repeats
        // By key code, not position, so that Z is where the keyboard layout puts it. Cmd is
        // the undo modifier on macOS, Ctrl everywhere else; a held combination does not repeat.
        if (e.key.keysym.sym == SDLK_z && (e.key.keysym.mod & kUndoModifier) && !e.key.repeat) ev.queueKey(Key::Undo);
        break;
      }
      case SDL_TEXTINPUT:
        ev.queueText(e.text.text);
        break;
      default:
        break;
    }
  }
  w.syncScreen(engine);
  if (quit) engine.quit();
  return !quit && !engine.quitRequested();
}

}  // namespace qe::sdl
