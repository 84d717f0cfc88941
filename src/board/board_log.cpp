#include "board/board_log.h"

#include <cstdio>

#include "framework/core/static_state.h"

namespace {
// The game's logger, once it has taken the messages over (one struct, so that a reset cannot
// forget a field).
struct STSinkState {
  CHook<void(const std::string&)> sink;
  bool operator==(const STSinkState&) const = default;
};

CHook<void(const std::string&)>& CurrentSink() { return CStaticState<STSinkState>::Get().sink; }
void Emit(const char* level, const std::string& message) {
  if (CurrentSink()) {
    CurrentSink()(std::string(level) + ": " + message);
    return;
  }
  std::fprintf(stderr, "[board] %s: %s\n", level, message.c_str());
}
}  // namespace

void BoardLog::Error(const std::string& message) { Emit("Error", message); }
void BoardLog::Warning(const std::string& message) { Emit("Warning", message); }
void BoardLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
