#pragma once
// What the scripted driver's `autoplay` needs from the game, which lives above the engine: the
// state of the stage in play and, when the game waits for a tap, the tile a simulated player
// would take next. The driver itself presses and releases the pointer there, as a finger does;
// the game's side only looks at the scene and decides. The app fills the driver with one.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace qe {

class AutoplayPort {
 public:
  enum class Phase {
    kBusy,     // tiles fly, a triple test is due, the board flies in, a result is pending
    kReady,    // at rest: the next tap may be chosen
    kWon,      // the win panel is up
    kLost,     // the lose panel is up
    kNoStage,  // no stage is being played (another scene, or a board that was never built)
  };
  struct Choice {
    Vec2 at;           // the tile's screen centre in design pixels (origin top-left, y down)
    std::string tile;  // the tile as "layer:cell", for messages
  };

  virtual ~AutoplayPort() = default;

  // Whether `policy` names a player the game knows; `policies` lists them for messages.
  virtual bool knowsPolicy(std::string_view policy) const = 0;
  virtual std::string policies() const = 0;
  // A new play of the stage now in the scene, by that player; false with the reason in error.
  virtual bool begin(std::string_view policy, std::string& error) = 0;
  virtual Phase phase() = 0;
  // Why the stage is busy when it is something the player sees standing over the board ("PausePanel
  // stands over the board"), else ""; asked for the messages of a run that fails.
  virtual std::string busyReason() { return ""; }
  // The tile to tap next, asked only while the phase is kReady; nothing when no tile is free.
  virtual std::optional<Choice> choose() = 0;
  // The tiles still on the board: a tap that changes nothing is a fault the driver reports.
  virtual int tilesOnBoard() = 0;
};

}  // namespace qe
