#pragma once
// Where the board code reports what went wrong with outside input (a stage file that does not
// decode, a limit out of range). Messages go to the game's log channel, so errors land in the
// log file with the place of the call as their stack trace; a test may take them over with
// SetSink.
#include <functional>
#include <string>

class BoardLog {
 public:
  using Sink = std::function<void(const std::string& message)>;
  // The place comes from the compiler builtins, as the framework's log calls take it.
  static void Error(const std::string& message, const char* file = __builtin_FILE(),
                    const char* function = __builtin_FUNCTION(), unsigned line = __builtin_LINE());
  static void Warning(const std::string& message, const char* file = __builtin_FILE(),
                      const char* function = __builtin_FUNCTION(), unsigned line = __builtin_LINE());
  // An empty sink restores the log channel.
  static void SetSink(Sink sink);
};
