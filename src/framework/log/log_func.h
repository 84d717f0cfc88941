#pragma once
// Coloured diagnostic messages. The format is a composite format with {0}, {1}, ...; it is
// wrapped in the colour markup "<color=#RRGGBBAA>...</color>" first and filled afterwards.
//   ShowLog(format, params...)                 nothing (debugging output is off in this build)
//   ShowLog(format, colour, params...)         information
//   ShowLogWarning(format, [colour,] params...) warning (orange unless given)
//   ShowLogError(format, [colour,] params...)   error (red unless given)
// The place of the call becomes the message's stack trace.
#include <fmt/core.h>

#include <string>
#include <string_view>

#include "framework/tables/k_define.h"
#include "platform/core/engine_log.h"

// Where a log call stands in the source.
struct LogWhere {
  const char* file = "";
  const char* function = "";
  unsigned line = 0;
};

// A format text that remembers where it was written. The place comes from the compiler
// builtins rather than std::source_location, whose libstdc++ form needs a builtin that clang
// before version 15 lacks (the fuzz build uses clang 14).
struct LogFormat {
  template <class S>
  LogFormat(const S& text, const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
            unsigned line = __builtin_LINE())
      : m_oText(text), m_oWhere{file, function, line} {}
  std::string_view m_oText;
  LogWhere m_oWhere;
};

namespace log_func {

// "RRGGBBAA" of a colour, each channel rounded to 0..255.
std::string ColorToHex(const qe::Color& colour);
// The message as it is logged: the format in colour markup, then filled. A format that does
// not match its parameters is logged as it stands, with a note, rather than thrown.
std::string MakeMessage(std::string_view format, const qe::Color& colour, fmt::format_args params);
void Emit(ELogType type, const LogFormat& format, const qe::Color& colour, fmt::format_args params);

}  // namespace log_func

template <class... Args>
void ShowLog(LogFormat, const Args&...) {}

template <class... Args>
void ShowLog(LogFormat a_oFormat, const qe::Color& a_stColor, const Args&... a_oParams) {
  log_func::Emit(ELogType::LOG, a_oFormat, a_stColor, fmt::make_format_args(a_oParams...));
}

template <class... Args>
void ShowLogWarning(LogFormat a_oFormat, const Args&... a_oParams) {
  log_func::Emit(ELogType::WARNING, a_oFormat, KDefine::B_LOG_COLOR_WARNING, fmt::make_format_args(a_oParams...));
}

template <class... Args>
void ShowLogWarning(LogFormat a_oFormat, const qe::Color& a_stColor, const Args&... a_oParams) {
  log_func::Emit(ELogType::WARNING, a_oFormat, a_stColor, fmt::make_format_args(a_oParams...));
}

template <class... Args>
void ShowLogError(LogFormat a_oFormat, const Args&... a_oParams) {
  log_func::Emit(ELogType::ERROR, a_oFormat, KDefine::B_LOG_COLOR_ERROR, fmt::make_format_args(a_oParams...));
}

template <class... Args>
void ShowLogError(LogFormat a_oFormat, const qe::Color& a_stColor, const Args&... a_oParams) {
  log_func::Emit(ELogType::ERROR, a_oFormat, a_stColor, fmt::make_format_args(a_oParams...));
}
