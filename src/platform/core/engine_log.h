#pragma once
// The game's log channel: every diagnostic message goes through here, is echoed to the
// console for developers and is handed to whoever listens (the log manager keeps errors in a
// file). Messages written on other threads are queued and handed over on the main thread.
#include <functional>
#include <string_view>

enum class ELogType { NONE = -1, ERROR = 0, ASSERT = 1, WARNING = 2, LOG = 3, EXCEPTION = 4, MAX_VALUE = 5 };

namespace engine_log {

// The log type as the log file names it: "Error", "Assert", "Warning", "Log", "Exception".
std::string_view TypeName(ELogType type);

using Handler = std::function<void(std::string_view condition, std::string_view stackTrace, ELogType type)>;
// One registration per owner: adding again replaces the earlier handler of that owner.
void AddHandler(const void* owner, Handler handler);
void RemoveHandler(const void* owner);

void Write(ELogType type, std::string_view message, std::string_view stackTrace);
// Inside a catch block: the exception being handled as an exception record, "{type}: {what}",
// with `where` (the step that threw) as its stack trace.
void WriteCurrentException(std::string_view where);
// Hands queued messages of other threads to the handlers; called on the main thread each frame.
void DeliverPending();
// Console echo (on by default); tests that provoke errors on purpose turn it off.
void SetEcho(bool on);

}  // namespace engine_log
