// Frames painted by the SDL software renderer into memory, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/image_codec.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/text_raster.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/temp_dir.h"

namespace {

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

Rgba at(const qe::PixelData& p, int x, int y) {
  const uint8_t* q = p.rgba.data() + (size_t(y) * p.width + x) * 4;
  return {q[0], q[1], q[2], q[3]};
}

// A 64 x 64 picture: top half red, bottom half blue, with a green left half of the top.
qe::SpritePtr quadrants() {
  auto px = std::make_shared<qe::PixelData>();
  px->width = px->height = 64;
  px->rgba.resize(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t* q = px->rgba.data() + (y * 64 + x) * 4;
      const bool top = y < 32, left = x < 32;
      q[0] = top && !left ? 255 : 0;
      q[1] = top && left ? 255 : 0;
      q[2] = top ? 0 : 255;
      q[3] = 255;
    }
  auto s = std::make_shared<qe::Sprite>();
  s->name = "quadrants";
  s->width = s->height = 64;
  s->pixels = px;
  return s;
}

class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string err;
    renderer = qe::sdl::OffscreenRenderer::create(err);
    ASSERT_NE(renderer, nullptr) << err;
    canvas = engine.createObject("Canvas");
    canvas->addComponent<qe::Canvas>()->renderMode = qe::Canvas::RenderMode::ScreenSpaceOverlay;
  }
  qe::Image* image(qe::Vec2 pos, qe::Vec2 size) {
    qe::GameObject* o = engine.createObject("Img", canvas);
    o->setAnchoredPosition(pos);
    o->setSizeDelta(size);
    return o->addComponent<qe::Image>();
  }
  qe::PixelData frame() {
    renderer->render(engine);
    return renderer->pixels();
  }

  qe::Engine engine{qe::EngineConfig{.screenWidth = 180, .screenHeight = 320}};  // a quarter of the design area
  std::unique_ptr<qe::sdl::OffscreenRenderer> renderer;
  qe::GameObject* canvas = nullptr;
};

const Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

TEST_F(OffscreenTest, RedImageOnBlackLandsWhereItsRectIsAndSurvivesThePng) {
  // 200 x 100 design pixels right of the centre: screen x 90+12.5 .. 90+62.5, y 147.5 .. 172.5.
  image({150, 0}, {200, 100})->color = {1, 0, 0, 1};
  const qe::PixelData p = frame();
  ASSERT_EQ(p.width, 180);
  ASSERT_EQ(p.height, 320);
  EXPECT_EQ(at(p, 130, 160), kRed);
  EXPECT_EQ(at(p, 104, 149), kRed);
  EXPECT_EQ(at(p, 150, 170), kRed);
  EXPECT_EQ(at(p, 90, 160), kBlack);
  EXPECT_EQ(at(p, 130, 140), kBlack);
  EXPECT_EQ(at(p, 170, 160), kBlack);

  TempDir dir;
  const std::string path = dir.file("offscreen_test.png");
  std::string err;
  ASSERT_TRUE(renderer->saveScreenshot(path, err)) << err;
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto decoded = qe::sdl::decodeImage(bytes, err);
  ASSERT_NE(decoded, nullptr) << err;
  EXPECT_EQ(decoded->rgba, p.rgba);
  std::remove(path.c_str());
}

TEST_F(OffscreenTest, PicturesKeepTheirOrientationAndTakeTheTint) {
  qe::Image* img = image({0, 0}, {256, 256});  // 64 x 64 screen pixels at 58..122 x 128..192
  img->sprite = quadrants();
  qe::PixelData p = frame();
  EXPECT_EQ(at(p, 70, 140), kGreen);  // top left
  EXPECT_EQ(at(p, 110, 140), kRed);   // top right
  EXPECT_EQ(at(p, 70, 180), kBlue);   // bottom
  EXPECT_EQ(at(p, 110, 180), kBlue);

  img->color = {1, 1, 1, 0.5f};  // half transparent over black
  p = frame();
  EXPECT_NEAR(at(p, 110, 140).r, 128, 2);
  EXPECT_EQ(at(p, 110, 140).g, 0);

  img->type = qe::Image::Type::Filled;  // a horizontal fill from the left shows the left half
  img->fillAmount = 0.5f;
  img->color = qe::Color::white();
  p = frame();
  EXPECT_EQ(at(p, 70, 140), kGreen);
  EXPECT_EQ(at(p, 110, 140), kBlack);
}

// Upright pictures are drawn as copies, stretched once per size; turned or mirrored ones as
// triangles. Each way the picture keeps its quarters where they belong.
TEST_F(OffscreenTest, ShrunkTurnedAndMirroredPicturesKeepTheirQuarters) {
  const qe::SpritePtr sprite = quadrants();
  image({-250, 200}, {128, 128})->sprite = sprite;    // 32 x 32 at 13.5..45.5 x 94..126 (shrunk)
  image({-250, -200}, {160, 160})->sprite = sprite;   // 40 x 40 at 9.5..49.5 x 190..230 (shrunk)
  qe::Image* turned = image({250, 200}, {128, 128});  // 134.5..166.5 x 94..126
  turned->sprite = sprite;
  turned->gameObject()->setLocalRotation(90);            // a quarter turn anticlockwise
  qe::Image* mirrored = image({250, -200}, {128, 128});  // 134.5..166.5 x 194..226
  mirrored->sprite = sprite;
  mirrored->gameObject()->setLocalScale({-1, 1, 1});
  for (int pass = 0; pass < 2; ++pass) {  // the second frame draws from the kept copies
    const qe::PixelData p = frame();
    EXPECT_EQ(at(p, 20, 100), kGreen);
    EXPECT_EQ(at(p, 40, 100), kRed);
    EXPECT_EQ(at(p, 30, 120), kBlue);
    EXPECT_EQ(at(p, 15, 195), kGreen);
    EXPECT_EQ(at(p, 45, 195), kRed);
    EXPECT_EQ(at(p, 30, 225), kBlue);
    EXPECT_EQ(at(p, 140, 100), kRed);  // the top right came to the top left
    EXPECT_EQ(at(p, 140, 120), kGreen);
    EXPECT_EQ(at(p, 160, 110), kBlue);
    EXPECT_EQ(at(p, 140, 200), kRed);  // mirrored: red on the left, green on the right
    EXPECT_EQ(at(p, 160, 200), kGreen);
    EXPECT_EQ(at(p, 150, 220), kBlue);
  }
}

// An opaque picture drawn upright at full strength is copied without blending; the same
// picture faded, upright or turned, in the same frame is still blended.
TEST_F(OffscreenTest, AnOpaquePictureCopiedPlainStillFadesElsewhere) {
  const qe::SpritePtr sprite = quadrants();
  image({-250, 0}, {128, 128})->sprite = sprite;    // 13.5..45.5 x 144..176
  qe::Image* turned = image({250, 0}, {128, 128});  // 134.5..166.5 x 144..176
  turned->sprite = sprite;
  turned->color = {1, 1, 1, 0.5f};
  turned->gameObject()->setLocalRotation(90);
  qe::Image* upright = image({0, 300}, {128, 128});  // 74..106 x 69..101
  upright->sprite = sprite;
  upright->color = {1, 1, 1, 0.5f};
  for (int pass = 0; pass < 2; ++pass) {
    const qe::PixelData p = frame();
    EXPECT_EQ(at(p, 40, 150), kRed);
    EXPECT_NEAR(at(p, 140, 150).r, 128, 2);  // the top right came to the top left, half faded
    EXPECT_NEAR(at(p, 100, 75).r, 128, 2);
  }
}

// A picture stretched far beyond the screen is cut to what shows: the cut must keep every
// pixel where the whole picture would have put it.
TEST_F(OffscreenTest, APictureLargerThanTheScreenShowsItsMiddleInPlace) {
  // 360 x 640 screen pixels, five and a half per picture pixel, centred on (115, 175).
  image({100, -60}, {1440, 2560})->sprite = quadrants();
  const qe::PixelData p = frame();
  EXPECT_EQ(at(p, 107, 167), kGreen);  // eight pixels from the middle, clear of the blending
  EXPECT_EQ(at(p, 123, 167), kRed);
  EXPECT_EQ(at(p, 115, 183), kBlue);
  EXPECT_EQ(at(p, 2, 2), kGreen);
  EXPECT_EQ(at(p, 177, 2), kRed);
  EXPECT_EQ(at(p, 2, 317), kBlue);
}

TEST_F(OffscreenTest, OneTexturePerPictureDroppedWithThePicture) {
  qe::SpritePtr shared = quadrants();
  image({-100, 0}, {64, 64})->sprite = shared;
  image({100, 0}, {64, 64})->sprite = shared;
  qe::Image* own = image({0, 200}, {64, 64});
  own->sprite = quadrants();
  frame();
  EXPECT_EQ(renderer->cachedTextures(), 2u);

  // Once nothing holds a picture any more its texture goes, even if a new picture is then
  // made at the same address.
  own->sprite.reset();
  frame();
  EXPECT_EQ(renderer->cachedTextures(), 1u);
  own->sprite = quadrants();
  const qe::PixelData p = frame();
  EXPECT_EQ(renderer->cachedTextures(), 2u);
  EXPECT_EQ(at(p, 90 - 4, 160 - 50 - 4), kGreen);  // the new picture's top-left quarter
}

TEST_F(OffscreenTest, NothingRenderedMeansNoScreenshot) {
  std::string err;
  TempDir dir;
  EXPECT_FALSE(renderer->saveScreenshot(dir.file("never.png"), err));
  EXPECT_FALSE(err.empty());
  EXPECT_TRUE(renderer->pixels().rgba.empty());
}

TEST_F(OffscreenTest, TextPaintsInItsColourInsideItsBox) {
  qe::GameObject* o = engine.createObject("Label", canvas);
  o->setSizeDelta({600, 200});  // 150 x 50 screen pixels at 15..165 x 135..185
  auto* t = o->addComponent<qe::Text>();
  t->text = "안녕하세요 😀 Hello";
  t->fontSize = 80;
  t->color = {0, 1, 0, 1};
  const qe::PixelData p = frame();
  int inside = 0, outside = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const Rgba c = at(p, x, y);
      if (c == kBlack) continue;
      const bool in = x >= 10 && x < 170 && y >= 120 && y < 200;  // allow for wrapped lines
      (in ? inside : outside)++;
    }
  ASSERT_NE(inside, 0) << "no font on this machine (scripts/setup.sh installs them)";
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  // Korean letters are drawn in the label's colour; the emoji keeps its own.
  bool green = false, yellow = false;
  for (int y = 120; y < 200; ++y)
    for (int x = 10; x < 170; ++x) {
      const Rgba c = at(p, x, y);
      green = green || (c.g > 200 && c.r < 30 && c.b < 30);
      yellow = yellow || (c.r > 200 && c.g > 150 && c.b < 100);
    }
  EXPECT_TRUE(green);
  EXPECT_TRUE(yellow);
}

TEST_F(OffscreenTest, OutsizedTextIsRefusedOrCut) {
  qe::GameObject* narrow = engine.createObject("Narrow", canvas);
  narrow->setSizeDelta({1, 1});
  auto* t = narrow->addComponent<qe::Text>();
  t->text = std::string(3000, 'W') + "\xff\xfe broken bytes";  // one letter per line, far past any surface
  qe::GameObject* huge = engine.createObject("Huge", canvas);
  huge->addComponent<qe::Text>()->text = "big";
  huge->getComponent<qe::Text>()->fontSize = 1e7f;
  const qe::PixelData p = frame();
  EXPECT_EQ(p.width, 180);
}

// A label over a blue ground: whatever its text does, no pixel outside its box may change.
// Boxes are turned by a quarter (exact on the pixel grid) and by an odd angle.
TEST_F(OffscreenTest, LettersNeverLeaveTheirLabelsBox) {
  image({0, 0}, {720, 1280})->color = {0, 0, 1, 1};
  qe::GameObject* o = engine.createObject("Label", canvas);
  o->setSizeDelta({400, 80});  // 100 x 20 screen pixels at 40..140 x 150..170
  auto* t = o->addComponent<qe::Text>();
  t->color = {1, 1, 1, 1};
  t->fontSize = 120;
  struct Case {
    const char* text;
    bool wrap;
    float rotation;  // degrees anticlockwise in canvas space
  } cases[] = {
      {"가나다라마바사아자차카타파하 Wide overflowing line", false, 0},
      {"여러 줄로 넘치는 아주 긴 한국어 문장과 English words", true, 0},
      {"가나다라마바사아자차카타파하 Wide overflowing line", false, 90},
      {"여러 줄로 넘치는 아주 긴 한국어 문장과 English words", true, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.rotation));
    t->text = c.text;
    t->wrap = c.wrap;
    o->setLocalRotation(c.rotation);
    const qe::PixelData p = frame();
    const float a = c.rotation * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    int inside = 0, outside = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        // The pixel's centre in the box's own frame (screen y down, the turn anticlockwise).
        const float dx = x + 0.5f - 90, dy = y + 0.5f - 160;
        const float u = dx * cs - dy * sn, v = dx * sn + dy * cs;
        // Turned edges are smoothed over a pixel; straight ones must hold exactly.
        const float slack = c.rotation == 0 || c.rotation == 90 ? 0 : 1.5f;
        const bool in = std::fabs(u) < 50 + slack && std::fabs(v) < 10 + slack;
        if (at(p, x, y) == kBlue) continue;
        (in ? inside : outside)++;
      }
    ASSERT_NE(inside, 0) << "no font on this machine (scripts/setup.sh installs them)";
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
  }
}

// The rows of a frame with any pixel other than `ground`, as [first, last] (-1 when none).
std::pair<int, int> inkRows(const qe::PixelData& p, Rgba ground) {
  int first = -1, last = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (!(at(p, x, y) == ground)) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

TEST_F(OffscreenTest, ALongKoreanTextShrinksToFitItsBoxAndIsCutWithout) {
  qe::GameObject* o = engine.createObject("Label", canvas);
  o->setSizeDelta({600, 160});  // 150 x 40 screen pixels, rows 140..180
  auto* t = o->addComponent<qe::Text>();
  t->text = "오늘의 도전 과제를 모두 완료하면 특별한 보상을 받을 수 있습니다";
  t->fontSize = 80;  // 20 pixels: four or five lines, twice the box's height
  t->minFontSize = 20;

  const auto [cutTop, cutBottom] = inkRows(frame(), kBlack);
  ASSERT_GE(cutTop, 0) << "no font on this machine (scripts/setup.sh installs them)";
  // Too tall for its box, the text is cut at the box's top and bottom edges (the bottom row
  // itself may fall between two strokes).
  EXPECT_EQ(cutTop, 140);
  EXPECT_GE(cutBottom, 177);
  EXPECT_LE(cutBottom, 179);

  t->bestFit = true;
  const auto [fitTop, fitBottom] = inkRows(frame(), kBlack);
  // Smaller, the whole block fits, with the room left above and below it.
  EXPECT_GT(fitTop, 140);
  EXPECT_LT(fitBottom, 179);
  EXPECT_GT(fitBottom - fitTop, 10) << "more than one line of small letters";
}

TEST(TextFit, TheLargestSizeThatFitsDownToTheMinimum) {
  qe::sdl::FontLibrary fonts({});
  qe::sdl::TextStyle style;
  style.pixelSize = 40;
  style.wrapWidth = 200;
  const std::string korean = "오늘의 도전 과제를 모두 완료하면 특별한 보상을 받을 수 있습니다";
  ASSERT_NE(qe::sdl::measureText(fonts, korean, style).width, 0)
      << "no font on this machine (scripts/setup.sh installs them)";
  auto fitsAt = [&](const std::string& text, int size, float w, float h) {
    qe::sdl::TextStyle s = style;
    s.pixelSize = size;
    const qe::sdl::TextExtent e = qe::sdl::measureText(fonts, text, s);
    return e.width <= w && e.height <= h;
  };

  const int size = qe::sdl::fitPixelSize(fonts, korean, style, 200, 80, 12);
  EXPECT_LT(size, 40);
  EXPECT_GE(size, 12);
  EXPECT_TRUE(fitsAt(korean, size, 200, 80)) << size;
  EXPECT_FALSE(fitsAt(korean, size + 1, 200, 80)) << size;

  // A text that fits keeps its size; one that fits nowhere takes the minimum (and is cut).
  EXPECT_EQ(qe::sdl::fitPixelSize(fonts, "확인", style, 200, 80, 12), 40);
  EXPECT_EQ(qe::sdl::fitPixelSize(fonts, korean, style, 200, 8, 12), 12);
  // Without wrapping only the width can be given up: one line, as large as the box allows.
  style.wrapWidth = 0;
  const int oneLine = qe::sdl::fitPixelSize(fonts, "Best fit 맞춤", style, 120, 80, 6);
  EXPECT_TRUE(fitsAt("Best fit 맞춤", oneLine, 120, 80) || oneLine == 6);
  EXPECT_FALSE(fitsAt("Best fit 맞춤", oneLine + 1, 120, 80));
}

TEST_F(OffscreenTest, FollowsTheScreenSize) {
  image({0, 0}, {720, 1280})->color = {1, 0, 0, 1};
  engine.screen().setSize(90, 160);
  engine.step(0.016f);
  const qe::PixelData p = frame();
  EXPECT_EQ(p.width, 90);
  EXPECT_EQ(p.height, 160);
  EXPECT_EQ(at(p, 45, 80), kRed);
}

}  // namespace
