#pragma once
// Where the board code reports what went wrong with outside input (a stage file that does not
// decode, a limit out of range). Messages go to the standard error stream until the game's
// logger takes them over with SetSink.
#include <functional>
#include <string>

class BoardLog {
 public:
  using Sink = std::function<void(const std::string& message)>;
  static void Error(const std::string& message);
  static void Warning(const std::string& message);
  // An empty sink restores the standard error stream.
  static void SetSink(Sink sink);
};
