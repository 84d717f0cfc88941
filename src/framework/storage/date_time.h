#pragma once
// Calendar dates and times as the framework writes them: fixed patterns such as "yyyyMMdd" and
// "yyyyMMdd HH:mm:ss" with the invariant (culture-free) digits, and whole-day differences taken
// on calendar dates so that month and year ends count as one day like any other.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct STDateTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const STDateTime&) const = default;
};

namespace date_time {

STDateTime LocalNow();
STDateTime UtcNow();
// The local time's moment in UTC, through the system's time zone.
STDateTime LocalToUtc(const STDateTime& local);

bool IsValid(const STDateTime& t);
// Patterns: "yyyy", "MM", "dd", "HH", "mm", "ss"; every other character is written as it is.
std::string Format(const STDateTime& t, std::string_view pattern);
// The exact reverse of Format: every field with all its digits, a real calendar date and time.
std::optional<STDateTime> ParseExact(std::string_view text, std::string_view pattern);

// Days since 1970-01-01 of the date part.
int64_t DayNumber(const STDateTime& t);
// Whole calendar days from a to b (negative when b is earlier); times of day are ignored.
int64_t DaysBetween(const STDateTime& a, const STDateTime& b);

}  // namespace date_time
