/*
 * Runs tweens on a real engine and checks the values they write, the frame they end in and how
 * often their callbacks fire. A tween is made through the manager, advances with the engine's
 * steps and leaves the manager when it ends, is killed or loses its target or owner. Handles
 * outlive their tweens and then report them as inactive. Most tests step to just before the
 * expected end, check that it is not reached, and then take the last frame. The later ones change
 * the manager from inside callbacks, where order within a tick matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/ui/graphic.h"
#include "support/fixed_step_engine.h"

namespace {

using qe::Color;
using qe::Ease;
using qe::GameObject;
using qe::TweenHandle;
using qe::Vec2;
using qe::Vec3;

// An empty component that serves just as something for a tween to be tied to.
class Owner : public qe::Component {};

// A real engine in fixed-step mode: 60 frames make one second of game time.
class TweenTest : public FixedStepEngineTest {
 protected:
  TweenTest() : FixedStepEngineTest("anim") {}

  qe::TweenManager& tweens = engine.tweens();
  GameObject* obj = engine.createObject("target");
};

TEST_F(TweenTest, ScaleEndsExactlyOnTargetAfterItsDurationAndCallsBackOnce) {
  obj->setLocalScale({0.4f, 0.4f, 0.4f});
  const Vec3 end{0.05f, 0.3f, 1.9f};  // 0.4f + (0.05f - 0.4f) * 1 misses 0.05f by one bit
  int calls = 0;
  tweens.scale(obj, end, 0.5f).ease(Ease::OutQuad).onComplete([&] { ++calls; });

  // Half the time: OutQuad has moved the value, but it must still lie strictly between start and
  // end.
  steps(15);
  EXPECT_LT(obj->localScale().x, 0.4f);
  EXPECT_GT(obj->localScale().x, 0.05f);
  steps(14);
  // After 29 of the 30 frames the end must not have been reached yet.
  EXPECT_NE(obj->localScale(), end);
  EXPECT_EQ(calls, 0);
  steps(1);  // frame 30: 0.5 s
  EXPECT_EQ(obj->localScale(), end);
  EXPECT_EQ(calls, 1);
  steps(30);
  EXPECT_EQ(calls, 1);
  // A finished tween is taken out of the manager and does not linger there.
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, BackOutOvershootsInTheMiddleAndSettlesOnTheEnd) {
  float value = 0, peak = 0;
  tweens
      .value(
          obj, [&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f)
      .ease(Ease::OutBack);
  // Stepped frame by frame for the whole second, since the overshoot lies between the ends and
  // would be missed by looking at the last value alone.
  for (int i = 0; i < 60; ++i) {
    engine.step(0);
    peak = std::max(peak, value);
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_EQ(value, 1.f);
}

TEST_F(TweenTest, EveryKindOfTargetReachesItsExactEnd) {
  GameObject* parent = engine.createObject("parent");
  // The offset parent keeps local and world positions apart: the child at local 0.3 stands at
  // world 10.3.
  parent->setLocalPosition({10, 20, 0});
  GameObject* child = engine.createObject("child", parent);
  // The anchored position needs a rectangle on the object.
  child->makeRect();
  auto* image = child->addComponent<qe::Image>();
  image->color = {0.1f, 0.2f, 0.3f, 0.4f};
  float number = 0.1f;
  Color custom{0, 0, 0, 0};

  struct Case {
    std::string name;
    std::function<void()> start;
    std::function<bool()> reached;
  };
  // The cases run one after another on the same child, each starting from where the last one left
  // it. The world position is compared with a tolerance because it is the sum of the parent's and
  // the child's position, which rounds; the other values must match exactly.
  const std::vector<Case> cases = {
      {"local position",
       [&] {
         tweens.localMove(child, {0.3f, 0.7f, 0.9f}, 0.25f);
       },
       [&] {
         return child->localPosition() == Vec3{0.3f, 0.7f, 0.9f};
       }},
      {"world position",
       [&] {
         tweens.move(child, {1.3f, 2.7f, 0}, 0.25f);
       },
       [&] { return std::abs(child->position().x - 1.3f) < 1e-5f && std::abs(child->position().y - 2.7f) < 1e-5f; }},
      {"anchored position",
       [&] {
         tweens.anchorMove(child, {-3.3f, 4.1f}, 0.25f);
       },
       [&] {
         return child->anchoredPosition() == Vec2{-3.3f, 4.1f};
       }},
      {"rotation", [&] { tweens.rotate(child, 33.3f, 0.25f); }, [&] { return child->localRotation() == 33.3f; }},
      {"graphic colour",
       [&] {
         tweens.color(image, {0.9f, 0.7f, 0.3f, 0.6f}, 0.25f).ease(Ease::InOutSine);
       },
       [&] {
         return image->color == Color{0.9f, 0.7f, 0.3f, 0.6f};
       }},
      {"graphic alpha", [&] { tweens.fade(image, 0.05f, 0.25f); }, [&] { return image->color.a == 0.05f; }},
      {"float",
       [&] {
         tweens.value(
             child, [&] { return number; }, [&](float v) { number = v; }, 0.7f, 0.25f);
       },
       [&] { return number == 0.7f; }},
      {"colour by getter",
       [&] {
         tweens
             .color(
                 child, [&] { return custom; }, [&](Color c) { custom = c; }, {0.3f, 0.6f, 0.9f, 0.7f}, 0.25f)
             .ease(Ease::InExpo);
       },
       [&] {
         return custom == Color{0.3f, 0.6f, 0.9f, 0.7f};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start();
    // 0.25 s is 15 frames, so the end must be missed after 14 and met after one more.
    steps(14);
    EXPECT_FALSE(c.reached());
    steps(1);
    EXPECT_TRUE(c.reached());
  }
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  obj->setLocalPosition({0, 0, 0});
  tweens.localMove(obj, {10, 0, 0}, 0.5f).delay(0.5f);
  // One frame short of the delay's 30, so nothing may have moved.
  steps(29);
  EXPECT_EQ(obj->localPosition().x, 0.f);
  obj->setLocalPosition({5, 0, 0});  // moved by someone else during the delay
  steps(16);                         // half way through the movement
  // Frame 45 is 15 of 30 frames into the movement from 5 to 10, which gives 7.5. A start read when
  // the tween was made would give about 5. The tolerance allows for a frame more or less, about
  // 0.17.
  EXPECT_NEAR(obj->localPosition().x, 7.5f, 0.2f);
  steps(15);
  EXPECT_EQ(obj->localPosition().x, 10.f);
}

TEST_F(TweenTest, RealtimeTweenRunsWhileTheTimeScaleIsZero) {
  GameObject* other = engine.createObject("other");
  int scaledDone = 0, realDone = 0;
  tweens.scale(obj, {2, 2, 2}, 0.25f).onComplete([&] { ++scaledDone; });
  tweens.scale(other, {2, 2, 2}, 0.25f).realtime().onComplete([&] { ++realDone; });
  engine.time().setTimeScale(0);
  steps(30);
  EXPECT_EQ(obj->localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(scaledDone, 0);
  EXPECT_EQ(other->localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(realDone, 1);

  engine.time().setTimeScale(1);
  // The scaled tween made no progress while time stood still, so it needs its full 15 frames now.
  steps(15);
  EXPECT_EQ(obj->localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(scaledDone, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstTick) {
  int calls = 0;
  TweenHandle h = tweens.scale(obj, {3, 3, 3}, 0).onComplete([&] { ++calls; });
  // Even with no duration a tween does nothing at creation; the value and the callback wait for
  // the first tick.
  EXPECT_TRUE(h.isActive());
  EXPECT_EQ(obj->localScale(), Vec3(1, 1, 1));
  steps(1);
  EXPECT_EQ(obj->localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(h.isActive());
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  GameObject* other = engine.createObject("other");
  int stoppedCalls = 0, completedCalls = 0;
  TweenHandle stopped = tweens.localMove(obj, {10, 0, 0}, 1).onComplete([&] { ++stoppedCalls; });
  TweenHandle completed = tweens.localMove(other, {10, 0, 0}, 1).onComplete([&] { ++completedCalls; });
  steps(30);
  const float halfway = obj->localPosition().x;

  stopped.kill();
  // Completing takes effect within the call: the end value is set and the callback has run before
  // the next line.
  completed.kill(true);
  EXPECT_EQ(other->localPosition().x, 10.f);
  EXPECT_EQ(completedCalls, 1);
  EXPECT_FALSE(stopped.isActive());
  EXPECT_FALSE(completed.isActive());

  steps(60);
  EXPECT_EQ(obj->localPosition().x, halfway);
  EXPECT_EQ(stoppedCalls, 0);
  // Handles of ended tweens are harmless.
  completed.kill(true);
  stopped.kill(true);
  EXPECT_EQ(completedCalls, 1);
  EXPECT_EQ(stoppedCalls, 0);
  EXPECT_EQ(stopped.get(), nullptr);
}

TEST_F(TweenTest, KillAllByTargetAndByOwner) {
  GameObject* other = engine.createObject("other");
  auto* owner = other->addComponent<Owner>();
  int calls = 0;
  tweens.scale(obj, {2, 2, 2}, 1).onComplete([&] { ++calls; });
  tweens.localMove(obj, {2, 2, 2}, 1).onComplete([&] { ++calls; });
  TweenHandle owned = tweens.scale(other, {2, 2, 2}, 1).owner(owner).onComplete([&] { ++calls; });
  TweenHandle unrelated = tweens.localMove(other, {5, 0, 0}, 1);

  // The result is the number of tweens ended. With completion asked for, both jump to their ends
  // and call back.
  EXPECT_EQ(tweens.killAll(obj, true), 2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(obj->localScale(), Vec3(2, 2, 2));
  // Ends the tween tied to this owner, without its callback, and leaves the other tween on the
  // same object running.
  EXPECT_EQ(tweens.killByOwner(owner), 1);
  EXPECT_FALSE(owned.isActive());
  EXPECT_TRUE(unrelated.isActive());
  // Both tweens of this target are already gone, so nothing is left to count.
  EXPECT_EQ(tweens.killAll(obj), 0);
  steps(60);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(other->localPosition().x, 5.f);
}

TEST_F(TweenTest, TweenIsDroppedSilentlyWhenItsTargetIsDeactivated) {
  int calls = 0;
  TweenHandle h = tweens.scale(obj, {2, 2, 2}, 0.5f).onComplete([&] { ++calls; });
  steps(10);
  const Vec3 frozen = obj->localScale();
  obj->setActive(false);
  // The loss is noticed in the next tick, which must not write the scale once more; the frozen
  // value below proves it.
  steps(1);
  EXPECT_FALSE(h.isActive());
  obj->setActive(true);  // coming back does not revive it
  steps(60);
  EXPECT_EQ(obj->localScale(), frozen);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, TweenIsDroppedSilentlyWhenItsTargetOrAParentIsDestroyed) {
  GameObject* parent = engine.createObject("parent");
  GameObject* child = engine.createObject("child", parent);
  int calls = 0;
  TweenHandle a = tweens.scale(obj, {2, 2, 2}, 0.5f).onComplete([&] { ++calls; });
  TweenHandle b = tweens.rotate(child, 90, 0.5f).onComplete([&] { ++calls; });
  TweenHandle c = tweens.color(child->addComponent<qe::Image>(), Color::black(), 0.5f).onComplete([&] { ++calls; });
  steps(5);
  engine.destroy(obj);
  // The two tweens on the child have to end as well, because the child goes with its parent.
  engine.destroy(parent);
  steps(60);  // under ASan: no touch of the freed objects
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(a.isActive());
  EXPECT_FALSE(b.isActive());
  EXPECT_FALSE(c.isActive());
}

TEST_F(TweenTest, TweenIsDroppedWhenItsOwnerComponentOrItsObjectGoes) {
  GameObject* ownerObj = engine.createObject("owner");
  auto* owner = ownerObj->addComponent<Owner>();
  GameObject* other = engine.createObject("other");
  auto* otherOwner = other->addComponent<Owner>();
  int calls = 0;
  // Both tweens act on an object that stays alive and active, so their end can come from the owner
  // alone.
  TweenHandle byComponent = tweens.scale(obj, {2, 2, 2}, 0.5f).owner(owner).onComplete([&] { ++calls; });
  TweenHandle byObject = tweens.localMove(obj, {2, 2, 2}, 0.5f).owner(otherOwner).onComplete([&] { ++calls; });
  steps(5);
  // One owner loses just its component while its object stays; the other keeps its component but
  // its object goes inactive.
  engine.destroy(owner);
  other->setActive(false);
  steps(1);
  EXPECT_FALSE(byComponent.isActive());
  EXPECT_FALSE(byObject.isActive());
  steps(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, CallbackThatDestroysItsTargetAndKillsAnotherTweenIsSafe) {
  GameObject* other = engine.createObject("other");
  int otherCalls = 0;
  // Declared ahead of the first tween because that one's callback refers to it, and filled in
  // before the first step.
  TweenHandle second;
  // Both tweens are due in the same frame, and the one made first is handled first. Its callback
  // therefore kills the second just before that would write its end value.
  tweens.scale(obj, {2, 2, 2}, 0.1f).onComplete([&] {
    engine.destroy(obj);
    second.kill();
    tweens.killAll(obj);
  });
  second = tweens.scale(other, {2, 2, 2}, 0.1f).onComplete([&] { ++otherCalls; });
  steps(20);
  EXPECT_EQ(otherCalls, 0);
  EXPECT_LT(other->localScale().x, 2.f);  // frozen where it was killed
}

TEST_F(TweenTest, TweensMadeDuringATickStartWithTheNextTick) {
  std::vector<std::string> log;
  tweens.scale(obj, {2, 2, 2}, 0).onComplete([&] {
    log.push_back("first");
    // A tween with no duration would end in this same tick if it were picked up at once, so
    // "second" would already be logged after one step.
    tweens.scale(obj, {3, 3, 3}, 0).onComplete([&] { log.push_back("second"); });
  });
  steps(1);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_EQ(obj->localScale(), Vec3(2, 2, 2));
  steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(obj->localScale(), Vec3(3, 3, 3));
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
  GameObject* yoyo = engine.createObject("yoyo");
  GameObject* endless = engine.createObject("endless");
  int restartCalls = 0;
  // Two loops of 0.25 s count as one tween of 30 frames, and the callback comes once, after the
  // last loop.
  tweens.localMove(obj, {1, 0, 0}, 0.25f).loops(2).onComplete([&] { ++restartCalls; });
  tweens.localMove(yoyo, {1, 0, 0}, 0.25f).loops(2, qe::LoopType::Yoyo);
  TweenHandle forever = tweens.localMove(endless, {1, 0, 0}, 0.25f).loops(-1);

  steps(20);  // in the second loop: a restart is back near the start, a yoyo on its way back
  // Frame 20 is 5 of 15 frames into the second loop: the restarted one is on its way from 0 again,
  // the yoyo on its way from 1 back to 0.
  EXPECT_LT(obj->localPosition().x, 0.5f);
  EXPECT_GT(yoyo->localPosition().x, 0.5f);
  steps(10);
  EXPECT_EQ(obj->localPosition().x, 1.f);
  EXPECT_EQ(restartCalls, 1);
  EXPECT_EQ(yoyo->localPosition().x, 0.f);  // an even count of yoyo loops ends at the start

  steps(600);
  EXPECT_TRUE(forever.isActive());
  // A tween that loops without end can still be completed by hand, and then takes the end value of
  // a loop.
  forever.kill(true);
  EXPECT_EQ(endless->localPosition().x, 1.f);
}

TEST_F(TweenTest, ShakeSwingsAndReturnsExactlyToTheStartRotation) {
  obj->setLocalRotation(12.5f);
  float widest = 0;
  // The swing is measured from the start angle of 12.5, and 60 is the most it may reach to either
  // side.
  tweens.shakeRotation(obj, 1.f, 60, 5, 45);
  // Stops one frame short of the second, so that the exact return to the start is checked on the
  // last frame alone.
  for (int i = 0; i < 59; ++i) {
    engine.step(0);
    widest = std::max(widest, std::abs(obj->localRotation() - 12.5f));
  }
  EXPECT_GT(widest, 20.f);
  EXPECT_LE(widest, 60.f);
  engine.step(0);
  EXPECT_EQ(obj->localRotation(), 12.5f);
}

TEST_F(TweenTest, ShakeFollowsTheEngineSeed) {
  auto record = [&] {
    // Seeding and resetting the angle come before the shake is made, so both recordings draw the
    // same random numbers from the same start.
    engine.random().seed(42);
    obj->setLocalRotation(0);
    tweens.shakeRotation(obj, 0.5f, 30, 10, 90);
    std::vector<float> path;
    // These 30 frames are the whole 0.5 s, so the first shake is over before the second recording
    // begins.
    for (int i = 0; i < 30; ++i) {
      engine.step(0);
      path.push_back(obj->localRotation());
    }
    return path;
  };
  const std::vector<float> first = record();
  EXPECT_EQ(record(), first);
}

TEST_F(TweenTest, NullTargetGivesAnInertTween) {
  int calls = 0;
  // A tween is still returned for a null target, so the chained calls work as usual, but it is
  // never active and its callback does not run, not even when killed with completion.
  TweenHandle h = tweens.scale(nullptr, {2, 2, 2}, 0).ease(Ease::OutBack).onComplete([&] { ++calls; });
  EXPECT_FALSE(h.isActive());
  h.kill(true);
  steps(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ClearFromInsideACallbackDropsEverything) {
  GameObject* other = engine.createObject("other");
  int calls = 0;
  // Both tweens are due in the first tick. Clearing from the first one's callback must keep the
  // second from being handled later in that tick.
  tweens.scale(obj, {2, 2, 2}, 0).onComplete([&] { tweens.clear(); });
  tweens.scale(other, {2, 2, 2}, 0).onComplete([&] { ++calls; });
  steps(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tweens.count(), 0u);
}

}  // namespace
