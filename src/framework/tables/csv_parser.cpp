#include "framework/tables/csv_parser.h"

#include <algorithm>

#include "framework/tables/text_resource.h"
#include "framework/tables/value_parse.h"

std::vector<std::string_view> CSVParser::SplitLines(std::string_view text) {
  // Line breaks of every system the tables may have been saved on: CR LF, LF CR, LF and CR.
  // The two-character forms are tried first, so "\r\n" is one break, not two.
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    bool pair = i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'));
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> CSVParser::SplitFields(std::string_view line) {
  // A comma splits when the rest of the line after it holds an even number of quotes, which
  // is the same as: the comma stands outside every quoted stretch. Counting from the back
  // keeps that rule exact even for lines with unbalanced quotes.
  std::vector<size_t> quotesAfter(line.size() + 1, 0);
  for (size_t i = line.size(); i-- > 0;) quotesAfter[i] = quotesAfter[i + 1] + (line[i] == '"' ? 1 : 0);

  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ',' && quotesAfter[i + 1] % 2 == 0) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::string CSVParser::CleanField(std::string_view field) {
  while (!field.empty() && field.front() == '"') field.remove_prefix(1);
  while (!field.empty() && field.back() == '"') field.remove_suffix(1);

  std::string text;
  text.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += field[i];
    }
  }

  if (auto n = table_text::ParseInt32(text)) return std::to_string(*n);
  if (auto f = table_text::ParseFloat(text)) return table_text::FloatToShortest(*f);
  return text;
}

std::vector<CSVRow> CSVParser::Parse(std::string_view csvString) {
  std::vector<CSVRow> rows;
  std::vector<std::string_view> lines = SplitLines(csvString);
  if (lines.size() <= 1) return rows;

  std::vector<std::string_view> columns = SplitFields(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string_view> fields = SplitFields(lines[i]);
    if (fields.empty() || fields[0].empty()) continue;
    CSVRow row;
    size_t count = std::min(columns.size(), fields.size());
    for (size_t j = 0; j < count; ++j) row[std::string(columns[j])] = CleanField(fields[j]);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<CSVRow> CSVParser::ParseFromRes(std::string_view file) {
  auto text = text_resource::Load(file);
  text_resource::Release(file);
  if (!text) return {};
  return Parse(*text);
}
