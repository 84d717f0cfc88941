// The window's letterboxing and pointer mapping, and opening a window where a video driver
// allows it (the offscreen driver under ctest): the desktop's 9:16 stand-in for a phone, and
// the page's window, which is the phone's whole screen with its safe area.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/sdl/window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/temp_dir.h"

namespace {

struct BoxCase {
  int w, h;
  qe::Rect expected;
};

TEST(Letterbox, LargestPortraitAreaCentred) {
  const BoxCase cases[] = {
      {900, 1600, {0, 0, 900, 1600}},     // exactly 9:16
      {1600, 1600, {350, 0, 900, 1600}},  // too wide: bars left and right
      {900, 2000, {0, 200, 900, 1600}},   // too tall: bars above and below
      {1001, 1600, {50, 0, 900, 1600}},   // odd spare pixel goes to the right
      {0, 500, {0, 0, 0, 0}},             // minimised
  };
  for (const BoxCase& c : cases) {
    const qe::Rect r = qe::sdl::letterbox(c.w, c.h);
    EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, AFillingWindowIsAllGameAreaWhateverItsShape) {
  const BoxCase cases[] = {
      {390, 844, {0, 0, 390, 844}},  // a phone taller than 9:16: no bars
      {844, 390, {0, 0, 844, 390}},  // the same phone turned
      {0, 500, {0, 0, 0, 0}},        // minimised
  };
  for (const BoxCase& c : cases) EXPECT_EQ(qe::sdl::gameAreaOf(c.w, c.h, true), c.expected) << c.w << "x" << c.h;
  EXPECT_EQ(qe::sdl::gameAreaOf(900, 2000, false), qe::sdl::letterbox(900, 2000));
}

TEST(Letterbox, WindowPointsMapIntoTheGameScreen) {
  // A 1600-point-wide window showing a 720 x 1280 screen in its 900 x 1600 middle.
  const qe::Rect area = qe::sdl::letterbox(1600, 1600);
  const qe::Vec2 screen{720, 1280};
  EXPECT_EQ(qe::sdl::windowToScreen(area, screen, {350, 0}), (qe::Vec2{0, 0}));
  EXPECT_EQ(qe::sdl::windowToScreen(area, screen, {800, 800}), (qe::Vec2{360, 640}));
  EXPECT_EQ(qe::sdl::windowToScreen(area, screen, {1250, 1600}), (qe::Vec2{720, 1280}));
  EXPECT_LT(qe::sdl::windowToScreen(area, screen, {100, 800}).x, 0);  // in a bar: off the screen
}

TEST(WindowTest, OpensWithTheScreenAsItsGameArea) {
  qe::Engine engine{qe::EngineConfig{.headless = false}};
  std::string err;
  auto window = qe::sdl::Window::open(engine, err);
  ASSERT_TRUE(window) << "no video: " << err;
  const qe::Rect area = window->gameArea();
  EXPECT_GT(area.w, 0);
  EXPECT_NEAR(area.w / area.h, 9.0 / 16.0, 0.01);
  EXPECT_TRUE(window->pumpEvents(engine));
  EXPECT_NEAR(float(engine.screen().width()) / engine.screen().height(), 9.0 / 16.0, 0.01);

  engine.setRenderer(&window->renderer());
  engine.step(0.016f);
  window->renderer().render(engine);
  TempDir dir;
  const std::string path = dir.file("window_shot.png");
  EXPECT_TRUE(window->renderer().saveScreenshot(path, err)) << err;

  engine.quit();
  EXPECT_FALSE(window->pumpEvents(engine));
  engine.setRenderer(nullptr);
}

// One frame of the game in the window: its events, a step, drawing.
void StepAndDraw(qe::Engine& engine, qe::sdl::Window& window) {
  ASSERT_TRUE(window.pumpEvents(engine));
  engine.step(0.016f);
  window.renderer().render(engine);
}

// The window of this test binary that is open now (the window hides its SDL window; ids go up
// with every window a test opens).
SDL_Window* OpenSdlWindow() {
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// A finger lands where the mouse would, whatever has been drawn: on a screen taller than 9:16
// (a phone) the picture sits between bars, and a finger must not be mapped into it twice.
TEST(WindowTest, AFingerLandsWhereItTouchesBetweenTheBars) {
  qe::Engine engine{qe::EngineConfig{.headless = false}};
  std::string err;
  auto window = qe::sdl::Window::open(engine, err);
  ASSERT_TRUE(window) << "no video: " << err;
  SDL_Window* sdl = OpenSdlWindow();
  ASSERT_NE(sdl, nullptr);
  SDL_SetWindowSize(sdl, 450, 1000);  // bars of 100 above and below a 450 x 800 picture
  engine.setRenderer(&window->renderer());
  auto frame = [&] { StepAndDraw(engine, *window); };
  frame();
  int ww = 0, wh = 0;
  SDL_GetWindowSize(sdl, &ww, &wh);
  ASSERT_TRUE(ww == 450 && wh == 1000) << "the video driver keeps the window at " << ww << "x" << wh;
  ASSERT_EQ(window->gameArea().y, 100);
  const float screenW = float(engine.screen().width()), screenH = float(engine.screen().height());
  struct Touch {
    float y;         // where the finger touches, as a share of the window's height
    float expected;  // where that is on the game's screen, as a share of its height
  };
  const Touch touches[] = {{0.5f, 0.5f}, {0.3f, 0.25f}, {0.86f, 0.95f}};
  SDL_FingerID finger = 7;
  for (const Touch& t : touches) {
    for (Uint32 type : {Uint32(SDL_FINGERDOWN), Uint32(SDL_FINGERUP)}) {
      SDL_Event e{};
      e.type = type;
      e.tfinger.touchId = 1;
      e.tfinger.fingerId = finger;
      e.tfinger.x = 0.5f;
      e.tfinger.y = t.y;
      e.tfinger.windowID = SDL_GetWindowID(sdl);
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
      frame();
      EXPECT_NEAR(engine.events().pointerPosition().x, screenW / 2, 1) << t.y;
      EXPECT_NEAR(engine.events().pointerPosition().y, screenH * t.expected, 1) << t.y;
    }
    ++finger;
  }
  engine.setRenderer(nullptr);
}

void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// A page's window: the game's screen is the whole phone screen, taller than 9:16 or turned,
// with the phone's safe area measured from its edges, and a finger lands where it touches.
TEST(WindowTest, AFillingWindowIsTheWholeScreenWithItsSafeArea) {
  qe::Engine engine{qe::EngineConfig{.headless = false}};
  std::string err;
  qe::sdl::WindowOptions options;
  options.fillWindow = true;
  auto window = qe::sdl::Window::open(engine, err, options);
  ASSERT_TRUE(window) << "no video: " << err;
  SDL_Window* sdl = OpenSdlWindow();
  ASSERT_NE(sdl, nullptr);
  engine.setRenderer(&window->renderer());
  auto frame = [&] { StepAndDraw(engine, *window); };
  window->setSafeAreaInsetsInPoints(0, 47, 0, 34);  // a notch and a home bar
  SDL_SetWindowSize(sdl, 390, 844);
  frame();
  int ww = 0, wh = 0;
  SDL_GetWindowSize(sdl, &ww, &wh);
  ASSERT_TRUE(ww == 390 && wh == 844) << "the video driver keeps the window at " << ww << "x" << wh;
  int ow = 0, oh = 0;
  SDL_GetWindowSizeInPixels(sdl, &ow, &oh);
  const float px = float(ow) / float(ww);  // 1 under the offscreen driver
  EXPECT_EQ(window->gameArea(), (qe::Rect{0, 0, 390, 844}));
  EXPECT_EQ(engine.screen().width(), ow);
  EXPECT_EQ(engine.screen().height(), oh);
  // Bottom-left origin: the home bar lifts the bottom, the notch lowers the top.
  EXPECT_EQ(engine.screen().safeArea(), (qe::Rect{0, 34 * px, 390 * px, (844 - 47 - 34) * px}));

  PushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.9f);
  frame();
  EXPECT_NEAR(engine.events().pointerPosition().x, ow * 0.5f, 1);
  EXPECT_NEAR(engine.events().pointerPosition().y, oh * 0.9f, 1);
  PushFinger(SDL_FINGERUP, 3, 0.5f, 0.9f);
  frame();

  // Turned: the screen follows, and the insets given stay until new ones come.
  SDL_SetWindowSize(sdl, 844, 390);
  frame();
  EXPECT_EQ(window->gameArea(), (qe::Rect{0, 0, 844, 390}));
  EXPECT_EQ(engine.screen().width(), int(844 * px));
  EXPECT_EQ(engine.screen().safeArea(), (qe::Rect{0, 34 * px, 844 * px, (390 - 47 - 34) * px}));
  window->setSafeAreaInsetsInPoints(47, 0, 47, 21);
  frame();
  EXPECT_EQ(engine.screen().safeArea(), (qe::Rect{47 * px, 21 * px, (844 - 94) * px, (390 - 21) * px}));
  engine.setRenderer(nullptr);
}

// What the game hears of the app being put away, as a phone's app would.
class PauseRecorder : public qe::Component {
 public:
  std::vector<bool> notices;
  void onApplicationPause(bool paused) override { notices.push_back(paused); }
};

// A hidden window (a page in a background tab: SDL reports visibilitychange as hidden and
// shown) pauses the app and its sound; it resumes once shown and focused again, and a notice
// comes once per change, however many events say the same.
TEST(WindowTest, HiddenOrUnfocusedPausesTheAppUntilBothAreBack) {
  qe::Engine engine{qe::EngineConfig{.headless = false}};
  std::string err;
  auto window = qe::sdl::Window::open(engine, err);
  ASSERT_TRUE(window) << "no video: " << err;
  auto* recorder = engine.createObject("Recorder")->addComponent<PauseRecorder>();
  engine.setRenderer(&window->renderer());
  auto frame = [&] { StepAndDraw(engine, *window); };
  frame();
  recorder->notices.clear();  // whatever the window manager said when the window opened

  struct Step {
    Uint8 event;
    bool paused;  // the app afterwards
  };
  const Step steps[] = {
      {SDL_WINDOWEVENT_HIDDEN, true},        {SDL_WINDOWEVENT_FOCUS_LOST, true},
      {SDL_WINDOWEVENT_SHOWN, true},  // still without focus
      {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_HIDDEN, true},
      {SDL_WINDOWEVENT_SHOWN, false},
  };
  for (const Step& s : steps) {
    PushWindowEvent(s.event);
    frame();
    EXPECT_EQ(engine.audio().suspended(), s.paused) << int(s.event);
  }
  EXPECT_EQ(recorder->notices, (std::vector<bool>{true, false, true, false}));
  engine.setRenderer(nullptr);
}

// A still frame is not drawn again until the window reports that its picture may be lost.
TEST(WindowTest, DrawsAStillFrameAgainOnlyAfterAWindowEvent) {
  qe::Engine engine{qe::EngineConfig{.headless = false}};
  std::string err;
  auto window = qe::sdl::Window::open(engine, err);
  ASSERT_TRUE(window) << "no video: " << err;
  engine.setRenderer(&window->renderer());
  auto frame = [&] { StepAndDraw(engine, *window); };
  frame();
  const int64_t first = window->renderer().presentCount();
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(window->renderer().presentCount(), first);

  for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    const int64_t before = window->renderer().presentCount();
    frame();
    EXPECT_EQ(window->renderer().presentCount(), before + 1) << int(event);
    frame();
    EXPECT_EQ(window->renderer().presentCount(), before + 1) << int(event);
  }
  engine.setRenderer(nullptr);
}

}  // namespace

namespace {

// The window's surface as it is now, pixel for pixel.
std::vector<Uint32> SurfacePixels(SDL_Window* w) {
  SDL_Surface* s = SDL_GetWindowSurface(w);
  std::vector<Uint32> out;
  if (!s || s->format->BytesPerPixel != 4) return out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

}  // namespace

// With the software renderer a frame where little moved is painted only where it changed: what
// the window then shows is what painting the whole frame shows, for a move, a fade, a turn, a
// new text and a picture hidden.
TEST(WindowTest, PaintingOnlyWhatChangedShowsTheSamePictureAsPaintingAll) {
  qe::Engine engine{qe::EngineConfig{.headless = false}};
  std::string err;
  auto window = qe::sdl::Window::open(engine, err);
  if (!window) GTEST_SKIP() << "no video: " << err;
  SDL_Window* sdl = OpenSdlWindow();
  ASSERT_NE(sdl, nullptr);
  engine.setRenderer(&window->renderer());
  qe::GameObject* canvas = engine.createObject("Canvas");
  canvas->addComponent<qe::Canvas>()->renderMode = qe::Canvas::RenderMode::ScreenSpaceOverlay;
  qe::GameObject* back = engine.createObject("Back", canvas);
  back->setSizeDelta({600, 900});
  back->addComponent<qe::Image>()->color = qe::Color(0.2f, 0.4f, 0.3f);
  qe::GameObject* tile = engine.createObject("Tile", canvas);
  tile->setSizeDelta({120, 120});
  auto* tileImage = tile->addComponent<qe::Image>();
  tileImage->color = qe::Color(0.9f, 0.6f, 0.1f, 0.8f);
  qe::GameObject* labelObject = engine.createObject("Label", canvas);
  labelObject->setSizeDelta({300, 60});
  labelObject->setAnchoredPosition({0, 300});
  auto* label = labelObject->addComponent<qe::Text>();
  label->text = "12";
  qe::GameObject* badge = engine.createObject("Badge", canvas);
  badge->setSizeDelta({80, 80});
  badge->setAnchoredPosition({200, -300});
  badge->addComponent<qe::Image>()->color = qe::Color(0.1f, 0.1f, 0.9f);
  StepAndDraw(engine, *window);
  if (SurfacePixels(sdl).empty()) GTEST_SKIP() << "the video driver shows no 32-bit surface";

  const std::function<void()> changes[] = {
      [&] {
        tile->setAnchoredPosition({37.5f, -21.25f});
      },
      [&] { tileImage->color.a = 0.35f; },
      [&] { tile->setLocalRotation(30); },
      [&] { label->text = "11"; },
      [&] { badge->setActive(false); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    StepAndDraw(engine, *window);
    const std::vector<Uint32> partly = SurfacePixels(sdl);
    window->renderer().invalidate();  // the same frame painted whole
    StepAndDraw(engine, *window);
    EXPECT_TRUE(partly == SurfacePixels(sdl)) << "change " << i;
  }
  engine.setRenderer(nullptr);
}
