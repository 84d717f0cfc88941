// The idle decision: a frame whose picture equals the one on screen is not presented again, and
// each way a picture changes (tween, task, timer, input, text, screen, window) gets it presented.
// A frame in which nothing was marked is not even walked. Counted with a renderer that only
// records what it is asked to present; no clock involved.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/anim/timer.h"
#include "platform/anim/tween.h"
#include "platform/core/task.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/render/gated_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/fixed_step_engine.h"

namespace {

using qe::Color;
using qe::GameObject;

class CountingRenderer : public qe::GatedRenderer {
 public:
  bool saveScreenshot(const std::string&, std::string& error) override {
    error = "not drawn";
    return false;
  }
  std::vector<int64_t> presentedFrames;  // the engine's frame count at each present

 private:
  void present(qe::Engine& engine, const qe::DrawList&) override {
    presentedFrames.push_back(engine.time().frameCount());
  }
};

// Turns red when pressed, as a button's tint does.
class PressTint : public qe::Component {
 public:
  unsigned pointerEvents() const override { return qe::kPointerDown; }
  void onPointerEvent(qe::PointerEventKind, qe::PointerEventData&) override {
    gameObject()->getComponent<qe::Image>()->color = Color(1, 0, 0);
  }
};

// Something to own tasks and timers.
class Owner : public qe::Component {};

// A still screen: an image and a label on an overlay canvas, the label drawn as text.
struct StillScreen {
  StillScreen() {
    GameObject* canvas = engine.createObject("Canvas");
    canvas->addComponent<qe::Canvas>()->renderMode = qe::Canvas::RenderMode::ScreenSpaceOverlay;
    tile = engine.createObject("Tile", canvas);
    tile->setSizeDelta({200, 200});
    image = tile->addComponent<qe::Image>();
    tile->addComponent<PressTint>();
    GameObject* labelObject = engine.createObject("Label", canvas);
    labelObject->setSizeDelta({400, 80});
    labelObject->setAnchoredPosition({0, 300});
    label = labelObject->addComponent<qe::Text>();
    label->text = "12";
    badge = engine.createObject("Badge", canvas);
    badge->setSizeDelta({100, 100});
    badge->setAnchoredPosition({0, -400});
    badgeImage = badge->addComponent<qe::Image>();
    owner = engine.createObject("Owner")->addComponent<Owner>();
    engine.setRenderer(&renderer);
  }
  ~StillScreen() { engine.setRenderer(nullptr); }

  // Whole frames as the game loop runs them: step, then render.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.step(0);
      renderer.render(engine);
    }
  }
  size_t presents() const { return renderer.presentedFrames.size(); }
  int64_t walks() const { return renderer.walkCount(); }

  qe::Engine engine{FixedStepConfig("render-idle")};
  CountingRenderer renderer;
  GameObject* tile = nullptr;
  qe::Image* image = nullptr;
  qe::Text* label = nullptr;
  GameObject* badge = nullptr;  // below the tile, apart from it
  qe::Image* badgeImage = nullptr;
  Owner* owner = nullptr;
};

class IdleTest : public ::testing::Test, public StillScreen {};

TEST_F(IdleTest, AStillScreenIsPresentedOnceAndThenNotAgain) {
  frames(1);
  EXPECT_EQ(presents(), 1u);
  frames(120);
  EXPECT_EQ(presents(), 1u);
  EXPECT_EQ(renderer.presentCount(), 1);
}

// Each change is set off after a still second; `changes` is how many later frames must be
// presented (a tween moves on every frame it runs), and after them the screen is still again.
struct ChangeCase {
  const char* name;
  std::function<void(StillScreen&)> start;
  size_t changes;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class IdleChangeTest : public ::testing::TestWithParam<ChangeCase>, public StillScreen {};

TEST_P(IdleChangeTest, EachVisibleChangeIsPresentedAndStillnessFollows) {
  frames(60);
  ASSERT_EQ(presents(), 1u);
  GetParam().start(*this);
  frames(60);
  EXPECT_EQ(presents(), 1 + GetParam().changes);
  frames(60);
  EXPECT_EQ(presents(), 1 + GetParam().changes) << "the screen did not settle";
}

qe::Task TurnGreenAfter(qe::Image* image, float seconds) {
  co_await qe::Wait(seconds);
  image->color = Color(0, 1, 0);
}

const ChangeCase kChanges[] = {
    // 0.1 s at 60 frames a second: six frames of movement.
    {"tween",
     [](StillScreen& t) {
       t.engine.tweens().anchorMove(t.tile, {100, 0}, 0.1f);
     },
     6},
    {"fade_tween", [](StillScreen& t) { t.engine.tweens().fade(t.image, 0.5f, 0.1f); }, 6},
    {"task", [](StillScreen& t) { t.owner->startTask(TurnGreenAfter(t.image, 0.25f)); }, 1},
    {"timer_changes_text",
     [](StillScreen& t) { t.engine.timers().addTimer(t.owner, 0.25f, 1, [&t] { t.label->text = "11"; }); }, 1},
    {"text", [](StillScreen& t) { t.label->text = "13"; }, 1},
    {"press",
     [](StillScreen& t) {
       t.engine.events().queuePointerDown({360, 640});
     },
     1},
    {"screen_size", [](StillScreen& t) { t.engine.screen().setSize(540, 960); }, 1},
    {"window_lost_the_picture", [](StillScreen& t) { t.renderer.invalidate(); }, 1},
    {"object_hidden", [](StillScreen& t) { t.tile->setActive(false); }, 1},
    // Work that changes nothing on screen presents nothing.
    {"timer_without_visible_effect", [](StillScreen& t) { t.engine.timers().addTimer(t.owner, 0.25f, 3, [] {}); }, 0},
    {"tween_of_a_hidden_object",
     [](StillScreen& t) {
       t.tile->setActive(false);
       t.renderer.render(t.engine);  // the hiding itself is one present
       t.engine.tweens().anchorMove(t.tile, {100, 0}, 0.1f);
     },
     1},
    {"press_on_nothing",
     [](StillScreen& t) {
       t.engine.events().queuePointerDown({5, 5});
     },
     0},
    {"same_text_again", [](StillScreen& t) { t.label->text = "12"; }, 0},
};

INSTANTIATE_TEST_SUITE_P(Changes, IdleChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleTest, AStillFrameIsNeitherWalkedNorPainted) {
  frames(1);
  EXPECT_EQ(walks(), 1);
  frames(120);
  EXPECT_EQ(walks(), 1) << "still frames walked the tree to find nothing";
  EXPECT_EQ(presents(), 1u);
  // Work that touches nothing drawn leaves it so.
  engine.timers().addTimer(owner, 0.25f, 3, [] {});
  frames(60);
  EXPECT_EQ(walks(), 1);
}

// Every kind of change the engine must see by itself, made the way game code makes it (a
// setter, or a public field written directly): the next frame is walked and painted, and the
// frames after it are still again.
struct MarkCase {
  const char* name;
  std::function<void(StillScreen&)> change;
};

void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class IdleMarkTest : public ::testing::TestWithParam<MarkCase>, public StillScreen {};

TEST_P(IdleMarkTest, AChangeMarksItsFrameWhichIsPaintedAndTheNextAreStill) {
  frames(30);
  ASSERT_EQ(presents(), 1u);
  const int64_t walked = walks();
  GetParam().change(*this);
  frames(1);
  EXPECT_EQ(presents(), 2u) << "the change was not painted";
  EXPECT_EQ(walks(), walked + 1);
  frames(30);
  EXPECT_EQ(walks(), walked + 1) << "the change kept marking frames";
  EXPECT_EQ(presents(), 2u);
}

const MarkCase kMarks[] = {
    {"text", [](StillScreen& t) { t.label->text = "13"; }},
    {"text_size", [](StillScreen& t) { t.label->fontSize = 40; }},
    {"colour", [](StillScreen& t) { t.image->color = Color(0, 0, 1); }},
    {"alpha_alone", [](StillScreen& t) { t.image->color.a = 0.5f; }},
    {"picture_fill",
     [](StillScreen& t) {
       t.image->type = qe::Image::Type::Filled;
       t.image->fillAmount = 0.5f;
     }},
    {"deactivated", [](StillScreen& t) { t.badge->setActive(false); }},
    {"component_disabled", [](StillScreen& t) { t.badgeImage->setEnabled(false); }},
    {"component_added", [](StillScreen& t) { t.badge->addComponent<qe::Text>()->text = "!"; }},
    {"destroyed", [](StillScreen& t) { t.engine.destroy(t.badge); }},
    {"moved",
     [](StillScreen& t) {
       t.tile->setLocalPosition({10, 0, 0});
     }},
    {"anchored",
     [](StillScreen& t) {
       t.tile->setAnchoredPosition({0, 20});
     }},
    {"rotated", [](StillScreen& t) { t.tile->setLocalRotation(15); }},
    {"scaled",
     [](StillScreen& t) {
       t.tile->setLocalScale({1.5f, 1.5f, 1});
     }},
    {"resized_through_its_layout",
     [](StillScreen& t) {
       t.tile->layout().sizeDelta = {150, 150};
     }},
    {"reordered", [](StillScreen& t) { t.badge->setAsFirstSibling(); }},
    {"reparented", [](StillScreen& t) { t.badge->setParent(t.tile); }},
    {"one_tween_step", [](StillScreen& t) { t.engine.tweens().fade(t.image, 0.5f, 1.f / 60); }},
};

INSTANTIATE_TEST_SUITE_P(Marks, IdleMarkTest, ::testing::ValuesIn(kMarks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleTest, SettingWhatIsAlreadyThereMarksNothing) {
  frames(30);
  const int64_t walked = walks();
  tile->setLocalPosition(tile->localPosition());
  tile->setLocalScale(tile->localScale());
  tile->setLocalRotation(tile->localRotation());
  tile->setActive(true);
  image->setEnabled(true);
  image->color = image->color;
  label->text = "12";
  frames(30);
  EXPECT_EQ(walks(), walked);
}

TEST_F(IdleTest, TheListOnScreenIsTheLastOnePresented) {
  frames(1);
  label->text = "99";
  frames(1);
  ASSERT_EQ(renderer.presented().texts.size(), 1u);
  EXPECT_EQ(renderer.presented().texts[0].text, "99");
  frames(10);  // frames not presented leave it as it is
  EXPECT_EQ(renderer.presented().texts[0].text, "99");
  EXPECT_EQ(renderer.presentedFrames, (std::vector<int64_t>{1, 2}));
}

}  // namespace
