/*
 * Builds timelines of tweens, intervals and callbacks on a real engine in fixed steps and checks
 * in which frame each part fires. The callbacks write a name and a frame number to a shared log,
 * so one comparison covers both order and timing. At 60 frames a second, 0.25 s is 15 frames. The
 * later tests deal with the ways a sequence ends early: by a kill, or because an object it still
 * needs is destroyed or inactive. The last one covers the tweens a sequence refuses to take.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/sequence.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "support/fixed_step_engine.h"

namespace {

using qe::GameObject;
using qe::TweenHandle;
using qe::Vec3;
using Log = std::vector<std::string>;

class SequenceTest : public FixedStepEngineTest {
 protected:
  SequenceTest() : FixedStepEngineTest("anim") {}
  // Logs "name@frame" when called.
  std::function<void()> note(std::string name) {
    // The frame counter still holds the finished frames while a step runs, so one is added to name
    // the running frame. A callback fired between steps, as by a kill after ten frames, is
    // therefore logged as frame 11.
    return [this, name] { log.push_back(name + "@" + std::to_string(frame + 1)); };
  }

  qe::TweenManager& tweens = engine.tweens();
  GameObject* a = engine.createObject("a");
  GameObject* b = engine.createObject("b");
  Log log;
};

TEST_F(SequenceTest, AppendedStepsRunInOrderAndEachStartsFromWhereThePreviousLeft) {
  float value = 0;
  auto get = [&] { return value; };
  auto set = [&](float v) { value = v; };
  // The parts end at 0.5 s, 0.75 s and 1.25 s, which are frames 30, 45 and 75.
  tweens.sequence()
      .append(tweens.value(a, get, set, 1, 0.5f).onComplete(note("up")))
      .appendInterval(0.25f)
      .appendCallback(note("gap"))
      .append(tweens.value(a, get, set, 3, 0.5f).onComplete(note("further")))
      .onComplete(note("sequence"));

  steps(30);
  EXPECT_EQ(value, 1.f);
  steps(15);  // the interval holds the value, then the second tween starts from 1
  EXPECT_EQ(value, 1.f);
  // Frame 46 is the first of the second tween. Had its start value been read when the sequence was
  // built, the value would fall back towards 0 here.
  steps(1);
  EXPECT_GT(value, 1.f);
  EXPECT_LT(value, 1.2f);
  steps(60);
  EXPECT_EQ(value, 3.f);
  EXPECT_EQ(log, (Log{"up@30", "gap@45", "further@75", "sequence@75"}));
}

TEST_F(SequenceTest, JoinRunsAlongsideTheLastAppendedAndTheNextAppendWaitsForTheLongest) {
  // The joined scale starts together with the 0.5 s move and ends in frame 15, but the next append
  // waits for the longer one, until frame 30. The inserted callback counts from the start of the
  // sequence: 0.1 s is frame 6.
  tweens.sequence()
      .append(tweens.localMove(a, {1, 0, 0}, 0.5f).onComplete(note("long")))
      .join(tweens.scale(b, {2, 2, 2}, 0.25f).onComplete(note("joined")))
      .append(tweens.localMove(b, {5, 0, 0}, 0.25f).onComplete(note("after")))
      .insertCallback(0.1f, note("inserted"))
      .onComplete(note("sequence"));
  steps(1);
  EXPECT_GT(a->localPosition().x, 0.f);
  EXPECT_GT(b->localScale().x, 1.f);
  steps(29);
  // In frame 30 the long move has just ended and the appended one has not moved yet; it does so in
  // frame 31.
  EXPECT_EQ(b->localPosition().x, 0.f);
  steps(1);
  EXPECT_GT(b->localPosition().x, 0.f);
  steps(20);
  EXPECT_EQ(log, (Log{"inserted@6", "joined@15", "long@30", "after@45", "sequence@45"}));
}

TEST_F(SequenceTest, KillStopsTheSequenceOrPlaysTheRestInOrder) {
  auto build = [&](GameObject* o, const std::string& tag) {
    return TweenHandle(tweens.sequence()
                           .append(tweens.localMove(o, {1, 0, 0}, 0.5f).onComplete(note(tag + " move")))
                           .appendCallback(note(tag + " call"))
                           .append(tweens.scale(o, {3, 3, 3}, 0.5f).onComplete(note(tag + " scale")))
                           .onComplete(note(tag + " done")));
  };
  TweenHandle stopped = build(a, "a");
  TweenHandle completed = build(b, "b");
  steps(10);
  stopped.kill();
  // Killing with completion plays the remaining steps and callbacks inside this very call, so the
  // end values can be checked without another frame.
  completed.kill(true);
  EXPECT_EQ(b->localPosition().x, 1.f);
  EXPECT_EQ(b->localScale(), Vec3(3, 3, 3));
  const float aX = a->localPosition().x;
  steps(90);
  EXPECT_EQ(a->localPosition().x, aX);
  EXPECT_EQ(a->localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(log, (Log{"b move@11", "b call@11", "b scale@11", "b done@11"}));
  EXPECT_FALSE(stopped.isActive());
  EXPECT_FALSE(completed.isActive());
}

TEST_F(SequenceTest, RealtimeSequenceRunsWithTheTimeScaleAtZero) {
  // Here the setting is on the sequence itself, so its clock ignores the time scale.
  tweens.sequence().append(tweens.scale(a, {2, 2, 2}, 0.25f)).realtime().onComplete(note("real"));
  // The tween's own setting does not matter inside a sequence: the sequence's clock does.
  tweens.sequence().append(tweens.scale(b, {2, 2, 2}, 0.25f).realtime()).onComplete(note("scaled"));
  engine.time().setTimeScale(0);
  steps(20);
  EXPECT_EQ(a->localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(b->localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(log, Log{"real@15"});
}

TEST_F(SequenceTest, OneLongFramePlaysEverythingDueInOrder) {
  engine.time().setFixedStep(0.3f);
  // With steps of 0.3 s, the first frame passes both short moves and the interval, which ends at
  // 0.2 s, and stops half way through the third move. That one ends at 0.4 s, in the second frame.
  tweens.sequence()
      .append(tweens.localMove(a, {1, 0, 0}, 0.05f).onComplete(note("first")))
      .appendCallback(note("call"))
      .append(tweens.localMove(a, {2, 0, 0}, 0.05f).onComplete(note("second")))
      .appendInterval(0.1f)
      .append(tweens.localMove(a, {3, 0, 0}, 0.2f).onComplete(note("third")))
      .onComplete(note("done"));
  steps(1);
  EXPECT_EQ(log, (Log{"first@1", "call@1", "second@1"}));
  EXPECT_GT(a->localPosition().x, 2.f);
  steps(1);
  EXPECT_EQ(a->localPosition().x, 3.f);
  EXPECT_EQ(log.back(), "done@2");
}

TEST_F(SequenceTest, SequenceIsDroppedWhenATargetPlayingOrStillToPlayIsDestroyed) {
  for (bool whilePlaying : {true, false}) {
    SCOPED_TRACE(whilePlaying);
    log.clear();
    GameObject* first = engine.createObject("first");
    GameObject* second = engine.createObject("second");
    // The step is made ahead of the sequence so that a handle to it can be kept and checked
    // afterwards.
    qe::Tween& step = tweens.scale(second, {2, 2, 2}, 0.5f).onComplete(note("second"));
    TweenHandle nested = step;
    TweenHandle seq = tweens.sequence()
                          .append(tweens.localMove(first, {1, 0, 0}, 0.25f).onComplete(note("first")))
                          .append(step)
                          .onComplete(note("sequence"));
    // The first move takes 15 frames: after 20 the second object's step is playing, after 5 it is
    // still to come.
    steps(whilePlaying ? 20 : 5);
    engine.destroy(second);
    steps(60);
    // In the first run "first" was logged before the object went. In the second the sequence is
    // dropped while the first move is under way, so not even that is logged.
    EXPECT_EQ(log.size(), whilePlaying ? 1u : 0u);
    EXPECT_FALSE(seq.isActive());
    EXPECT_EQ(nested.get(), nullptr);  // went with its sequence
  }
}

TEST_F(SequenceTest, ACallbackMayActivateTheTargetOfALaterStep) {
  // An inactive target does no harm while the sequence is built; it has to be active when its step
  // begins.
  b->setActive(false);
  tweens.sequence()
      .append(tweens.localMove(a, {1, 0, 0}, 0.1f))
      .appendCallback([&] { b->setActive(true); })
      .append(tweens.scale(b, {2, 2, 2}, 0.1f))
      .onComplete(note("done"));
  steps(15);
  EXPECT_EQ(b->localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(log, Log{"done@12"});

  // Still inactive when the timeline reaches it: the sequence is dropped.
  b->setActive(false);
  tweens.sequence()
      .append(tweens.localMove(a, {2, 0, 0}, 0.1f))
      .append(tweens.scale(b, {3, 3, 3}, 0.1f))
      .onComplete(note("never"));
  steps(30);
  EXPECT_EQ(a->localPosition().x, 2.f);
  EXPECT_EQ(b->localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(log, Log{"done@12"});
}

TEST_F(SequenceTest, FinishedStepsDoNotBindTheSequence) {
  // The first object goes inactive once its own step is over, which must not drop the sequence as
  // a deactivated target otherwise would.
  tweens.sequence()
      .append(tweens.localMove(a, {1, 0, 0}, 0.1f).onComplete([&] { a->setActive(false); }))
      .append(tweens.scale(b, {2, 2, 2}, 0.1f))
      .onComplete(note("done"));
  steps(20);
  EXPECT_EQ(b->localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(log, Log{"done@12"});
}

TEST_F(SequenceTest, TakesNothingOnceStartedNorTweensAlreadyRunningNorItself) {
  TweenHandle running = tweens.scale(b, {2, 2, 2}, 1);
  steps(1);
  qe::Sequence& seq = tweens.sequence();
  // Both appends are refused, one because the tween has already run for a frame and the other
  // because it is the sequence itself, so the callback is all that is left.
  seq.append(*running.get()).append(seq).appendCallback(note("done"));
  steps(1);
  EXPECT_EQ(log, Log{"done@2"});  // an empty timeline ends at once
  EXPECT_TRUE(running.isActive());

  qe::Sequence& outer = tweens.sequence();
  qe::Sequence& inner = tweens.sequence();
  inner.append(tweens.localMove(a, {1, 0, 0}, 0.1f));
  outer.append(inner);
  inner.append(outer);  // would own itself: refused
  outer.onComplete(note("outer"));
  steps(1);
  qe::Tween& late = tweens.scale(a, {3, 3, 3}, 0.1f);
  outer.append(late);  // already started: refused, the tween runs on its own
  steps(10);
  // The inner move of 0.1 s plays in frames 3 to 8. Its end is the outer end, as the late tween
  // added nothing.
  EXPECT_EQ(log.back(), "outer@8");
  EXPECT_EQ(a->localScale(), Vec3(3, 3, 3));
}

}  // namespace
