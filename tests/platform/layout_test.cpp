// The anchored layout of UI rectangles: size from anchors and sizeDelta, the pivot, the
// anchored position measured from the anchors, and how it all survives re-parenting.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui/canvas.h"

namespace {

using qe::GameObject;
using qe::Vec2;
using qe::Vec3;

constexpr float kEps = 1e-3f;

void expectVec(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
}

void expectVec(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
  EXPECT_NEAR(actual.z, expected.z, kEps);
}

class LayoutTest : public ::testing::Test {
 protected:
  qe::Engine e{[] {
    qe::EngineConfig cfg;
    cfg.fixedDt = 1.f / 60;
    return cfg;
  }()};
  GameObject* canvas = nullptr;
  GameObject* parent = nullptr;  // 200 x 100, centred on the canvas

  void SetUp() override {
    canvas = e.createObject("Canvas");
    canvas->addComponent<qe::Canvas>();
    parent = e.createObject("Parent", canvas);
    parent->layout().sizeDelta = {200, 100};
  }
  // A point of an object's own space in the canvas's space.
  Vec2 inCanvas(const GameObject* o, Vec2 local) const {
    return canvas->worldMatrix().inverse().apply(o->worldMatrix().apply(local));
  }
};

TEST_F(LayoutTest, CanvasCoversTheScreen) {
  const qe::Rect r = canvas->rect();
  expectVec(r.min(), {-360, -640});
  expectVec(r.size(), {720, 1280});
  EXPECT_NEAR(canvas->localScale().x, 0.01f, 1e-6f);  // 12.8 world units over 1280 design pixels
}

TEST_F(LayoutTest, RectFromAnchorsPivotAndPosition) {
  struct Case {
    const char* what;
    qe::RectLayout layout;
    qe::Rect rect;       // in the object's own space
    Vec2 localPosition;  // the pivot in the parent's space
  };
  const Case cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {10, 5}}, {-25, -10, 50, 20}, {10, 5}},
      {"stretched with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}}, {-90, -45, 180, 90}, {0, 0}},
      {"stretched and moved", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {7, -3}}, {-100, -50, 200, 100}, {7, -3}},
      {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {5, 6}}, {0, 0, 30, 40}, {-95, -44}},
      {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {30, 40}, {-5, -6}}, {-30, -40, 30, 40}, {95, 44}},
      {"top-right anchor, centred pivot",
       {{1, 1}, {1, 1}, {0.5f, 0.5f}, {30, 40}, {0, 0}},
       {-15, -20, 30, 40},
       {100, 50}},
      {"stretched across", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 20}, {0, 10}}, {-100, -10, 200, 20}, {0, 10}},
      // A stretched rectangle's anchored position is measured from the pivot's place between
      // the anchors: here the parent's top-left corner.
      {"stretched, top-left pivot", {{0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}}, {0, -100, 200, 100}, {-100, 50}},
      {"part of the parent", {{0.25f, 0}, {0.75f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {0, 0}}, {-55, -25, 110, 50}, {0, -25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* o = e.createObject(c.what, parent);
    o->layout() = c.layout;
    const qe::Rect r = o->rect();
    expectVec(r.min(), c.rect.min());
    expectVec(r.size(), c.rect.size());
    expectVec(o->localPosition().xy(), c.localPosition);
    // The rectangle's corners land where the layout puts them in the parent.
    expectVec(inCanvas(o, r.min()), c.localPosition + r.min());
  }
}

TEST_F(LayoutTest, PivotMovesTheRectangleNotThePosition) {
  GameObject* o = e.createObject("O", parent);
  o->layout().sizeDelta = {40, 20};
  o->layout().anchoredPosition = {10, 0};
  o->layout().pivot = {0, 0};
  expectVec(o->localPosition().xy(), {10, 0});
  expectVec(inCanvas(o, o->rect().min()), {10, 0});
  o->layout().pivot = {1, 1};
  expectVec(o->localPosition().xy(), {10, 0});
  expectVec(inCanvas(o, o->rect().min()), {-30, -20});
}

TEST_F(LayoutTest, SetLocalPositionRoundTrips) {
  const qe::RectLayout layouts[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {}},
      {{0, 0}, {1, 1}, {0.2f, 0.7f}, {-4, 6}, {}},
      {{1, 0}, {1, 0}, {0, 1}, {10, 10}, {}},
  };
  for (const auto& layout : layouts) {
    GameObject* o = e.createObject("O", parent);
    o->layout() = layout;
    o->setLocalPosition({12, -34, 2});
    expectVec(o->localPosition(), {12, -34, 2});
    const Vec2 anchored = o->anchoredPosition();
    o->setAnchoredPosition(anchored);
    expectVec(o->localPosition(), {12, -34, 2});
    // The world position set the other way round lands in the same place.
    const Vec3 world = o->position();
    o->setAnchoredPosition({});
    o->setPosition(world);
    expectVec(o->anchoredPosition(), anchored);
  }
}

TEST_F(LayoutTest, NestedRectanglesFollowTheirParents) {
  GameObject* panel = e.createObject("Panel", parent);
  panel->layout() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {}};  // 180 x 80
  GameObject* row = e.createObject("Row", panel);
  row->layout() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5}};  // a 30 high strip 5 below the top
  expectVec(row->rect().size(), {180, 30});
  expectVec(inCanvas(row, row->rect().min()), {-90, 5});
  expectVec(inCanvas(row, row->rect().max()), {90, 35});
  // Growing the outer parent grows what is stretched inside it.
  parent->setSizeDelta({300, 200});
  expectVec(row->rect().size(), {280, 30});
  expectVec(inCanvas(row, row->rect().max()), {140, 85});
}

TEST_F(LayoutTest, ReparentingKeepsTheWorldPlaceOnlyWhenAsked) {
  GameObject* a = e.createObject("A", canvas);
  a->layout().anchoredPosition = {100, 50};
  a->setLocalRotation(90);
  a->setLocalScale({2, 2, 1});
  GameObject* b = e.createObject("B", canvas);
  b->layout() = {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {40, 40}};    // near the bottom-left corner
  b->setLocalPosition({b->localPosition().x, b->localPosition().y, 3});  // nearer the camera

  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "world position stays" : "local values stay");
    GameObject* c = e.createObject("C", a);
    c->layout() = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {10, 0}};
    c->setLocalPosition({c->localPosition().x, c->localPosition().y, 1});
    const Vec3 world = c->position();
    const float rotation = c->worldRotation();
    const Vec3 scale = c->lossyScale();
    c->setParent(b, keep);
    EXPECT_EQ(c->parent(), b);
    if (keep) {
      expectVec(c->position(), world);
      EXPECT_NEAR(c->worldRotation(), rotation, 1e-3f);
      expectVec(c->lossyScale(), scale);
      expectVec(c->rect().size(), {10, 20});
    } else {
      expectVec(c->anchoredPosition(), {10, 0});
      EXPECT_NEAR(c->localRotation(), 0, 1e-6f);
      expectVec(c->localScale(), {1, 1, 1});
      EXPECT_NEAR(c->localPosition().z, 1, kEps);
      expectVec(inCanvas(c, {}), {-360 + 40 + 10, -640 + 40});
    }
    e.destroy(c);
    e.step(0);
  }
}

TEST_F(LayoutTest, PlainObjectsHaveNoRectangle) {
  GameObject* o = e.createObject("Plain", parent);
  EXPECT_FALSE(o->isRect());
  o->setLocalPosition({3, 4, 5});
  expectVec(o->localPosition(), {3, 4, 5});
  EXPECT_EQ(o->rect().w, 0);
  // A rectangle under a plain object measures its anchors against nothing.
  GameObject* r = e.createObject("R", o);
  r->layout() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 40}, {1, 2}};
  expectVec(r->rect().size(), {30, 40});
  expectVec(r->localPosition().xy(), {1, 2});
}

}  // namespace
