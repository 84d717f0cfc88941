#pragma once
// `quenlode --autoplay POLICY --stages A..B`: a simulated player plays a run of stages through
// the real play scene, one after another, and each result is printed: the stage, won or lost,
// the taps, the stars and the seconds of game time.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "platform/driver/script_driver.h"

namespace qe {
class Engine;
}

namespace quenlode {

class PolicyBridge;

struct StagePlay {
  int chapter = 0, level = 0;
  uint64_t seed = 0;  // the deal: `quenlode-stage solve FILE --seed` looks at the same one
  bool won = false;
  int taps = 0;
  int stars = 0;
  double seconds = 0;
};

// The stages of the span that exist, in order. False with the reason in error when a stage of
// the span is missing (an end, or a gap in a chapter).
bool ListStages(const StageSpan& span, std::vector<std::pair<int, int>>& stages, std::string& error);

// Runs frames until the start-up chain has reached the title or the play scene; false when it
// never does.
bool WaitForGameScene(qe::Engine& engine, const qe::ScriptDriver::FrameFn& frame);

// Starts one stage as the list starts it: the chapter and level set, the tutorials counted as
// seen, the engine's random source seeded with `seed` so that the board is the deal of that seed,
// then "02.PlayScene" loaded. The player's source is set for that deal too.
bool StartStage(qe::Engine& engine, PolicyBridge& bridge, const qe::ScriptDriver::FrameFn& frame, int chapter,
                int level, uint64_t seed, std::string& error);

// Starts the stage and plays it to its end with the driver's autoplay. False with the reason in
// error when it could not be played.
bool PlayStage(qe::Engine& engine, qe::ScriptDriver& driver, PolicyBridge& bridge,
               const qe::ScriptDriver::FrameFn& frame, const std::string& policy, int chapter, int level, uint64_t seed,
               StagePlay& play, std::string& error);

// The whole run: waits for the start-up to reach a game scene, then plays every stage of the span
// with the deal of `options.seed`, printing a line per stage to `out` and a total. The exit
// status: 0 when every stage was played to its end, 1 when one could not be, 2 for a span
// naming stages the build lacks.
int RunAutoplay(qe::Engine& engine, qe::ScriptDriver& driver, PolicyBridge& bridge,
                const qe::ScriptDriver::FrameFn& frame, const GameOptions& options, std::FILE* out);

}  // namespace quenlode
