/*
 * Reads the clock, converts local time to UTC, and formats, parses and counts calendar dates.
 * Format and ParseExact walk the pattern through the same FieldAt lookup, so both agree on what is
 * a field and what is literal text. Validity and day counts rest on the std::chrono calendar
 * types.
 */
#include "framework/storage/date_time.h"

#include <chrono>
#include <ctime>

namespace date_time {
namespace {

// std::tm counts years from 1900 and months from 0; LocalToUtc applies the reverse offsets.
STDateTime FromTm(const std::tm& tm) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::chrono::year_month_day ToYmd(const STDateTime& t) {
  return std::chrono::year_month_day{std::chrono::year{t.year}, std::chrono::month{static_cast<unsigned>(t.month)},
                                     std::chrono::day{static_cast<unsigned>(t.day)}};
}

struct Field {
  std::string_view token;
  int STDateTime::*member;
};
// Longest tokens first is not needed: all tokens have distinct letters.
constexpr Field kFields[] = {{"yyyy", &STDateTime::year}, {"MM", &STDateTime::month},  {"dd", &STDateTime::day},
                             {"HH", &STDateTime::hour},   {"mm", &STDateTime::minute}, {"ss", &STDateTime::second}};

// Matching is case-sensitive, which keeps "MM" (month) apart from "mm" (minute). A token cut short
// by the pattern's end does not match and is treated as literal text. The index must not exceed
// the pattern's length, or substr throws.
const Field* FieldAt(std::string_view pattern, size_t i) {
  for (const Field& f : kFields)
    if (pattern.substr(i, f.token.size()) == f.token) return &f;
  return nullptr;
}

}  // namespace

STDateTime LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return FromTm(tm);
}

STDateTime UtcNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  return FromTm(tm);
}

STDateTime LocalToUtc(const STDateTime& local) {
  std::tm tm{};
  tm.tm_year = local.year - 1900;
  tm.tm_mon = local.month - 1;
  tm.tm_mday = local.day;
  tm.tm_hour = local.hour;
  tm.tm_min = local.minute;
  tm.tm_sec = local.second;
  tm.tm_isdst = -1;  // let the zone rules decide
  std::time_t moment = std::mktime(&tm);
  // mktime reports failure as -1; the local time is then returned unconverted.
  if (moment == static_cast<std::time_t>(-1)) return local;
  std::tm utc{};
  gmtime_r(&moment, &utc);
  return FromTm(utc);
}

bool IsValid(const STDateTime& t) {
  if (t.year < 1 || t.year > 9999) return false;
  // These ranges come before ToYmd, which casts month and day to unsigned. The ok() test after it
  // catches days the month lacks, such as 30 February.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return false;
  if (!ToYmd(t).ok()) return false;
  return t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
}

std::string Format(const STDateTime& t, std::string_view pattern) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    if (const Field* f = FieldAt(pattern, i)) {
      std::string digits = std::to_string(t.*(f->member));
      // Pads to the token's width but never cuts: year 7 becomes "0007".
      if (digits.size() < f->token.size()) digits.insert(0, f->token.size() - digits.size(), '0');
      out += digits;
      i += f->token.size();
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

std::optional<STDateTime> ParseExact(std::string_view text, std::string_view pattern) {
  // Fields the pattern does not name keep their defaults, so a date-only pattern gives midnight.
  STDateTime t;
  size_t pos = 0;
  for (size_t i = 0; i < pattern.size();) {
    if (const Field* f = FieldAt(pattern, i)) {
      if (pos + f->token.size() > text.size()) return std::nullopt;
      int value = 0;
      for (size_t k = 0; k < f->token.size(); ++k) {
        char c = text[pos + k];
        // Only digits pass, so signs and spaces are refused; with at most four digits the value
        // cannot overflow.
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
      }
      t.*(f->member) = value;
      pos += f->token.size();
      i += f->token.size();
    } else {
      if (pos >= text.size() || text[pos] != pattern[i]) return std::nullopt;
      ++pos;
      ++i;
    }
  }
  // Left-over text is an error too: "202403051" does not match "yyyyMMdd".
  if (pos != text.size() || !IsValid(t)) return std::nullopt;
  return t;
}

int64_t DayNumber(const STDateTime& t) { return std::chrono::sys_days{ToYmd(t)}.time_since_epoch().count(); }

// From 2024-02-28 to 2024-03-01 is 2, as the leap day counts.
int64_t DaysBetween(const STDateTime& a, const STDateTime& b) { return DayNumber(b) - DayNumber(a); }

}  // namespace date_time
