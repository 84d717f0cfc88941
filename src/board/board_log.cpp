/*
 * Routes board errors and warnings through one function, which hands them to the installed sink
 * or, with none set, writes them to the engine log with the caller's place.
 */
#include "board/board_log.h"

#include <fmt/format.h>

#include "framework/core/static_state.h"
#include "platform/core/engine_log.h"

namespace {
// A test's sink, when one has taken the messages over (one struct, so that a reset cannot
// forget a field).
struct STSinkState {
  CHook<void(const std::string&)> sink;
  bool operator==(const STSinkState&) const = default;
};

// Returned by reference so that SetSink assigns into the shared state itself; with a copy, Emit
// would never see the new sink.
CHook<void(const std::string&)>& CurrentSink() { return CStaticState<STSinkState>::Get().sink; }
void Emit(ELogType type, const std::string& message, const char* file, const char* function, unsigned line) {
  // A sink replaces the log entirely and gets only type name and message, without the place.
  if (CurrentSink()) {
    CurrentSink()(std::string(engine_log::TypeName(type)) + ": " + message);
    return;
  }
  engine_log::Write(type, message, fmt::format("{} (at {}:{})\n", function, file, line));
}
}  // namespace

void BoardLog::Error(const std::string& message, const char* file, const char* function, unsigned line) {
  Emit(ELogType::ERROR, message, file, function, line);
}
void BoardLog::Warning(const std::string& message, const char* file, const char* function, unsigned line) {
  Emit(ELogType::WARNING, message, file, function, line);
}
void BoardLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
