#pragma once
// The frame clock: scaled and real step, time scale, target frame rate, frame count.
// In fixed-step mode every frame advances by the same real step, which makes runs repeatable.
#include <cstdint>

namespace qe {

class Time {
 public:
  float deltaTime() const { return deltaTime_; }             // scaled step of this frame
  float unscaledDeltaTime() const { return realDelta_; }     // real step of this frame
  double time() const { return time_; }                      // scaled seconds since start
  double realtimeSinceStartup() const { return realtime_; }  // real seconds since start
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int64_t frameCount() const { return frameCount_; }
  // Largest real step a frame may take: one long hitch (a load) must not teleport the game.
  float maximumDeltaTime() const { return maximumDelta_; }
  void setMaximumDeltaTime(float s) { maximumDelta_ = s; }

  bool fixedStep() const { return fixedDt_ > 0; }
  float fixedStepSeconds() const { return fixedDt_; }
  void setFixedStep(float seconds) { fixedDt_ = seconds; }

  // Starts a new frame with the measured real step (ignored in fixed-step mode).
  void beginFrame(float measuredRealDt);

 private:
  float deltaTime_ = 0;
  float realDelta_ = 0;
  double time_ = 0;
  double realtime_ = 0;
  float timeScale_ = 1;
  int targetFrameRate_ = 60;
  float maximumDelta_ = 1.0f / 3.0f;
  float fixedDt_ = 0;
  int64_t frameCount_ = 0;
};

}  // namespace qe
