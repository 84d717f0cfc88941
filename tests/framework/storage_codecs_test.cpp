// Base64 and the calendar helpers under the info files and the app-open history.
#include <gtest/gtest.h>

#include "framework/storage/base64.h"
#include "framework/storage/date_time.h"

namespace {

// Takes a string_view so that text with a zero byte inside keeps its full length.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesWithPadding) {
  // The cases go through the three endings: one byte left over gives two '=' signs, two bytes give
  // one, three give none. The last case passes its length 4, since a plain literal would end at
  // its zero byte.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string_view("\xff\xfe\x00?", 4), "//4APw=="},
  };
  for (const auto& [plain, coded] : cases) {
    auto bytes = Bytes(plain);
    EXPECT_EQ(base64::Encode(bytes), coded);
    EXPECT_EQ(base64::Decode(coded), bytes) << coded;
  }
}

TEST(Base64, RoundTripsEveryByte) {
  std::vector<uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
  EXPECT_EQ(base64::Decode(base64::Encode(all)), all);
}

TEST(Base64, SkipsLineBreaksAndRefusesEverythingElse) {
  EXPECT_EQ(base64::Decode("Zm9v\r\nYmFy\n"), Bytes("foobar"));
  // Among the refused: lengths that are no multiple of four, padding too early or followed by more
  // data, and '-' from the URL alphabet.
  for (std::string_view bad : {"Zm9", "Zm9v!", "Z===", "Zg==Zm9v", "Zm=v", "=Zm9", "Zm9vYmFy=", "Zm9-"})
    EXPECT_FALSE(base64::Decode(bad)) << bad;
}

TEST(DateTime, FormatsAndParsesTheFixedPatterns) {
  STDateTime t{2024, 3, 7, 9, 5, 2};
  EXPECT_EQ(date_time::Format(t, "yyyyMMdd"), "20240307");
  EXPECT_EQ(date_time::Format(t, "yyyyMMdd HH:mm:ss"), "20240307 09:05:02");
  EXPECT_EQ(date_time::Format(t, "yyyy_MM_dd HH_mm_ss"), "2024_03_07 09_05_02");
  EXPECT_EQ(date_time::Format(t, "MM/dd/yyyy HH:mm:ss"), "03/07/2024 09:05:02");
  EXPECT_EQ(date_time::ParseExact("20240307 09:05:02", "yyyyMMdd HH:mm:ss"), t);
  EXPECT_EQ(date_time::ParseExact("20240307", "yyyyMMdd"), (STDateTime{2024, 3, 7, 0, 0, 0}));
}

TEST(DateTime, RefusesWhatIsNotARealTimeInTheForm) {
  // 2023 is no leap year, so 20230229 fails although 20240229 passes below. The blank and the plus
  // sign keep the length at eight, so a length check alone would let them through.
  for (std::string_view bad : {"2024030", "202403071", "2024-03-07", "20230229", "20231301", "20240230", "20240000",
                               "2024 307", "+2024030", ""})
    EXPECT_FALSE(date_time::ParseExact(bad, "yyyyMMdd")) << bad;
  EXPECT_TRUE(date_time::ParseExact("20240229", "yyyyMMdd"));  // a leap day
  // Each field has a fixed width, so 9:05:02 needs its leading zero, and a trailing blank is
  // refused rather than trimmed.
  for (std::string_view bad :
       {"20240307 24:00:00", "20240307 09:60:00", "20240307 9:05:02", "20240307T09:05:02", "20240307 09:05:02 "})
    EXPECT_FALSE(date_time::ParseExact(bad, "yyyyMMdd HH:mm:ss")) << bad;
}

TEST(DateTime, CountsWholeCalendarDays) {
  EXPECT_EQ(date_time::DaysBetween({2024, 1, 31}, {2024, 2, 1}), 1);
  EXPECT_EQ(date_time::DaysBetween({2023, 12, 31}, {2024, 1, 1}), 1);
  EXPECT_EQ(date_time::DaysBetween({2024, 2, 28}, {2024, 3, 1}), 2);  // through the leap day
  EXPECT_EQ(date_time::DaysBetween({2023, 2, 28}, {2023, 3, 1}), 1);
  // Only the dates count: one second across midnight is 1 day, while 23 hours inside one date are
  // 0.
  EXPECT_EQ(date_time::DaysBetween({2024, 3, 5, 23, 59, 59}, {2024, 3, 6, 0, 0, 0}), 1);
  EXPECT_EQ(date_time::DaysBetween({2024, 3, 6, 23, 0, 0}, {2024, 3, 6, 0, 0, 0}), 0);
  EXPECT_EQ(date_time::DaysBetween({2024, 3, 6}, {2024, 3, 1}), -5);
}

}  // namespace
