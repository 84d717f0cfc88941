#include <gtest/gtest.h>

#include "framework/tables/csv_parser.h"

namespace {

using Lines = std::vector<std::string_view>;

TEST(CSVParser, SplitsLinesAtEveryKindOfBreak) {
  struct Case {
    std::string_view text;
    Lines lines;
  };
  const Case cases[] = {
      {"a\r\nb", {"a", "b"}},       {"a\n\rb", {"a", "b"}},     {"a\nb", {"a", "b"}}, {"a\rb", {"a", "b"}},
      {"a\r\n\rb", {"a", "", "b"}}, {"a\n\nb", {"a", "", "b"}}, {"a\r\n", {"a", ""}}, {"", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(CSVParser::SplitLines(c.text), c.lines) << c.text;
}

TEST(CSVParser, SplitsOnlyAtCommasOutsideQuotes) {
  EXPECT_EQ(CSVParser::SplitFields("a,b,c"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(CSVParser::SplitFields("A,\"x, y\",0"), (Lines{"A", "\"x, y\"", "0"}));
  EXPECT_EQ(CSVParser::SplitFields("a,,"), (Lines{"a", "", ""}));
  // The rule counts the quotes after each comma: with one stray quote the first comma is
  // followed by an odd number and does not split.
  EXPECT_EQ(CSVParser::SplitFields("a,\"b,c"), (Lines{"a,\"b", "c"}));
}

TEST(CSVParser, CleansFields) {
  struct Case {
    std::string_view field;
    std::string_view clean;
  };
  const Case cases[] = {
      {"0010", "10"},
      {"3.50", "3.5"},
      {"2.0", "2"},
      {"-0", "0"},
      {"+7", "7"},
      {" 42 ", "42"},
      {"-2147483648", "-2147483648"},
      {"1e3", "1000"},
      {"\"5\"", "5"},
      {"2147483648", "2147483648"},    // past 32 bits it reads as a float, printed shortest
      {"12345678901", "12345678848"},  // ... which loses digits: long ids belong in the config assets
      {"abc", "abc"},
      {"1.0.0", "1.0.0"},
      {"Infinity", "Infinity"},
      {"\"1,000\"", "1,000"},  // no thousands separators: stays text
      {"\"x, y\"", "x, y"},
      {"line\\nbreak", "line\nbreak"},
      {"\"\"quoted\"\"", "quoted"},
      {"\"He said \"\"hi\"\"\"", "He said \"\"hi"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CSVParser::CleanField(c.field), c.clean) << c.field;
}

TEST(CSVParser, ParsesRowsUnderTheHeader) {
  auto rows = CSVParser::Parse(
      "ID,String,Replace\r\n"
      "A,\"Hello, world\",0\r\n"
      "\r\n"
      ",skipped,0\n"
      "B,Two\\nlines,1\n"
      "C,short\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (CSVRow{{"ID", "A"}, {"String", "Hello, world"}, {"Replace", "0"}}));
  EXPECT_EQ(rows[1].at("String"), "Two\nlines");
  EXPECT_EQ(rows[2], (CSVRow{{"ID", "C"}, {"String", "short"}}));  // fewer fields: fewer columns
}

TEST(CSVParser, OneLineOrNoneGivesNoRows) {
  EXPECT_TRUE(CSVParser::Parse("").empty());
  EXPECT_TRUE(CSVParser::Parse("ID,Value,ValueType").empty());
  EXPECT_TRUE(CSVParser::Parse("ID,Value,ValueType\n").empty());
}

TEST(CSVParser, KeepsColumnNamesAsTheyAre) {
  auto rows = CSVParser::Parse("\"ID\",Value\nA,1,extra\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (CSVRow{{"\"ID\"", "A"}, {"Value", "1"}}));
}

}  // namespace
