#pragma once
// The scripted driver: plays a text script against the running game, one command a line, for
// tests and for anyone checking the game without touching it. Coordinates are design pixels
// (720 x 1280, origin top-left, y down). See docs/scripted-driver.md for the commands.
#include <functional>
#include <string>
#include <vector>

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
  bool load(const std::string& path, std::string& error);
  const std::vector<ScriptCommand>& commands() const { return commands_; }

  // Plays the script. Returns 0 when every command passed, 1 on the first failed one (the
  // message goes to `error`). Stops early when the game quits.
  int run(Engine& engine, const FrameFn& frame, std::string& error);

  // The dump of the current frame as JSON text (also used by `dump FILE`).
  static std::string dumpJson(Engine& engine);

 private:
  bool execute(Engine& engine, const FrameFn& frame, const ScriptCommand& c, std::string& error, bool& quit);
  std::vector<ScriptCommand> commands_;
};

}  // namespace qe
