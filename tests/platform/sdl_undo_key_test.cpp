// The window turns Ctrl+Z (Cmd+Z on macOS) into the undo key, once per press, and nothing else
// into it; where a video driver allows a window (the offscreen driver under ctest).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/sdl/window.h"

namespace {

#ifdef __APPLE__
constexpr Uint16 kUndoMod = KMOD_LGUI;
constexpr Uint16 kOtherMod = KMOD_LCTRL;
#else
constexpr Uint16 kUndoMod = KMOD_LCTRL;
constexpr Uint16 kOtherMod = KMOD_LGUI;
#endif

struct KeyCase {
  std::string name;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  Uint16 mod;
  Uint8 repeat;
  bool isUndo;
};

TEST(WindowUndoKey, CtrlZBecomesTheUndoKey) {
  qe::Engine engine{qe::EngineConfig{.headless = false}};
  std::string err;
  auto window = qe::sdl::Window::open(engine, err);
  ASSERT_TRUE(window) << "no video: " << err;
  const std::vector<KeyCase> cases = {
      {"the undo modifier and Z", SDLK_z, SDL_SCANCODE_Z, kUndoMod, 0, true},
      {"the right-hand modifier too", SDLK_z, SDL_SCANCODE_Z, Uint16(kUndoMod << 1), 0, true},
      {"Z alone types", SDLK_z, SDL_SCANCODE_Z, KMOD_NONE, 0, false},
      {"the other platform's modifier", SDLK_z, SDL_SCANCODE_Z, kOtherMod, 0, false},
      {"a held combination does not repeat", SDLK_z, SDL_SCANCODE_Z, kUndoMod, 1, false},
      // By key code: on a layout with Z where Y is on a US keyboard, that key undoes.
      {"Z of another layout", SDLK_z, SDL_SCANCODE_Y, kUndoMod, 0, true},
      {"another letter", SDLK_y, SDL_SCANCODE_Y, kUndoMod, 0, false},
  };
  for (const KeyCase& c : cases) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = c.sym;
    e.key.keysym.scancode = c.scancode;
    e.key.keysym.mod = c.mod;
    e.key.repeat = c.repeat;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    ASSERT_TRUE(window->pumpEvents(engine));
    engine.step(0.016f);
    EXPECT_EQ(engine.events().keyDown(qe::Key::Undo), c.isUndo) << c.name;
    EXPECT_FALSE(engine.events().keyDown(qe::Key::Back)) << c.name;
  }
}

}  // namespace
