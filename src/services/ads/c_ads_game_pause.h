#pragma once
// The game behind a full-screen ad stands still, as an app behind a phone's ad screen does: its
// clock stops (time scale 0: tweens, tasks, the stage countdown) and its sounds pause. The ad's
// own card runs on real time. Release brings back the time scale the game had and resumes the
// sounds paused here.
class CAdsGamePause {
 public:
  void Hold();
  void Release();

 private:
  bool m_bIsHeld = false;
  float m_fTimeScale = 1;
};
