// The frame's draw commands, read without SDL: order, visibility, fill geometry, transforms
// and text sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/image_geometry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace {

using qe::Canvas;
using qe::Color;
using qe::DrawCommand;
using qe::DrawList;
using qe::GameObject;
using qe::Image;
using qe::Vec2;

// Builds small scenes of canvases, images and cameras and reads back the commands they give. The
// helpers share one list that is refilled on each build, so a pointer into it must be fetched
// again after the next build.
class DrawListTest : public ::testing::Test {
 protected:
  GameObject* canvas(const std::string& name, int sortingOrder = 0,
                     Canvas::RenderMode mode = Canvas::RenderMode::ScreenSpaceOverlay) {
    GameObject* o = engine.createObject(name);
    auto* c = o->addComponent<Canvas>();
    c->renderMode = mode;
    c->sortingOrder = sortingOrder;
    // The mode is set after the component was added, and many tests build without stepping a
    // frame, so the canvas has to be laid out here.
    c->refreshLayout();
    return o;
  }
  // No sprite is given; an image without one still draws, as a plain quad over its rectangle.
  GameObject* image(const std::string& name, GameObject* parent, Vec2 pos = {0, 0}, Vec2 size = {100, 100}) {
    GameObject* o = engine.createObject(name, parent);
    o->setSizeDelta(size);
    o->setAnchoredPosition(pos);
    o->addComponent<Image>();
    return o;
  }
  qe::Camera* camera(const std::string& name, float depth, Vec2 pos = {0, 0}) {
    GameObject* o = engine.createObject(name);
    o->setPosition({pos.x, pos.y, -5});
    auto* cam = o->addComponent<qe::Camera>();
    cam->depth = depth;
    return cam;
  }
  const DrawList& build() {
    qe::buildDrawList(engine, list);
    return list;
  }
  // Names of the objects drawn, in drawing order ("#clear" for clears).
  std::vector<std::string> drawn() {
    build();
    std::vector<std::string> names;
    for (const DrawCommand& c : list.commands) {
      if (c.kind == DrawCommand::Kind::Clear) {
        names.push_back("#clear");
        continue;
      }
      // A command whose object is not in findById's list comes out as "?", so it fails the
      // comparison instead of being passed over.
      GameObject* o = findById(c.objectId);
      names.push_back(o ? o->name() : "?");
    }
    return names;
  }
  GameObject* findById(int id) {
    // A test that draws an object under a new name must add the name here, or drawn() cannot
    // report it.
    for (const char* n : {"A", "A1", "A2", "B", "C", "Low", "High", "Over", "World", "Sprite", "Img", "Label"})
      if (GameObject* o = engine.find(n); o && o->instanceId() == id) return o;
    return nullptr;
  }
  // Gives the first command of the object, even if several cameras draw it, and null if it draws
  // nothing. Some tests expect the null.
  const DrawCommand* commandOf(const GameObject* o) {
    for (const DrawCommand& c : list.commands)
      if (c.objectId == o->instanceId()) return &c;
    return nullptr;
  }
  static float area(const std::vector<qe::DrawVertex>& tris) {
    float a = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      const Vec2 p = tris[i].position, q = tris[i + 1].position, r = tris[i + 2].position;
      // Half the cross product of two sides. Its absolute value makes the winding irrelevant, and
      // triangles that overlap count twice, so an overlap shows as too large an area.
      a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
  }
  static qe::Rect bounds(const std::vector<qe::DrawVertex>& v, bool uv = false) {
    // Starts inside out, so the first vertex sets both ends. An empty list would leave a negative
    // size.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& d : v) {
      const Vec2 p = uv ? d.uv : d.position;
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  qe::Engine engine;  // headless, 720 x 1280
  DrawList list;
};

using Names = std::vector<std::string>;

TEST_F(DrawListTest, SiblingsDrawInOrderWithChildrenAfterTheirParent) {
  GameObject* c = canvas("Canvas");
  GameObject* a = image("A", c);
  image("A1", a);
  GameObject* b = image("B", c);
  EXPECT_EQ(drawn(), (Names{"#clear", "A", "A1", "B"}));

  // Moves B in front of A and thereby in front of A's whole subtree, as A1 is drawn directly after
  // A.
  b->setAsFirstSibling();
  EXPECT_EQ(drawn(), (Names{"#clear", "B", "A", "A1"}));
}

TEST_F(DrawListTest, CanvasesDrawBySortingOrderThenCreationAndOverlaysLast) {
  camera("Main Camera", 0);
  GameObject* over = canvas("OverCanvas", -100, Canvas::RenderMode::ScreenSpaceOverlay);
  image("Over", over);
  GameObject* high = canvas("HighCanvas", 5, Canvas::RenderMode::WorldSpace);
  image("High", high);
  GameObject* low = canvas("LowCanvas", 0, Canvas::RenderMode::WorldSpace);
  image("Low", low);
  GameObject* same = canvas("SameCanvas", 5, Canvas::RenderMode::WorldSpace);
  image("C", same);
  // The canvases were created out of drawing order on purpose. Over has the lowest order and is
  // the oldest, yet comes last because overlays follow everything else; High and C share order 5,
  // so the older one draws first.
  EXPECT_EQ(drawn(), (Names{"#clear", "Low", "High", "C", "Over"}));
}

TEST_F(DrawListTest, WorldSpritesSortAmongCanvases) {
  camera("Main Camera", 0);
  GameObject* c = canvas("Canvas", 1, Canvas::RenderMode::WorldSpace);
  image("A", c);
  auto sprite = std::make_shared<qe::Sprite>();
  sprite->width = sprite->height = 64;
  GameObject* s = engine.createObject("Sprite");
  auto* sr = s->addComponent<qe::SpriteRenderer>();
  sr->sprite = sprite;
  // Sprites and canvases are sorted on one scale: 2 puts the sprite above the canvas at 1, and 0
  // below puts it underneath.
  sr->sortingOrder = 2;
  EXPECT_EQ(drawn(), (Names{"#clear", "A", "Sprite"}));
  sr->sortingOrder = 0;
  EXPECT_EQ(drawn(), (Names{"#clear", "Sprite", "A"}));
}

TEST_F(DrawListTest, CamerasDrawByDepthAndOnlyWhatTheirMaskSees) {
  qe::Camera* back = camera("Back", -50);
  qe::Camera* front = camera("Front", 50);
  back->backgroundColor = {1, 0, 0, 1};
  // Only the back camera clears, hence one "#clear" for two cameras; a second clear would wipe out
  // what the back camera drew.
  front->clearFlags = qe::Camera::ClearFlags::Nothing;
  GameObject* c = canvas("Canvas", 0, Canvas::RenderMode::ScreenSpaceCamera);
  c->getComponent<Canvas>()->worldCamera = front;
  image("A", c);
  GameObject* w = canvas("WorldCanvas", 0, Canvas::RenderMode::WorldSpace);
  w->setLayer(3);
  image("World", w);

  // The world canvas is seen by both cameras; the camera canvas only by its own.
  EXPECT_EQ(drawn(), (Names{"#clear", "World", "A", "World"}));
  EXPECT_EQ(list.commands[0].color, (Color{1, 0, 0, 1}));

  // All bits but bit 3, so this camera stops seeing layer 3, where the world canvas is. The back
  // camera still draws it.
  front->cullingMask = ~(1u << 3);
  EXPECT_EQ(drawn(), (Names{"#clear", "World", "A"}));
  // A camera drops out either with its object or by being disabled itself; both ways are used
  // here. The camera canvas is then still drawn although its own camera is off.
  back->gameObject()->setActive(false);
  front->setEnabled(false);
  // No camera left: everything through the default view after a black clear.
  EXPECT_EQ(drawn(), (Names{"#clear", "A", "World"}));
  EXPECT_EQ(list.commands[0].color, Color::black());
}

TEST_F(DrawListTest, HiddenThingsAreNotDrawn) {
  GameObject* c = canvas("Canvas");
  GameObject* a = image("A", c);
  image("A1", a);
  GameObject* b = image("B", c);
  image("C", c)->getComponent<Image>()->color.a = 0;

  a->getComponent<Image>()->setEnabled(false);  // a disabled image still lets its children draw
  b->setActive(false);
  // A is disabled, B inactive and C fully transparent, which leaves A's child alone.
  EXPECT_EQ(drawn(), (Names{"#clear", "A1"}));

  // Unlike disabling the image, deactivating the object takes its children out as well.
  a->setActive(false);
  EXPECT_EQ(drawn(), (Names{"#clear"}));

  a->setActive(true);
  // A is active again here, so it is the disabled canvas alone that hides everything below it.
  c->getComponent<Canvas>()->setEnabled(false);
  EXPECT_EQ(drawn(), (Names{"#clear"}));
}

TEST_F(DrawListTest, HitTestOrderListsInvisibleGraphicsToo) {
  GameObject* over = canvas("OverCanvas", 0);
  GameObject* c = canvas("Canvas", 0, Canvas::RenderMode::WorldSpace);
  camera("Main Camera", 0);
  image("Over", over);
  GameObject* a = image("A", c);
  a->getComponent<Image>()->color.a = 0;  // a transparent touch catcher still takes touches
  GameObject* b = image("B", c);
  // Transparency does not take a graphic out of this order, but inactivity does.
  b->setActive(false);
  std::vector<const qe::Graphic*> order;
  qe::graphicsInDrawOrder(engine, order);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0]->gameObject(), a);
  // The order runs from back to front, so the topmost graphic stands last: the overlay, although
  // its canvas was created first and has the same sorting order.
  EXPECT_EQ(order[1]->gameObject()->name(), "Over");
}

TEST_F(DrawListTest, BrokenNumbersDrawNothing) {
  GameObject* c = canvas("Canvas");
  GameObject* a = image("A", c);
  // Three separate cases: NaN in a transform, a finite but enormous offset, and a NaN font size.
  // NaN slips through checks such as "size <= 0", because comparisons with it are false.
  a->setLocalScale({NAN, 1, 1});
  image("B", c, {1e30f, 0});
  auto* t = engine.createObject("Label", c)->addComponent<qe::Text>();
  t->text = "x";
  t->fontSize = NAN;
  EXPECT_EQ(drawn(), (Names{"#clear"}));
}

TEST_F(DrawListTest, ImageQuadLandsOnItsRectInScreenPixels) {
  GameObject* c = canvas("Canvas");
  GameObject* a = image("A", c, {100, 200}, {50, 40});  // canvas y is up, the screen's is down
  build();
  const DrawCommand* cmd = commandOf(a);
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->indexCount, 6);
  const qe::Rect r = bounds(list.triangles(*cmd));
  // The canvas centre is screen point (360, 640). The image's centre lies 100 to the right and 200
  // up, at (460, 440), so its top-left corner is (435, 420).
  EXPECT_FLOAT_EQ(r.x, 360 + 100 - 25);
  EXPECT_FLOAT_EQ(r.y, 640 - 200 - 20);
  EXPECT_FLOAT_EQ(r.w, 50);
  EXPECT_FLOAT_EQ(r.h, 40);

  // The same rectangle computed from the object alone, without the draw list; the two must agree
  // or touches would miss what is drawn.
  const qe::Rect sr = qe::screenRectOf(engine, *a);
  EXPECT_FLOAT_EQ(sr.x, r.x);
  EXPECT_FLOAT_EQ(sr.y, r.y);
  EXPECT_FLOAT_EQ(sr.w, r.w);
  EXPECT_FLOAT_EQ(sr.h, r.h);
}

TEST_F(DrawListTest, CameraCanvasFollowsItsCameraAndScreenSize) {
  qe::Camera* cam = camera("Main Camera", 0, {3, 2});
  GameObject* c = canvas("Canvas", 0, Canvas::RenderMode::ScreenSpaceCamera);
  c->getComponent<Canvas>()->worldCamera = cam;
  // Half the design size both ways, so one canvas unit is half a pixel and the screen's centre is
  // (180, 320).
  engine.screen().setSize(360, 640);
  engine.step(0.016f);  // the canvas lays itself out again in its late update
  GameObject* a = image("A", c, {0, 0}, {100, 100});
  build();
  const qe::Rect r = bounds(list.triangles(*commandOf(a)));
  // The 100-unit image becomes 50 pixels wide and stays centred: the camera's place at (3, 2) does
  // not show, because the canvas moves with its camera.
  EXPECT_NEAR(r.x, 180 - 25, 1e-3);
  EXPECT_NEAR(r.y, 320 - 25, 1e-3);
  EXPECT_NEAR(r.w, 50, 1e-3);
}

TEST_F(DrawListTest, ChildRotatesWithItsParent) {
  GameObject* c = canvas("Canvas");
  GameObject* a = engine.createObject("A", c);
  // A gets a rectangle but no graphic, so its rotation shows only through its children.
  a->makeRect();
  a->setLocalRotation(90);  // counter-clockwise in canvas space
  GameObject* child = image("A1", a, {100, 0}, {100, 50});
  auto* label = engine.createObject("Label", a)->addComponent<qe::Text>();
  label->gameObject()->setSizeDelta({200, 40});
  label->text = "hi";
  build();

  // The child's offset to the right turns upwards, and its long side stands upright.
  const qe::Rect r = bounds(list.triangles(*commandOf(child)));
  // The offset (100, 0) turned by 90 degrees is (0, 100), which is up, so the centre lies at (360,
  // 540). The 100 x 50 image becomes 50 wide and 100 high.
  EXPECT_NEAR(r.x + r.w / 2, 360, 1e-3);
  EXPECT_NEAR(r.y + r.h / 2, 640 - 100, 1e-3);
  EXPECT_NEAR(r.w, 50, 1e-3);
  EXPECT_NEAR(r.h, 100, 1e-3);

  const qe::TextDraw& t = list.text(*commandOf(label->gameObject()));
  EXPECT_NEAR(t.rotation, -90, 1e-3);  // a quarter turn anticlockwise as seen on screen
  EXPECT_NEAR(t.rect.w, 200, 1e-3);    // the unrotated box
  EXPECT_NEAR(t.rect.h, 40, 1e-3);
  // Unlike the text's own box, the screen rectangle encloses the label as turned, so its height is
  // the label's width of 200.
  EXPECT_NEAR(qe::screenRectOf(engine, *label->gameObject()).h, 200, 1e-3);
}

TEST_F(DrawListTest, TextSizeFollowsCanvasScaleAndObjectScale) {
  GameObject* c = canvas("Canvas");
  GameObject* o = engine.createObject("Label", c);
  o->setSizeDelta({300, 60});
  auto* t = o->addComponent<qe::Text>();
  // Characters of three and four UTF-8 bytes, which must reach the draw list unchanged.
  t->text = "안녕 😀";
  t->fontSize = 32;
  t->color = {0, 0, 1, 1};
  t->alignment = qe::Text::Align::UpperLeft;
  t->wrap = false;
  build();
  const qe::TextDraw* d = &list.text(*commandOf(o));
  EXPECT_FLOAT_EQ(d->pixelSize, 32);
  EXPECT_EQ(d->text, "안녕 😀");
  EXPECT_EQ(d->alignment, qe::Text::Align::UpperLeft);
  EXPECT_FALSE(d->wrap);
  EXPECT_EQ(d->color, (Color{0, 0, 1, 1}));
  EXPECT_NEAR(d->rect.x, 360 - 150, 1e-3);
  EXPECT_NEAR(d->rect.w, 300, 1e-3);

  engine.screen().setSize(360, 640);  // half the pixels per canvas unit
  engine.step(0.016f);
  o->setLocalScale({1.5f, 1.5f, 1});
  build();
  d = &list.text(*commandOf(o));
  // Canvas scale and object scale multiply: 32 * 0.5 * 1.5 = 24 pixels for the font, and 300 *
  // 0.75 = 225 for the box.
  EXPECT_NEAR(d->pixelSize, 32 * 0.5f * 1.5f, 1e-3);
  EXPECT_NEAR(d->rect.w, 300 * 0.5f * 1.5f, 1e-3);

  o->setLocalScale({0, 0, 1});  // a label scaled to nothing draws nothing
  build();
  EXPECT_EQ(commandOf(o), nullptr);
}

TEST_F(DrawListTest, WorldSpriteScreenRect) {
  auto sprite = std::make_shared<qe::Sprite>();
  sprite->width = sprite->height = 64;
  GameObject* s = engine.createObject("Sprite");
  s->setPosition({1, 0, 0});
  s->addComponent<qe::SpriteRenderer>()->sprite = sprite;
  // No camera exists, so the default view applies. World x = 1 lands at 360 + 100 = 460, and half
  // the sprite's 64 pixels lie to the left of it.
  const qe::Rect r = qe::screenRectOf(engine, *s);  // 100 pixels per unit on a 1280-pixel screen
  EXPECT_NEAR(r.x, 360 + 100 - 32, 1e-3);
  EXPECT_NEAR(r.y, 640 - 32, 1e-3);
  EXPECT_NEAR(r.w, 64, 1e-3);
}

// --- fill geometry, on a 100 x 100 image at the canvas centre (screen 310..410 x 590..690)

struct FillCase {
  const char* name;
  Image::FillMethod method;
  // Its meaning depends on the method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top.
  int origin;
  bool clockwise;
  float amount;
  // Share of the image's area expected to be covered; 0 means that no command is expected at all.
  float areaFraction;
  qe::Rect screenBounds;  // relative to the image's top-left corner on screen
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// FillCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillTest : public DrawListTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, CoversTheFilledPart) {
  const FillCase& fc = GetParam();
  GameObject* a = image("A", canvas("Canvas"));
  auto* img = a->getComponent<Image>();
  img->type = Image::Type::Filled;
  img->fillMethod = fc.method;
  img->fillOrigin = fc.origin;
  img->fillClockwise = fc.clockwise;
  img->fillAmount = fc.amount;
  build();
  const DrawCommand* cmd = commandOf(a);
  // An empty fill must give no command rather than one without triangles, so there is nothing
  // further to measure.
  if (fc.areaFraction == 0) {
    EXPECT_EQ(cmd, nullptr);
    return;
  }
  ASSERT_NE(cmd, nullptr);
  const auto tris = list.triangles(*cmd);
  // Area and bounds are both needed: bounds alone cannot tell a triangle from the square around
  // it, and area alone does not say where the part lies.
  EXPECT_NEAR(area(tris), fc.areaFraction * 100 * 100, 1e-2);
  const qe::Rect b = bounds(tris);
  EXPECT_NEAR(b.x - 310, fc.screenBounds.x, 1e-3);
  EXPECT_NEAR(b.y - 590, fc.screenBounds.y, 1e-3);
  EXPECT_NEAR(b.w, fc.screenBounds.w, 1e-3);
  EXPECT_NEAR(b.h, fc.screenBounds.h, 1e-3);
  // The picture is cut with the quad: texture coordinates follow the positions.
  for (const auto& v : tris) {
    // Texture y runs downwards like the screen's, with (0, 0) at the image's top-left corner.
    EXPECT_NEAR(v.uv.x, (v.position.x - 310) / 100, 1e-4);
    EXPECT_NEAR(v.uv.y, (v.position.y - 590) / 100, 1e-4);
  }
}

using M = Image::FillMethod;
// The radial cases turn about the centre. An eighth clockwise from the bottom sweeps 45 degrees to
// the bottom-left corner: a triangle of 50 * 50 / 2 = 1250, or 0.125 of 10000. Three quarters
// clockwise from the top leave out only the top-left quadrant, so the bounds are still the full
// 100 x 100 and only the area shows the gap.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{"HorizontalLeftHalf", M::Horizontal, 0, true, 0.5f, 0.5f, {0, 0, 50, 100}},
                      FillCase{"HorizontalRightQuarter", M::Horizontal, 1, true, 0.25f, 0.25f, {75, 0, 25, 100}},
                      FillCase{"VerticalBottomHalf", M::Vertical, 0, true, 0.5f, 0.5f, {0, 50, 100, 50}},
                      FillCase{"VerticalTopTenth", M::Vertical, 1, true, 0.1f, 0.1f, {0, 0, 100, 10}},
                      FillCase{"RadialBottomToCorner", M::Radial360, 0, true, 0.125f, 0.125f, {0, 50, 50, 50}},
                      FillCase{"RadialBottomClockwiseHalf", M::Radial360, 0, true, 0.5f, 0.5f, {0, 0, 50, 100}},
                      FillCase{"RadialBottomAnticlockwiseHalf", M::Radial360, 0, false, 0.5f, 0.5f, {50, 0, 50, 100}},
                      FillCase{"RadialTopThreeQuarters", M::Radial360, 2, true, 0.75f, 0.75f, {0, 0, 100, 100}},
                      FillCase{
                          "RadialRightQuarterAnticlockwise", M::Radial360, 1, false, 0.25f, 0.25f, {50, 0, 50, 50}},
                      FillCase{"Empty", M::Radial360, 0, true, 0, 0, {}},
                      FillCase{"Full", M::Horizontal, 0, true, 1, 1, {0, 0, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageGeometry, PreserveAspectFitsThePictureByThePivot) {
  // A wide picture in a square rect keeps its height centred; in a tall rect the pivot decides.
  qe::Rect r = qe::preserveAspectRect({0, 0, 100, 100}, {0.5f, 0.5f}, {200, 100});
  // The 200 x 100 picture is halved to fit the width, giving 100 x 50. The 50 units of height left
  // over are shared by the pivot: 0.5 * 50 = 25.
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.y, 25);
  EXPECT_FLOAT_EQ(r.w, 100);
  EXPECT_FLOAT_EQ(r.h, 50);
  // This picture fits at its own size and leaves 50 units of width free. Pivot x = 0 puts them all
  // on the right, pivot x = 1 below puts them all on the left.
  r = qe::preserveAspectRect({0, 0, 100, 100}, {0, 0}, {50, 100});
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.w, 50);
  r = qe::preserveAspectRect({0, 0, 100, 100}, {1, 1}, {50, 100});
  EXPECT_FLOAT_EQ(r.x, 50);
}

}  // namespace

// --- nine-slice geometry: a 100 x 60 picture whose border differs on every side, so that a
// side taken for another shows. Images sit at the centre of the 720 x 1280 overlay (one pixel
// per canvas unit).

struct SliceCase {
  const char* name;
  Vec2 size;
  // Four edges bound three columns; two equal neighbours mean that the column between them has
  // vanished.
  float xs[4];  // column edges on screen, relative to the image's left edge
  float ys[4];  // row edges on screen (down), relative to its top edge
  bool fillCenter;
  // Parts left to draw after dropping the empty ones and, without fillCenter, the middle one.
  int quads;
};

// Needed again because SliceCase is outside the unnamed namespace, and the printer is looked up in
// the namespace of its type.
void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.name; }

class SliceTest : public DrawListTest, public ::testing::WithParamInterface<SliceCase> {
 protected:
  static std::shared_ptr<qe::Sprite> slicedPicture() {
    auto s = std::make_shared<qe::Sprite>();
    s->width = 100;
    s->height = 60;
    s->border = {10, 20, 30, 5};  // left, top, right, bottom
    return s;
  }
};

TEST_P(SliceTest, CornersKeepTheirSizeAndEdgesStretch) {
  const SliceCase& sc = GetParam();
  GameObject* a = image("A", canvas("Canvas"), {0, 0}, sc.size);
  auto* img = a->getComponent<Image>();
  img->type = Image::Type::Sliced;
  img->sprite = slicedPicture();
  img->fillCenter = sc.fillCenter;
  build();
  const DrawCommand* cmd = commandOf(a);
  ASSERT_NE(cmd, nullptr);
  const auto tris = list.triangles(*cmd);
  // A part is two triangles with their own six vertices, so a part can be cut out of the list by
  // its index below.
  ASSERT_EQ(int(tris.size()), sc.quads * 6);

  // The parts expected, rows from the top, each from the left; empty ones are not drawn.
  const float left = 360 - sc.size.x / 2, top = 640 - sc.size.y / 2;
  // Cuts in the picture, not in the image, so they are the same at every size: columns at 10 / 100
  // and (100 - 30) / 100, rows at 20 / 60 and (60 - 5) / 60.
  const float us[4] = {0, 0.1f, 0.7f, 1}, vs[4] = {0, 20 / 60.0f, 55 / 60.0f, 1};
  std::vector<std::pair<qe::Rect, qe::Rect>> expected;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const qe::Rect r{left + sc.xs[col], top + sc.ys[row], sc.xs[col + 1] - sc.xs[col], sc.ys[row + 1] - sc.ys[row]};
      // Parts are compared by index, so what is skipped here must be what the draw list skips, and
      // the rows and columns must run in the same order.
      if (r.w <= 0 || r.h <= 0 || (row == 1 && col == 1 && !sc.fillCenter)) continue;
      expected.push_back({r, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}});
    }
  ASSERT_EQ(int(expected.size()), sc.quads);
  for (int q = 0; q < sc.quads; ++q) {
    const std::vector<qe::DrawVertex> quad(tris.begin() + q * 6, tris.begin() + q * 6 + 6);
    const qe::Rect pos = bounds(quad), uv = bounds(quad, true);
    const auto& [er, euv] = expected[q];
    SCOPED_TRACE("part " + std::to_string(q));
    EXPECT_NEAR(pos.x, er.x, 1e-3);
    EXPECT_NEAR(pos.y, er.y, 1e-3);
    EXPECT_NEAR(pos.w, er.w, 1e-3);
    EXPECT_NEAR(pos.h, er.h, 1e-3);
    EXPECT_NEAR(uv.x, euv.x, 1e-4);
    EXPECT_NEAR(uv.y, euv.y, 1e-4);
    EXPECT_NEAR(uv.w, euv.w, 1e-4);
    EXPECT_NEAR(uv.h, euv.h, 1e-4);
    // Each part is a plain rectangle: texture coordinates follow the positions linearly.
    for (const auto& v : quad) {
      // The division is sound because parts without width or height never got into `expected`.
      EXPECT_NEAR(v.uv.x, euv.x + (v.position.x - er.x) / er.w * euv.w, 1e-4);
      EXPECT_NEAR(v.uv.y, euv.y + (v.position.y - er.y) / er.h * euv.h, 1e-4);
    }
  }
}

// Borders shrink on each axis by itself. In 20 x 10 the side borders 10 + 30 shrink by 20 / 40 to
// 5 and 15, and the top and bottom 20 + 5 by 10 / 25 to 8 and 2. In 30 x 200 only the sides
// shrink, by 30 / 40 to 7.5 and 22.5, and all three rows remain: 2 * 3 = 6 parts.
INSTANTIATE_TEST_SUITE_P(
    Slices, SliceTest,
    ::testing::Values(SliceCase{"NativeSize", {100, 60}, {0, 10, 70, 100}, {0, 20, 55, 60}, true, 9},
                      SliceCase{"Stretched", {300, 200}, {0, 10, 270, 300}, {0, 20, 195, 200}, true, 9},
                      SliceCase{"Frame", {300, 200}, {0, 10, 270, 300}, {0, 20, 195, 200}, false, 8},
                      // 40 units of border in 20: both sides shrink to half, the middle column goes.
                      SliceCase{"SmallerThanBorders", {20, 10}, {0, 5, 5, 20}, {0, 8, 8, 10}, true, 4},
                      SliceCase{"NarrowerThanBorders", {30, 200}, {0, 7.5f, 7.5f, 30}, {0, 20, 195, 200}, true, 6},
                      SliceCase{"ExactlyTheBorders", {40, 25}, {0, 10, 10, 40}, {0, 20, 20, 25}, true, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawListTest, SlicedWithoutBorderDrawsAsSimple) {
  auto plain = std::make_shared<qe::Sprite>();
  plain->width = 100;
  plain->height = 50;
  GameObject* a = image("A", canvas("Canvas"), {0, 0}, {200, 200});
  auto* img = a->getComponent<Image>();
  img->type = Image::Type::Sliced;
  img->sprite = plain;
  img->preserveAspect = true;  // as a simple image: the picture's aspect kept
  build();
  const auto tris = list.triangles(*commandOf(a));
  // One quad with the whole picture on it, not nine parts. The 100 x 50 picture grows by 2 to fill
  // the width of 200 and ends up 100 high.
  ASSERT_EQ(tris.size(), 6u);
  const qe::Rect r = bounds(tris), uv = bounds(tris, true);
  EXPECT_NEAR(r.w, 200, 1e-3);
  EXPECT_NEAR(r.h, 100, 1e-3);
  EXPECT_NEAR(uv.w, 1, 1e-6);
  EXPECT_NEAR(uv.h, 1, 1e-6);
}

TEST_F(DrawListTest, LabelsCarryTheirClipAndTheSizesTheyMayShrinkTo) {
  GameObject* c = canvas("Canvas");
  GameObject* o = engine.createObject("Label", c);
  o->setSizeDelta({300, 60});
  o->setAnchoredPosition({100, 0});
  auto* t = o->addComponent<qe::Text>();
  t->text = "한국어와 English";
  t->fontSize = 40;
  build();
  const qe::TextDraw* d = &list.text(*commandOf(o));
  // The label's centre is at (460, 640), so its 300 x 60 box begins at (310, 610).
  EXPECT_NEAR(d->clip.x, 360 + 100 - 150, 1e-3);
  EXPECT_NEAR(d->clip.y, 640 - 30, 1e-3);
  EXPECT_NEAR(d->clip.w, 300, 1e-3);
  EXPECT_NEAR(d->clip.h, 60, 1e-3);
  EXPECT_EQ(d->minPixelSize, 0);  // no best fit: the label's size only

  t->bestFit = true;
  t->minFontSize = 16;
  engine.screen().setSize(360, 640);  // half the pixels per canvas unit
  engine.step(0.016f);
  // The label turns about its own centre, so the clip's centre stays at 180 + 100 * 0.5 = 230.
  o->setLocalRotation(90);
  build();
  d = &list.text(*commandOf(o));
  // The minimum is scaled like the size itself: 16 and 40 units become 8 and 20 pixels.
  EXPECT_NEAR(d->minPixelSize, 8, 1e-3);
  EXPECT_NEAR(d->pixelSize, 20, 1e-3);
  // Turned, the clip stays the label's own box in its unrotated frame, as `rect` is.
  EXPECT_NEAR(d->clip.w, 150, 1e-3);
  EXPECT_NEAR(d->clip.h, 30, 1e-3);
  EXPECT_NEAR(d->clip.x + d->clip.w / 2, 180 + 50, 1e-3);
  EXPECT_NEAR(d->rotation, -90, 1e-3);

  // Equal to the font size, so the result is the same 0 that a label without best fit gives.
  t->minFontSize = 40;  // a minimum at or above the size leaves nothing to shrink
  build();
  EXPECT_EQ(list.text(*commandOf(o)).minPixelSize, 0);
}
