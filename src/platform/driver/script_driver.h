#pragma once
// The scripted driver: plays a text script against the running game, one command a line, for
// tests and for anyone checking the game without touching it. Coordinates are design pixels
// (720 x 1280, origin top-left, y down). See docs/scripted-driver.md for the commands.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/driver/autoplay_port.h"

namespace qe {

class Engine;

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;  // for "type" and expect-text the rest of the line is one arg
};

class ScriptDriver {
 public:
  // Runs one whole frame of the game (input, update, render, present).
  using FrameFn = std::function<void()>;

  // Parses a script; false with "script line N: ..." in error on a malformed line or a number
  // outside the range its command takes (see docs/scripted-driver.md).
  bool parse(const std::string& text, std::string& error);
  // Reads at most 16 MB; a larger file, a device or a folder is refused with the reason.
  bool load(const std::string& path, std::string& error);
  const std::vector<ScriptCommand>& commands() const { return commands_; }

  // Plays the script. Returns 0 when every command passed, 1 on the first failed one (the
  // message goes to `error`). Stops early when the game quits.
  int run(Engine& engine, const FrameFn& frame, std::string& error);

  // The dump of the current frame as JSON text (also used by `dump FILE`).
  static std::string dumpJson(Engine& engine);

  // The game's side of `autoplay`. Given before `parse`, the policy names are checked when the
  // script is read; without one, an `autoplay` line fails when it runs.
  void setAutoplay(std::unique_ptr<AutoplayPort> port) { autoplay_ = std::move(port); }
  AutoplayPort* autoplayPort() const { return autoplay_.get(); }

  struct AutoplayResult {
    AutoplayPort::Phase end = AutoplayPort::Phase::kNoStage;  // kWon, kLost, or kReady after maxTaps
    int taps = 0;
    double seconds = 0;  // game time from the first moment the board was at rest to the end
  };
  // Plays the stage in the scene with `policy` until it is won or lost, or `maxTaps` taps were
  // made: waits for the board to be at rest, asks the game for the tile, presses and releases
  // the pointer on it. A stage that is over already plays no tap. False with the reason in error when the game cannot
  // be played: no stage, a stage that never comes to rest, a tap that takes nothing.
  bool autoplay(Engine& engine, const FrameFn& frame, std::string_view policy, int maxTaps, AutoplayResult& result,
                std::string& error);

 private:
  bool execute(Engine& engine, const FrameFn& frame, const ScriptCommand& c, std::string& error, bool& quit);
  // Runs frames until the stage is at rest or over; kBusy when it stays busy for too long.
  AutoplayPort::Phase settle(Engine& engine, const FrameFn& frame);
  // " (what stands over the board)" for a busy phase the game can explain, else "".
  std::string busyReasonOf(AutoplayPort::Phase phase) const;
  std::vector<ScriptCommand> commands_;
  std::unique_ptr<AutoplayPort> autoplay_;
};

}  // namespace qe
