// The stage timer on a real headless engine: the thresholds it computes, the countdown as a
// stepwise task on game time, the bonuses, the pause and restart resets, and the star sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "board/g_action.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/sound/sound_components.h"
#include "platform/audio/audio.h"
#include "platform/audio/silent_backend.h"
#include "platform/res/resources.h"
#include "platform/ui/graphic.h"
#include "play/timer_handler.h"
#include "play_test_support.h"

namespace {

// Remembers the name of every clip the device is told to start.
class StartsProbe : public qe::SilentBackend {
 public:
  explicit StartsProbe(std::shared_ptr<std::vector<std::string>> started) : started_(std::move(started)) {}
  bool start(int voice, const qe::AudioClipPtr& clip, float volume, bool loop) override {
    if (clip) started_->push_back(clip->path.empty() ? clip->name : clip->path);
    return SilentBackend::start(voice, clip, volume, loop);
  }

 private:
  std::shared_ptr<std::vector<std::string>> started_;
};

// A short silent 8 kHz 8-bit mono WAV.
void WriteWav(const std::filesystem::path& a_oFile) {
  constexpr uint32_t kBytes = 800;  // 0.1 s
  std::string b;
  auto put = [&b](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b += "RIFF";
  put(36 + kBytes, 4);
  b += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(8000, 4);
  put(8000, 4);
  put(1, 2);
  put(8, 2);
  b += "data";
  put(kBytes, 4);
  b.append(kBytes, '\x80');
  std::filesystem::create_directories(a_oFile.parent_path());
  std::ofstream(a_oFile, std::ios::binary) << b;
}

class TimerHandlerTest : public PlayEngineTest {
 protected:
  TimerHandlerTest() {
    RegisterSoundComponents();
    engine.audio().setBackend(std::make_unique<StartsProbe>(started));
    const std::filesystem::path assets = dir.path() / "assets";
    WriteWav(assets / (std::string(TimerHandler::kStarSndPath) + ".wav"));
    engine.resources().addRoot(assets.string());
    CSndManager::Create();
  }

  // "StageTimer" as the play scene has it: the bar "TmFg" and the stars with their "StarFg",
  // all lit; the scene's values are set before the object wakes.
  TimerHandler* MakeTimer(float a_fMinute, float a_fStarPos, float a_fAdd = 3, float a_fSpeed = 10) {
    qe::GameObject* root = engine.createObject("StageTimer");
    root->setActive(false);
    fill = engine.createObject("TmFg", root)->addComponent<qe::Image>();
    qe::GameObject* row = engine.createObject("TmStars", root);
    for (const char* name : {"StarL", "StarM", "StarR"}) engine.createObject("StarFg", engine.createObject(name, row));
    TimerHandler* timer = root->addComponent<TimerHandler>();
    timer->timerMinute = a_fMinute;
    timer->starPosPercent = a_fStarPos;
    timer->addTimerPercent = a_fAdd;
    timer->timerSpeed = a_fSpeed;
    root->setActive(true);
    return timer;
  }
  int PickCoinPlays() const {
    int n = 0;
    for (const std::string& s : *started) n += s.find("Pick Coin") != std::string::npos;
    return n;
  }

  std::shared_ptr<std::vector<std::string>> started = std::make_shared<std::vector<std::string>>();
  qe::Image* fill = nullptr;
};

TEST_F(TimerHandlerTest, LengthAndThresholdsFollowTheScene) {
  struct Case {
    float minute, starPos;
    float max;
    std::array<float, 3> thresholds;
  };
  const Case cases[] = {
      {0, 25, 180, {45, 90, 135}},  // no length of its own: three minutes
      {2, 10, 120, {12, 60, 108}}, {1, 0, 60, {0, 30, 60}},
      {1, 50, 60, {30, 30, 30}},   {1, 80, 60, {30, 30, 30}},  // past the middle the outer stars meet the middle one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minute << " min, " << c.starPos << " %");
    TimerHandler* timer = MakeTimer(c.minute, c.starPos);
    EXPECT_FLOAT_EQ(timer->maxTimer, c.max);
    EXPECT_FLOAT_EQ(timer->currentTimer, c.max);
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(timer->starPosTime[i], c.thresholds[i]) << i;
    EXPECT_EQ(timer->GetActiveStarCnt(), 3);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  }
}

TEST_F(TimerHandlerTest, NothingCountsDownBeforeTheFirstClear) {
  TimerHandler* timer = MakeTimer(1, 25);
  StepSeconds(20);
  EXPECT_FLOAT_EQ(timer->currentTimer, 60);
  EXPECT_EQ(timer->GetActiveStarCnt(), 3);
  EXPECT_EQ(PickCoinPlays(), 0);
}

// One minute, stars at 15, 30 and 45 s left: they go out from the right as game time passes,
// the bar shows the time left, and going out makes no sound.
TEST_F(TimerHandlerTest, StarsGoOutFromTheRightAsTimeRunsDown) {
  TimerHandler* timer = MakeTimer(1, 25);
  timer->StartRunTimer();
  EXPECT_TRUE(GAction::IS_RUN_TIMER());
  struct Checkpoint {
    float at;  // seconds since the start
    int stars;
  };
  const Checkpoint checkpoints[] = {{14.5f, 3}, {15.5f, 2}, {29.5f, 2}, {30.5f, 1}, {44.5f, 1}, {45.5f, 0}};
  float elapsed = 0;
  for (const Checkpoint& c : checkpoints) {
    StepSeconds(c.at - elapsed);
    elapsed = c.at;
    SCOPED_TRACE(c.at);
    EXPECT_EQ(timer->GetActiveStarCnt(), c.stars);
    EXPECT_NEAR(timer->currentTimer, 60 - c.at, 0.1f + 1e-3f);  // within one tick
    EXPECT_NEAR(fill->fillAmount, timer->currentTimer / 60, 1e-5f);
  }
  EXPECT_EQ(PickCoinPlays(), 0);
}

// At zero the stage goes on with no star; a later clear adds time and relights what it reaches
// with one sound, but the countdown stays ended until a pause or restart and the next clear.
TEST_F(TimerHandlerTest, TimeRunsOutThenAClearRelightsWithoutRestarting) {
  TimerHandler* timer = MakeTimer(1, 25);
  timer->StartRunTimer();
  StepSeconds(61);
  EXPECT_LE(timer->currentTimer, 0);
  EXPECT_GT(timer->currentTimer, -0.1f - 1e-3f) << "the last tick goes at most one tick below 0";
  EXPECT_EQ(timer->GetActiveStarCnt(), 0);
  EXPECT_EQ(timer->taskCount(), 0u);
  EXPECT_TRUE(GAction::IS_RUN_TIMER()) << "later clears only add time";

  timer->AddTimer(60);  // to about 36 s: the left and middle stars come back
  EXPECT_EQ(timer->GetActiveStarCnt(), 2);
  EXPECT_EQ(PickCoinPlays(), 1) << "two stars relit, one sound";
  const float left = timer->currentTimer;
  StepSeconds(3);
  EXPECT_FLOAT_EQ(timer->currentTimer, left);

  timer->AddTimer(0);  // the standard bonus, 3 % of a minute: no star reached, no sound
  EXPECT_NEAR(timer->currentTimer, left + 1.8f, 1e-4f);
  EXPECT_EQ(PickCoinPlays(), 1);
}

TEST_F(TimerHandlerTest, BonusesNeverPassTheFullTime) {
  TimerHandler* timer = MakeTimer(1, 25, 10);
  timer->AddTimer(0);
  EXPECT_FLOAT_EQ(timer->currentTimer, 60);
  timer->StartRunTimer();
  StepSeconds(10);
  timer->AddTimer(0);  // 10 % of a minute
  EXPECT_NEAR(timer->currentTimer, 60 - 10 + 6, 0.1f + 1e-3f);
  timer->AddTimer(0);
  EXPECT_FLOAT_EQ(timer->currentTimer, 60);
  timer->AddTimer(100);
  EXPECT_FLOAT_EQ(timer->currentTimer, 60);
}

// A pause stops the countdown and grants the bonus; the restart refills and relights. A clear
// right after a pause, before the old countdown's next tick, still leaves a single countdown.
TEST_F(TimerHandlerTest, PauseAndRestartStopTheCountdown) {
  TimerHandler* timer = MakeTimer(1, 25);
  timer->StartRunTimer();
  StepSeconds(20);  // the right star is out
  timer->ResetTimer(0);
  EXPECT_FALSE(GAction::IS_RUN_TIMER());
  const float paused = timer->currentTimer;
  EXPECT_NEAR(paused, 60 - 20 + 1.8f, 0.1f + 1e-3f);
  EXPECT_NEAR(fill->fillAmount, paused / 60, 1e-5f);
  StepSeconds(5);
  EXPECT_FLOAT_EQ(timer->currentTimer, paused);

  timer->StartRunTimer();
  timer->ResetTimer(0);
  timer->StartRunTimer();  // within the same tick
  const float resumed = timer->currentTimer;
  StepSeconds(10);
  EXPECT_NEAR(timer->currentTimer, resumed - 10, 0.1f + 1e-3f) << "one second per second, not two";

  timer->ResetTimer(100);
  EXPECT_FLOAT_EQ(timer->currentTimer, 60);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  EXPECT_EQ(timer->GetActiveStarCnt(), 3);
  EXPECT_FALSE(GAction::IS_RUN_TIMER());
  EXPECT_EQ(PickCoinPlays(), 1) << "the restart relit the right star";
  for (const auto& star : timer->stars) EXPECT_TRUE(star->activeSelf());
}

}  // namespace
