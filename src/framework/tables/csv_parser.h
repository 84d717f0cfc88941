#pragma once
// The small comma-separated format of the value and text tables. Line 1 names the columns;
// every further line is one row. A comma splits only outside double quotes; quotes around a
// field are dropped, "\n" (backslash, n) becomes a line break and numbers are normalised.
#include <map>
#include <string>
#include <string_view>
#include <vector>

using CSVRow = std::map<std::string, std::string, std::less<>>;

class CSVParser {
 public:
  // Rows in file order, each from column name to field text. No rows for one line or none.
  static std::vector<CSVRow> Parse(std::string_view csvString);
  // Parses a text resource; a missing resource gives no rows.
  static std::vector<CSVRow> ParseFromRes(std::string_view file);

  // The steps of Parse, open for the tests.
  static std::vector<std::string_view> SplitLines(std::string_view text);
  static std::vector<std::string_view> SplitFields(std::string_view line);
  static std::string CleanField(std::string_view field);
};
