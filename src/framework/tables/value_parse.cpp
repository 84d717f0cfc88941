/*
 * Reads integers, floats and switches by trimming blanks, checking the whole remaining text and
 * then converting it. Text with anything left over gives an empty optional rather than a partial
 * value, so callers can tell a bad cell from a zero.
 */
#include "framework/tables/value_parse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace table_text {
namespace {

// Returns a view into the caller's text. Text made only of blanks becomes empty, which all three
// parsers reject.
std::string_view TrimBlanks(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when s is [sign] digits [. digits] [e [sign] digits] with at least one mantissa digit.
bool IsDecimalNumber(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Counts digits on both sides of the point together, so "5." and ".5" pass but "." does not.
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  // Any unread character fails the text: "1,000" stops at index 1 of 5.
  return i == s.size();
}

}  // namespace

std::optional<int> ParseInt32(std::string_view text) {
  std::string_view s = TrimBlanks(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // The wider type leaves room for one more digit before the range check below. "2147483648"
  // passes that check and fails the final one, while "-2147483648" is negated first and fits.
  long long value = 0;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    // One past INT_MAX is still allowed for the negative side.
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<float> ParseFloat(std::string_view text) {
  std::string_view s = TrimBlanks(text);
  // Needed before from_chars, which would also accept "inf" and "nan". It rejects empty text too,
  // so s.front() below has a character to read.
  if (!IsDecimalNumber(s)) return std::nullopt;
  if (s.front() == '+') s.remove_prefix(1);  // from_chars takes no plus sign
  float value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Catches well-formed numbers outside the float range, such as "1e39".
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  std::string_view s = TrimBlanks(text);
  auto equalsNoCase = [](std::string_view a, std::string_view b) {
    // Only a is lowered, so b must be given in lower case.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
  };
  if (equalsNoCase(s, "true")) return true;
  if (equalsNoCase(s, "false")) return false;
  return std::nullopt;
}

std::string FloatToShortest(float value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  // to_chars writes no terminating zero, so the string is built up to end.
  return std::string(buffer, end);
}

}  // namespace table_text
