// The stage timer's face: the seconds left beside the bar, and the bar's colour at each star
// threshold as the time runs down and as a clear brings it back.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/graphic.h"
#include "play/timer_handler.h"
#include "play/timer_readout.h"
#include "play_test_support.h"

namespace {

class TimerReadoutTest : public PlayEngineTest {
 protected:
  // "StageTimer" as the play scene lays it out: three minutes, stars at 45, 90 and 135 s left.
  TimerHandler* MakeTimer() {
    qe::GameObject* root = engine.createObject("StageTimer");
    root->setActive(false);
    bar = engine.createObject("TmFg", root)->addComponent<qe::Image>();
    qe::GameObject* row = engine.createObject("TmStars", root);
    for (const char* name : {"StarL", "StarM", "StarR"}) engine.createObject("StarFg", engine.createObject(name, row));
    text = engine.createObject("TmText", engine.createObject("TmTime", root))->addComponent<qe::Text>();
    TimerHandler* timer = root->addComponent<TimerHandler>();
    timer->starPosPercent = 25;
    root->addComponent<TimerReadout>();
    root->setActive(true);
    Steps(1);
    return timer;
  }
  // The time left set as the countdown would leave it, and one frame for the face.
  void Show(TimerHandler* a_oTimer, float a_fSeconds) {
    a_oTimer->currentTimer = a_fSeconds;
    a_oTimer->CheckStarState(a_oTimer->starPosTime);
    Steps(1);
  }

  qe::Image* bar = nullptr;
  qe::Text* text = nullptr;
};

TEST_F(TimerReadoutTest, TheBarTakesTheColourOfTheStarsLeftAtEachThreshold) {
  TimerHandler* timer = MakeTimer();
  struct Case {
    float left;
    int stars;
    const char* shown;
  };
  // Down through each threshold (a star holds while the time is at it), to the end and past it.
  const Case cases[] = {
      {180, 3, "3:00"},   {135.0f, 3, "2:15"}, {134.9f, 2, "2:15"}, {90.0f, 2, "1:30"},  {89.95f, 1, "1:30"},
      {45.0f, 1, "0:45"}, {44.99f, 0, "0:45"}, {0.2f, 0, "0:01"},   {-0.05f, 0, "0:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " s left");
    Show(timer, c.left);
    ASSERT_EQ(timer->GetActiveStarCnt(), c.stars);
    EXPECT_EQ(bar->color, TimerReadout::BarColourFor(c.stars));
    EXPECT_EQ(text->text, c.shown);
  }
  // A clear's bonus lights a star again, and the bar follows it back.
  timer->AddTimer(30);
  Steps(1);
  EXPECT_EQ(timer->GetActiveStarCnt(), 1);
  EXPECT_EQ(bar->color, TimerReadout::BarColourFor(1));
  EXPECT_EQ(text->text, "0:54");
  // Each count of stars has a colour of its own.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(TimerReadout::BarColourFor(a), TimerReadout::BarColourFor(b));
}

TEST_F(TimerReadoutTest, SecondsAreShownRoundedUpAsMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* shown;
  };
  const Case cases[] = {{0, "0:00"},  {-3, "0:00"},   {0.01f, "0:01"}, {59.5f, "1:00"},
                        {61, "1:01"}, {600, "10:00"}, {1e9f, "99:59"}};
  for (const Case& c : cases) {
    char shown[16];
    TimerReadout::FormatSeconds(c.seconds, shown);
    EXPECT_STREQ(shown, c.shown) << c.seconds;
  }
}

}  // namespace
