/*
 * Emit is where the parts meet: it has the text coloured and filled, builds a one-line trace from
 * the call's place, and writes both to the engine log.
 */
#include "framework/log/log_func.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace log_func {
namespace {

// Clamping first keeps each channel at two hex digits; 0.5 gives 127.5, which rounds to 128, or
// "80".
int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::string ColorToHex(const qe::Color& c) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
}

std::string MakeMessage(std::string_view format, const qe::Color& colour, fmt::format_args params) {
  // Concatenated rather than formatted: the braces of the message format must reach the
  // second step untouched.
  std::string coloured = "<color=#" + ColorToHex(colour) + ">" + std::string(format) + "</color>";
  // The format is checked only at run time, so a missing parameter throws here and must not escape
  // from a log call.
  try {
    return fmt::vformat(coloured, params);
  } catch (const fmt::format_error& e) {
    return coloured + " (bad log format: " + e.what() + ")";
  }
}

void Emit(ELogType type, const LogFormat& format, const qe::Color& colour, fmt::format_args params) {
  std::string message = MakeMessage(format.m_oText, colour, params);
  const LogWhere& at = format.m_oWhere;
  std::string trace = fmt::format("{} (at {}:{})\n", at.function, at.file, at.line);
  engine_log::Write(type, message, trace);
}

}  // namespace log_func
