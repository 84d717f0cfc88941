#pragma once
// Starting and running the game: the options of the command line, the window or the headless
// run, the frame loop and the scripted driver.
#include <chrono>
#include <cstdint>
#include <string>

namespace quenlode {

struct GameOptions {
  std::string scene = "00.InitScene";  // the scene the engine opens first
  std::string dataDir;                 // empty: the platform's preference folder
  std::string assetsDir;               // empty: the build's assets
  uint64_t seed = 1;
  bool headless = false;
  float fixedDt = -1;  // < 0: 1/60 when headless, the real clock otherwise
  bool hasSafeArea = false;
  float safeArea[4] = {0, 0, 0, 0};  // left, top, right, bottom in design pixels
  std::string script;
  // The phone's stand-ins: the country the device reports (empty: the system locale), whether
  // ads load ("fill", "none", "fail"), and whether the game runs as on a phone or a desktop.
  std::string country;
  std::string ads = "fill";
  std::string platform = "phone";
  // When the process started (for the start-up figures in the log).
  std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
};

// Runs the game until it quits (or the script ends). Returns the process exit status.
int RunGame(const GameOptions& options);

}  // namespace quenlode
