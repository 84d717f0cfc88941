// The event system through a real engine: objects under a canvas on the 720 x 1280 headless
// screen, raw input queued and applied by stepping frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace {

using qe::GameObject;
using qe::Vec2;

// Gives each event kind the short word the expected logs are written with. A value that matches no
// case comes out as "?", so it shows up in a failed comparison.
const char* kindName(qe::PointerEventKind k) {
  switch (k) {
    case qe::kPointerDown:
      return "down";
    case qe::kPointerUp:
      return "up";
    case qe::kPointerEnter:
      return "enter";
    case qe::kPointerExit:
      return "exit";
    case qe::kPointerClick:
      return "click";
    case qe::kBeginDrag:
      return "begin";
    case qe::kDrag:
      return "drag";
    case qe::kEndDrag:
      return "end";
  }
  return "?";
}

// Writes "object:event" for every pointer event of the kinds in its mask.
class Recorder : public qe::Component {
 public:
  // The log is borrowed, not owned, and several recorders share it, so it must stay alive as long
  // as events can arrive.
  Recorder(unsigned mask, std::vector<std::string>* log) : mask_(mask), log_(log) {}
  unsigned pointerEvents() const override { return mask_; }
  void onPointerEvent(qe::PointerEventKind kind, qe::PointerEventData& data) override {
    // Logging and copying come first because the branch below may free this object, and the log
    // entry must be there even then.
    log_->push_back(gameObject()->name() + ":" + kindName(kind));
    last = data;
    if (destroyOn & kind) {
      // Copied to a local before destroy, so the test on the next lines doesn't read a member of
      // an object already given up.
      const bool now = flushNow;
      qe::Engine::get().destroy(gameObject());
      if (now) qe::Engine::get().flushDestroyed();  // frees this recorder: touch nothing after
    }
  }
  // A mask of kinds: 0 matches nothing, so by default a recorder destroys nothing. flushNow
  // matters only once a kind in this mask arrives.
  unsigned destroyOn = 0;
  bool flushNow = false;
  // Overwritten by each event, so a test sees the state of the latest one, such as its delta or
  // its press position.
  qe::PointerEventData last;

 private:
  unsigned mask_;
  std::vector<std::string>* log_;
};

qe::EngineConfig fixedStep() {
  qe::EngineConfig cfg;
  cfg.fixedDt = 1.f / 60;
  return cfg;
}

// The kinds are bits, joined here into masks. An object recorded with kDragAll alone handles no
// press, which the scroll test needs.
constexpr unsigned kPress = qe::kPointerDown | qe::kPointerUp | qe::kPointerClick;
constexpr unsigned kHover = qe::kPointerEnter | qe::kPointerExit;
constexpr unsigned kDragAll = qe::kBeginDrag | qe::kDrag | qe::kEndDrag;

class EventSystemTest : public ::testing::Test {
 protected:
  // Recorder and Poller reach this engine through Engine::get(), not through the fixture.
  // googletest builds a new fixture for each test, so no object or input carries over.
  qe::Engine e{fixedStep()};
  GameObject* canvas = nullptr;
  // One list for all recorders, in the order of dispatch, so a test can check the order between
  // objects as well as what each one got.
  std::vector<std::string> log;

  void SetUp() override { canvas = makeCanvas("Canvas"); }

  GameObject* makeCanvas(const std::string& name, int sortingOrder = 0,
                         qe::Canvas::RenderMode mode = qe::Canvas::RenderMode::ScreenSpaceCamera) {
    GameObject* o = e.createObject(name);
    auto* c = o->addComponent<qe::Canvas>();
    c->sortingOrder = sortingOrder;
    c->renderMode = mode;
    // Done after the order and mode are set, and at once, because many tests cast rays before a
    // frame has run.
    c->refreshLayout();
    return o;
  }
  // An image centred at `pos` canvas units from its parent's centre.
  GameObject* image(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size = {100, 100}) {
    GameObject* o = e.createObject(name, parent);
    o->layout().sizeDelta = size;
    o->layout().anchoredPosition = pos;
    // The image is what makes the object a target. Tests that want a parent which can't be hit
    // itself give it a bare rect instead.
    o->addComponent<qe::Image>();
    return o;
  }
  // An object may carry several recorders, and each logs for itself. The engine owns the
  // component, so the pointer is good only until the object is freed.
  Recorder* record(GameObject* o, unsigned mask) { return o->addComponent<Recorder>(mask, &log); }
  // Screen pixels of a point given in canvas units from the screen canvas's centre.
  static Vec2 at(Vec2 canvasPos) { return {360 + canvasPos.x, 640 - canvasPos.y}; }
  // Queued input takes effect only in a step. Each of these helpers runs a frame of its own, so a
  // test that needs several events in one frame queues them itself.
  void down(Vec2 p) {
    e.events().queuePointerDown(p);
    e.step(0);
  }
  void move(Vec2 p) {
    e.events().queuePointerMove(p);
    e.step(0);
  }
  void up(Vec2 p) {
    e.events().queuePointerUp(p);
    e.step(0);
  }
  // Asks the ray cast directly: no input is queued and no frame runs. The list goes from front to
  // back.
  std::vector<std::string> names(Vec2 screen) {
    std::vector<std::string> out;
    for (GameObject* o : e.events().raycastAll(screen)) out.push_back(o->name());
    return out;
  }
  using Names = std::vector<std::string>;
};

// --- hit testing

TEST_F(EventSystemTest, LaterSiblingsAndChildrenAreInFront) {
  GameObject* a = image("A", canvas, {0, 0});
  image("B", canvas, {50, 0});
  image("AChild", a, {0, 0}, {20, 20});
  // A covers x -50 to 50, B 0 to 100 and AChild -10 to 10. So 30 lies in A and B, -5 in A and
  // AChild, -45 in A alone and -55 in nothing.
  EXPECT_EQ(names(at({30, 0})), (Names{"B", "A"}));
  EXPECT_EQ(names(at({-5, 0})), (Names{"AChild", "A"}));
  EXPECT_EQ(names(at({-45, 45})), (Names{"A"}));
  EXPECT_EQ(names(at({-55, 0})), (Names{}));
  // Changing the sibling order changes what is in front.
  a->setAsLastSibling();
  EXPECT_EQ(names(at({30, 0})), (Names{"A", "B"}));
}

// The images are stacked on one point, later siblings in front, so one wrongly hit would be listed
// ahead of Back.
TEST_F(EventSystemTest, IgnoresWhatCannotBeHit) {
  image("Back", canvas, {0, 0});
  image("NoRaycast", canvas, {0, 0})->getComponent<qe::Image>()->raycastTarget = false;
  image("Disabled", canvas, {0, 0})->getComponent<qe::Image>()->setEnabled(false);
  image("Inactive", canvas, {0, 0})->setActive(false);
  GameObject* hiddenParent = e.createObject("HiddenParent", canvas);
  hiddenParent->makeRect();
  hiddenParent->setActive(false);
  // This image is active itself; only its parent is switched off, so the whole chain of parents
  // has to count.
  image("UnderHidden", hiddenParent, {0, 0});
  image("Dying", canvas, {0, 0});
  // No frame runs between this and the ray cast, so the object must stop taking hits as soon as it
  // is marked, before it is freed.
  e.destroy(e.find("Dying"));
  image("Flat", canvas, {0, 0})->setLocalScale({0, 0, 1});  // scaled to nothing
  GameObject* label = e.createObject("Label", canvas);      // text labels are targets too
  label->layout().anchoredPosition = {200, 0};
  label->addComponent<qe::Text>();
  EXPECT_EQ(names(at({0, 0})), (Names{"Back"}));
  EXPECT_EQ(names(at({200, 0})), (Names{"Label"}));
  // A disabled canvas takes no hits.
  canvas->getComponent<qe::Canvas>()->setEnabled(false);
  EXPECT_EQ(names(at({0, 0})), (Names{}));
}

// Three canvases overlap at the screen centre. Each row changes what decides between First and
// Second, which are made in that order.
TEST_F(EventSystemTest, CanvasesSortByOverlayThenOrderThenLoad) {
  struct Case {
    const char* what;
    int firstOrder;
    int secondOrder;
    bool secondOverlay;
    Names expected;  // front to back
  };
  const Case cases[] = {
      {"higher sorting order wins though loaded first", 5, 0, false, {"ImgFirst", "ImgSecond", "Base"}},
      {"same order: later loaded wins", 0, 0, false, {"ImgSecond", "ImgFirst", "Base"}},
      {"overlay wins over a higher camera canvas", 9, 0, true, {"ImgSecond", "ImgFirst", "Base"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    image("Base", canvas, {0, 0});
    GameObject* first = makeCanvas("First", c.firstOrder);
    GameObject* second = makeCanvas(
        "Second", c.secondOrder,
        c.secondOverlay ? qe::Canvas::RenderMode::ScreenSpaceOverlay : qe::Canvas::RenderMode::ScreenSpaceCamera);
    image("ImgFirst", first, {0, 0});
    image("ImgSecond", second, {0, 0});
    // Below the lowest order in the table, 0, so Base comes last in each case and only the other
    // two compete.
    canvas->getComponent<qe::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(names(at({0, 0})), c.expected);
    e.destroy(first);
    e.destroy(second);
    e.destroy(e.find("Base"));
    // Removes the destroyed objects before the next case makes new ones under the same names.
    e.step(0);
  }
}

TEST_F(EventSystemTest, HitsFollowRotatedAndScaledParents) {
  GameObject* parent = e.createObject("Parent", canvas);
  parent->layout().anchoredPosition = {100, 0};
  parent->setLocalRotation(90);
  parent->setLocalScale({2, 2, 1});
  // 40 x 10 to the right of the parent's centre: after a 90 degree turn and a doubling it
  // covers 20 x 80 above the parent (x 90..110, y 40..120 in canvas units).
  image("Bar", parent, {40, 0}, {40, 10});
  // The bar's middle: the offset of 40 doubles to 80 and the turn points it up from the parent at
  // x 100.
  EXPECT_EQ(names(at({100, 80})), (Names{"Bar"}));
  EXPECT_EQ(names(at({108, 115})), (Names{"Bar"}));
  EXPECT_EQ(names(at({115, 80})), (Names{}));  // just right of it
  // With neither the turn nor the doubling, the bar would be centred here, at 100 + 40.
  EXPECT_EQ(names(at({140, 0})), (Names{}));   // where it would be unturned
}

TEST_F(EventSystemTest, MapsThroughTheCanvasCamera) {
  // A camera canvas faces its camera: the screen centre looks at the camera's position.
  GameObject* camObj = e.createObject("Camera");
  // Away from the origin, so a mapping that left out the camera's position would miss the centre.
  camObj->setLocalPosition({3, -2, -10});
  auto* cam = camObj->addComponent<qe::Camera>();
  auto* c = canvas->getComponent<qe::Canvas>();
  c->worldCamera = cam;
  // The canvas has to be laid out again for its new camera, since no frame runs before the ray
  // cast.
  c->refreshLayout();
  image("Centre", canvas, {0, 0}, {20, 20});
  EXPECT_EQ(names({360, 640}), (Names{"Centre"}));
  // 15 units from the centre is past the image's half width of 10.
  EXPECT_EQ(names(at({15, 0})), (Names{}));
}

TEST_F(EventSystemTest, WorldCanvasUsesTheLowestDepthCamera) {
  auto addCamera = [&](const char* name, Vec2 pos, float depth) {
    GameObject* o = e.createObject(name);
    o->setLocalPosition({pos.x, pos.y, -10});
    auto* cam = o->addComponent<qe::Camera>();
    cam->depth = depth;
    cam->orthographicSize = 3.2f;  // 200 pixels per world unit on a 1280 pixel screen
    return cam;
  };
  addCamera("Far", {-50, 0}, 1);
  // Added second but with the lower depth, so the choice can't rest on the order of creation.
  // Through Far, at x -50, the sign would be out of view.
  addCamera("Main", {1, 0}, 0);
  GameObject* world = e.createObject("WorldCanvas");
  world->layout().sizeDelta = {400, 400};
  world->setLocalScale({0.01f, 0.01f, 1});
  world->addComponent<qe::Canvas>()->renderMode = qe::Canvas::RenderMode::WorldSpace;
  image("Sign", world, {100, 0}, {20, 20});  // world (1, 0), 0.2 units wide
  // Main sits at x 1, right over the sign. 15 pixels over 200 is 0.075, inside the half width of
  // 0.1; 25 pixels is 0.125, outside.
  EXPECT_EQ(names({360, 640}), (Names{"Sign"}));
  EXPECT_EQ(names({375, 640}), (Names{"Sign"}));  // 0.075 units right
  EXPECT_EQ(names({385, 640}), (Names{}));        // 0.125 units right
}

// --- dispatch

TEST_F(EventSystemTest, PressBubblesToTheFirstHandler) {
  GameObject* grand = e.createObject("Grand", canvas);
  // Grand and Parent have no image, so the ray hits only Leaf and they get events by bubbling up
  // from it.
  grand->makeRect();
  GameObject* parent = e.createObject("Parent", grand);
  parent->makeRect();
  GameObject* leaf = image("Leaf", parent, {0, 0});
  record(grand, kPress);
  record(parent, kPress);
  down(at({0, 0}));
  up(at({0, 0}));
  // Grand handles the same kinds but logs nothing: the press stops at the first handler above the
  // hit.
  EXPECT_EQ(log, (Names{"Parent:down", "Parent:up", "Parent:click"}));
  auto* r = parent->getComponent<Recorder>();
  // pointerPress is the object that took the press, pressHit the one that was under the finger.
  EXPECT_EQ(r->last.pointerPress.get(), parent);
  EXPECT_EQ(r->last.pressHit.get(), leaf);

  // With no press handler on the way, the first click handler takes the press.
  log.clear();
  // A disabled recorder no longer counts as a handler, though it stays on the object. The one
  // added to Grand below takes clicks only, so no down or up is logged.
  parent->getComponent<Recorder>()->setEnabled(false);
  grand->getComponent<Recorder>()->setEnabled(false);
  record(grand, qe::kPointerClick);
  down(at({0, 0}));
  up(at({0, 0}));
  EXPECT_EQ(log, (Names{"Grand:click"}));
}

// A covers x -150 to -50 and B 50 to 150. B has a recorder too, so an event sent to the wrong
// object would show in the log.
TEST_F(EventSystemTest, ClickNeedsTheReleaseOnThePressedObject) {
  GameObject* a = image("A", canvas, {-100, 0});
  GameObject* b = image("B", canvas, {100, 0});
  record(a, kPress);
  record(b, kPress);
  struct Case {
    const char* what;
    std::vector<Vec2> path;  // press, moves..., release
    Names expected;
  };
  const Case cases[] = {
      {"released on another object", {at({-100, 0}), at({100, 0})}, {"A:down", "A:up"}},
      {"released on nothing", {at({-100, 0}), at({0, 300})}, {"A:down", "A:up"}},
      {"left and came back", {at({-100, 0}), at({100, 0}), at({-90, 10})}, {"A:down", "A:up", "A:click"}},
      {"small move on it", {at({-100, 0}), at({-95, 0})}, {"A:down", "A:up", "A:click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    down(c.path.front());
    // Only the points between the first and last are moves; a path of two points has none, and its
    // release does the moving.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
    up(c.path.back());
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(EventSystemTest, EnterAndExitFollowTheFinger) {
  GameObject* panel = image("Panel", canvas, {0, 0}, {400, 200});
  GameObject* a = image("A", panel, {-100, 0});
  GameObject* b = image("B", panel, {100, 0});
  record(panel, kHover);
  record(a, kHover);
  record(b, kHover);
  move(at({-100, 0}));  // hovering without a press: a finger off the glass
  EXPECT_TRUE(log.empty());
  down(at({-100, 0}));
  // Enter starts at the object hit and goes up through its parents.
  EXPECT_EQ(log, (Names{"A:enter", "Panel:enter"}));
  log.clear();
  move(at({100, 0}));
  // Panel is a parent of both A and B, so the finger never leaves it and it gets neither exit nor
  // enter.
  EXPECT_EQ(log, (Names{"A:exit", "B:enter"}));
  log.clear();
  move(at({0, 0}));  // the panel between the two
  EXPECT_EQ(log, (Names{"B:exit"}));
  log.clear();
  move(at({0, 500}));
  EXPECT_EQ(log, (Names{"Panel:exit"}));
  log.clear();
  move(at({100, 0}));
  up(at({100, 0}));
  // Lifting the finger ends hovering, so the release sends exit to everything still entered,
  // innermost first.
  EXPECT_EQ(log, (Names{"B:enter", "Panel:enter", "B:exit", "Panel:exit"}));
}

TEST_F(EventSystemTest, DragBeginsOnlyPastTheThreshold) {
  GameObject* d = image("D", canvas, {0, 0}, {300, 300});
  auto* r = record(d, qe::kPointerDown | qe::kPointerUp | kDragAll);
  const Vec2 p0 = at({0, 0});
  down(p0);
  move(p0 + Vec2{6, 0});
  // The distance is taken from the press point, not added up along the way: the finger has
  // travelled over 16 pixels by now.
  move(p0 + Vec2{0, -9});  // 9 pixels from the press: still a press
  EXPECT_EQ(log, (Names{"D:down"}));
  move(p0 + Vec2{0, -12});
  // Passing the threshold sends begin and the first drag in the same frame.
  EXPECT_EQ(log, (Names{"D:down", "D:begin", "D:drag"}));
  EXPECT_TRUE(r->last.dragging);
  EXPECT_EQ(r->last.pointerDrag.get(), d);
  move(p0 + Vec2{30, -12});
  // delta counts from the previous position, {0, -12}, while pressPosition stays where the press
  // began.
  EXPECT_EQ(r->last.delta, (Vec2{30, 0}));
  EXPECT_EQ(r->last.pressPosition, p0);
  EXPECT_EQ(r->last.position, (p0 + Vec2{30, -12}));
  // Released where the finger already was, so no further drag comes; up is sent before end.
  up(p0 + Vec2{30, -12});
  EXPECT_EQ(log, (Names{"D:down", "D:begin", "D:drag", "D:drag", "D:up", "D:end"}));
}

TEST_F(EventSystemTest, DragOfAnotherObjectCancelsTheClick) {
  GameObject* scroll = image("Scroll", canvas, {0, 0}, {600, 600});
  GameObject* button = image("Button", scroll, {0, 0});
  record(scroll, kDragAll);
  record(button, kPress);
  down(at({0, 0}));
  // 30 pixels start a drag. Button has no drag handler, so Scroll above it takes the drag, and
  // Button gets its up at once.
  move(at({0, 30}));
  move(at({0, 0}));
  up(at({0, 0}));  // back over the button, but the scroll took the gesture
  EXPECT_EQ(log, (Names{"Button:down", "Scroll:begin", "Button:up", "Scroll:drag", "Scroll:drag", "Scroll:end"}));

  // When the pressed object drags itself, the click still comes on a release over it.
  log.clear();
  // Scroll reaches down only to y -300 and is no parent of Knob, so it has no part in this
  // gesture. The release, 30 from Knob's centre, is within its half width of 50.
  GameObject* knob = image("Knob", canvas, {0, -400});
  record(knob, kPress | kDragAll);
  down(at({0, -400}));
  move(at({30, -400}));
  up(at({30, -400}));
  EXPECT_EQ(log, (Names{"Knob:down", "Knob:begin", "Knob:drag", "Knob:up", "Knob:click", "Knob:end"}));
}

TEST_F(EventSystemTest, ReleaseAtANewPlaceMovesThereFirst) {
  GameObject* d = image("D", canvas, {0, 0}, {300, 300});
  record(d, qe::kPointerDown | kDragAll | qe::kPointerEnter);
  // Both events land in one frame with no move between them. The release, 50 pixels away, must
  // first count as a move, or begin and drag would be lost.
  e.events().queuePointerDown(at({0, 0}));
  e.events().queuePointerUp(at({50, 0}));
  e.step(0);
  EXPECT_EQ(log, (Names{"D:enter", "D:down", "D:begin", "D:drag", "D:end"}));
}

TEST_F(EventSystemTest, SecondPressEndsTheFirstWithoutAClick) {
  record(image("A", canvas, {-100, 0}), kPress | kHover);
  record(image("B", canvas, {100, 0}), kPress | kHover);
  down(at({-100, 0}));
  // There was no release before this. The new press first closes the old one with up and exit, but
  // no click, and only then enters B.
  down(at({100, 0}));
  up(at({100, 0}));
  EXPECT_EQ(log, (Names{"A:enter", "A:down", "A:up", "A:exit", "B:enter", "B:down", "B:up", "B:click", "B:exit"}));
}

TEST_F(EventSystemTest, ObjectsDestroyedMidGestureAreSkipped) {
  GameObject* parent = image("Parent", canvas, {0, 0}, {400, 400});
  GameObject* a = image("A", parent, {0, 0});
  record(parent, kHover);
  record(a, kPress | kHover | kDragAll);
  down(at({0, 0}));
  // A is gone while it is entered and pressed. Later events for it are dropped, and Parent, still
  // entered, gets its exit on release.
  e.destroy(a);
  e.step(0);
  move(at({0, 40}));
  up(at({0, 40}));
  EXPECT_EQ(log, (Names{"A:enter", "Parent:enter", "A:down", "Parent:exit"}));

  // A handler that destroys its own object in the middle of the dispatch.
  log.clear();
  GameObject* b = image("B", parent, {0, 0});
  // Without flushNow the object is only marked during the dispatch and freed later, so B logs its
  // down and nothing after it.
  record(b, kPress | kHover | kDragAll)->destroyOn = qe::kPointerDown;
  down(at({0, 0}));
  move(at({0, 40}));
  up(at({0, 40}));
  EXPECT_EQ(log, (Names{"B:enter", "Parent:enter", "B:down", "Parent:exit"}));
  EXPECT_EQ(e.find("B"), nullptr);

  // Freed at once in the middle of the dispatch, as a scene loaded from a handler does.
  log.clear();
  GameObject* c = image("C", parent, {0, 0});
  record(c, kPress | kHover | kDragAll);
  auto* killer = record(c, qe::kPointerDown);
  killer->destroyOn = qe::kPointerDown;
  killer->flushNow = true;
  // The third recorder on C. The second frees the object during the press, so this one must not be
  // called: the log holds two downs, not three.
  record(c, qe::kPointerDown);
  // All three events are queued for one frame, so the move and the release are handled right after
  // C was freed, with no frame between to tidy up.
  e.events().queuePointerDown(at({0, 0}));
  e.events().queuePointerMove(at({0, 40}));
  e.events().queuePointerUp(at({0, 40}));
  e.step(0);  // the recorder below flushes inside the press
  EXPECT_EQ(log, (Names{"C:enter", "Parent:enter", "C:down", "C:down", "Parent:exit"}));
}

// Counts the frames in which its polls see input.
class Poller : public qe::Component {
 public:
  // Polls once a frame, so each counter holds the number of frames in which its question was
  // answered yes.
  void update() override {
    auto& ev = qe::Engine::get().events();
    if (ev.backKeyDown()) ++backFrames;
    if (ev.keyDown(qe::Key::Return)) ++returnFrames;
    if (ev.pointerPressedThisFrame()) ++pressFrames;
    if (ev.pointerReleasedThisFrame()) ++releaseFrames;
    if (ev.pointerHeld()) ++heldFrames;
  }
  int backFrames = 0, returnFrames = 0, pressFrames = 0, releaseFrames = 0, heldFrames = 0;
};

TEST_F(EventSystemTest, PolledInputLastsOneFrame) {
  auto* p = e.createObject("Poller")->addComponent<Poller>();
  // Gets the component started before any input is queued, so that no input frame goes uncounted.
  e.step(0);  // start
  e.events().queueKey(qe::Key::Back);
  e.events().queuePointerDown({10, 10});
  for (int i = 0; i < 3; ++i) e.step(0);
  e.events().queuePointerUp({10, 10});
  for (int i = 0; i < 3; ++i) e.step(0);
  EXPECT_EQ(p->backFrames, 1);
  EXPECT_EQ(p->returnFrames, 0);
  EXPECT_EQ(p->pressFrames, 1);
  EXPECT_EQ(p->releaseFrames, 1);
  // Of the six frames after the start, the press frame and the two after it count as held; the
  // release frame does not.
  EXPECT_EQ(p->heldFrames, 3);
  // The position outlasts the release.
  EXPECT_EQ(e.events().pointerPosition(), (Vec2{10, 10}));
}

}  // namespace
