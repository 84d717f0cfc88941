#pragma once
// Starting and running the game: the options of the command line, the window or the headless
// run, the frame loop and the scripted driver.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace qe {
class Engine;
}

namespace quenlode {

// A run of stages from one chapter and level to another, both included ("1-1..1-20").
struct StageSpan {
  int fromChapter = 0, fromLevel = 0;
  int toChapter = 0, toLevel = 0;
  bool IsSet() const { return fromChapter > 0; }
};

struct GameOptions {
  std::string scene = "00.InitScene";  // the scene the engine opens first
  std::string dataDir;                 // empty: the platform's preference folder
  std::string assetsDir;               // empty: the installed game's or the build's (asset_roots.h)
  uint64_t seed = 1;
  bool headless = false;
  float fixedDt = -1;  // < 0: 1/60 when headless, the real clock otherwise
  bool hasSafeArea = false;
  float safeArea[4] = {0, 0, 0, 0};  // left, top, right, bottom in design pixels
  std::string script;
  // A simulated player ("random", "greedy", "careful") that plays `stages` one after another,
  // printing each result; empty: the game is played by hand or by the script.
  std::string autoplay;
  StageSpan stages;
  // The phone's stand-ins: the country the device reports (empty: the system locale), whether
  // ads load ("fill", "none", "fail"), what the store answers a confirmed purchase ("approve",
  // "decline", "fail"), and whether the game runs as on a phone or a desktop.
  std::string country;
  std::string ads = "fill";
  std::string store = "approve";
  std::string platform = "phone";
  // A development machine: the stage editor's saves also replace the packaged stages in the
  // assets folder (GData::isRunPC). Off for everyone else, so a save never touches them.
  bool dev = false;
  // When the process started (for the start-up figures in the log).
  std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
};

// Runs the game until it quits (or the script ends). Returns the process exit status.
int RunGame(const GameOptions& options);

// The exit status of a game stopped by an exception (2 is a bad command line, 3 a data folder
// in use).
inline constexpr int kExitStoppedByException = 4;
// Runs the frames of a game. An exception that escapes them (every component step, task and
// late callback and pointer event has a guard of its own that logs and goes on; what is left is
// a scene being built, a component's set-up, tweens, timers, destruction) stops the game: its exception record is
// written to the log file first, then the game quits as at the end of a run, and the status is kExitStoppedByException.
int RunStoppingOnException(qe::Engine& engine, const std::function<int()>& run);

}  // namespace quenlode
