#include "board/board_log.h"

#include <cstdio>

namespace {
BoardLog::Sink& CurrentSink() {
  static BoardLog::Sink sink;
  return sink;
}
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
