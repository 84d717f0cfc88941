#include "app/web_hooks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <fmt/format.h>

#include <string>
#include <utility>

#include "platform/device/screen.h"
#include "platform/driver/script_driver.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/sdl/window.h"

namespace quenlode {
namespace {

// Set for the life of the frame loop, which in a page is the life of the page.
qe::Engine* gEngine = nullptr;
const qe::sdl::Window* gWindow = nullptr;
// The last answer stays alive until the next call: the page copies it out at once.
std::string gAnswer;
// Set by the page when the browser's storage cannot keep the data folder; taken by the game.
bool gStorageFailed = false;

// The browser loop's nap (see PaceBrowserLoop).
constexpr int kStillFramesBeforeNap = 60;  // a second of animation frames that presented nothing
// A wake every quarter second; under the engine's largest step of a frame (1/3 s), so a napping
// frame advances game time by all the real time it stood for.
constexpr int kNapFrameMs = 250;
int gStillFrames = 0;
bool gNapping = false;

void WakeBrowserLoop() {
  gStillFrames = 0;
  if (!gNapping) return;
  gNapping = false;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}

}  // namespace

void PaceBrowserLoop(bool presented) {
  if (presented) {
    WakeBrowserLoop();
    return;
  }
  if (gNapping || ++gStillFrames < kStillFramesBeforeNap) return;
  gNapping = true;
  emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kNapFrameMs);
}

void InstallWebHooks(qe::Engine& engine, const qe::sdl::Window* window) {
  gEngine = &engine;
  gWindow = window;
}

void ClearWebHooks() {
  gEngine = nullptr;
  gWindow = nullptr;
}

void NotifyFirstFrame() {
  EM_ASM({
    if (window.Quenlode && window.Quenlode.firstFrame) window.Quenlode.firstFrame();
  });
}

void NotifyClosed(const std::string& language) {
  EM_ASM(
      {
        if (Module['quenlodeClosed']) Module['quenlodeClosed'](UTF8ToString($0));
      },
      language.c_str());
}

bool TakeStorageFailure() { return std::exchange(gStorageFailed, false); }

}  // namespace quenlode

using quenlode::gAnswer;
using quenlode::gEngine;
using quenlode::gWindow;

// The scene tree of the current frame, as the driver's `dump` writes it; "" before the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quenlode_dump() {
  gAnswer = gEngine ? qe::ScriptDriver::dumpJson(*gEngine) : std::string();
  return gAnswer.c_str();
}

// The design point (x, y) as a point of the canvas in CSS pixels, "{"x":..,"y":..}": through the
// screen's fit of the design area and the window's game area, the inverse of the mapping a
// touch takes. "" before the window is open.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quenlode_page_point(double x, double y) {
  gAnswer.clear();
  if (!gEngine || !gWindow) return gAnswer.c_str();
  const qe::Screen& screen = gEngine->screen();
  if (screen.width() <= 0 || screen.height() <= 0) return gAnswer.c_str();
  const qe::Vec2 p = screen.designToScreen({float(x), float(y)});
  const qe::Rect area = gWindow->gameArea();
  gAnswer = fmt::format(R"({{"x":{},"y":{}}})", area.x + p.x * area.w / float(screen.width()),
                        area.y + p.y * area.h / float(screen.height()));
  return gAnswer.c_str();
}
// The browser's back button or gesture: the phone's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void quenlode_back() {
  if (qe::Engine::exists()) qe::Engine::get().events().queueKey(qe::Key::Back);
}

// The data folder cannot be kept in IndexedDB.
extern "C" EMSCRIPTEN_KEEPALIVE void quenlode_storage_failed() { quenlode::gStorageFailed = true; }

// Input on the page (a touch, a key, the wheel): back on animation frames before SDL hands the
// event to the game, so a tap on a still screen answers in the next animation frame.
extern "C" EMSCRIPTEN_KEEPALIVE void quenlode_wake() { quenlode::WakeBrowserLoop(); }
#endif
