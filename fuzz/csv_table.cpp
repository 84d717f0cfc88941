// The comma-separated value and text tables, as the table files hold them.
#include <map>

#include "framework/tables/csv_parser.h"
#include "framework/tables/k_define.h"
#include "framework/tables/string_table.h"
#include "framework/tables/value_parse.h"
#include "framework/tables/value_table.h"
#include "fuzz_check.h"

namespace {

void CheckRows(std::string_view text, const std::vector<CSVRow>& rows) {
  const std::vector<std::string_view> lines = CSVParser::SplitLines(text);
  FUZZ_CHECK(!lines.empty());
  FUZZ_CHECK(rows.size() <= lines.size() - 1);
  if (rows.empty()) return;
  const std::vector<std::string_view> columns = CSVParser::SplitFields(lines[0]);
  for (const CSVRow& row : rows) {
    // Every field sits under a column of the first line.
    FUZZ_CHECK(!row.empty() && row.size() <= columns.size());
    for (const auto& [column, value] : row) {
      bool known = false;
      for (std::string_view c : columns) known = known || c == column;
      FUZZ_CHECK(known);
      // Numbers come out normalised: cleaning one again keeps its value (a float -0 is written
      // "-0", which reads as the integer 0).
      if (const auto n = table_text::ParseInt32(value)) {
        FUZZ_CHECK(table_text::ParseInt32(CSVParser::CleanField(value)) == n);
      }
    }
  }
}

void CheckStringTable(std::string_view text, const std::vector<CSVRow>& rows) {
  CStringTable table;
  std::string error;
  if (!table.LoadStrings(text, &error)) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  // Loaded: the last text of every key is the one shown.
  std::map<std::string, std::string, std::less<>> last;
  for (const CSVRow& row : rows)
    last[row.at(std::string(KDefine::U_KEY_STRING_T_ID))] = row.at(std::string(KDefine::U_KEY_STRING_T_STRING));
  FUZZ_CHECK(table.StringList() == last);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const std::vector<CSVRow> rows = CSVParser::Parse(text);
  CheckRows(text, rows);
  CheckStringTable(text, rows);
  CValueTable values;
  std::string error;
  if (!values.LoadValues(text, &error)) FUZZ_CHECK(!error.empty());
  return 0;
}
