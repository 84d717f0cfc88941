/*
 * Keeps the key-to-text map and fills it from CSV text. Both loaders only fetch the text and pass
 * it to LoadStrings, which parses all of it first and then adds row by row through AddString, so a
 * later row overwrites an earlier one with the same key. A bad row ends the load through Fail,
 * which logs the reason and hands it to the caller.
 */
#include "framework/tables/string_table.h"

#include "framework/log/log_func.h"
#include "framework/tables/csv_parser.h"
#include "framework/tables/k_define.h"
#include "framework/tables/text_resource.h"
#include "framework/tables/value_parse.h"

namespace {

// Returns false so that a caller can report and leave in one statement. The log line comes first
// because the move empties why.
bool Fail(std::string* out, std::string why) {
  ShowLogError("CStringTable: {0}", why);
  if (out) *out = std::move(why);
  return false;
}

}  // namespace

void CStringTable::Reset() { m_oStringList.clear(); }

std::string CStringTable::GetString(std::string_view a_oKey) const {
  auto it = m_oStringList.find(a_oKey);
  return it == m_oStringList.end() ? std::string(a_oKey) : it->second;
}

std::string CStringTable::TextOr(std::string_view a_oKey, std::string_view a_oFallback) {
  const CStringTable* table = InstanceOrNull();
  // HasString has to be asked first: GetString answers a missing key with the key itself, which
  // would hide the fallback.
  return table && table->HasString(a_oKey) ? table->GetString(a_oKey) : std::string(a_oFallback);
}

void CStringTable::AddString(std::string_view a_oKey, std::string_view a_oString) {
  m_oStringList.insert_or_assign(std::string(a_oKey), std::string(a_oString));
}

void CStringTable::RemoveString(std::string_view a_oKey) {
  auto it = m_oStringList.find(a_oKey);
  // Erased by iterator, so the string_view key needs no std::string copy.
  if (it != m_oStringList.end()) m_oStringList.erase(it);
}

bool CStringTable::LoadStrings(std::string_view a_oCSVString, std::string* a_pError) {
  std::vector<CSVRow> rows = CSVParser::Parse(a_oCSVString);
  for (size_t i = 0; i < rows.size(); ++i) {
    const CSVRow& row = rows[i];
    auto id = row.find(KDefine::U_KEY_STRING_T_ID);
    auto text = row.find(KDefine::U_KEY_STRING_T_STRING);
    auto replace = row.find(KDefine::U_KEY_STRING_T_REPLACE);
    // Counted from one, so rows[0] is reported as "row 1".
    std::string where = "row " + std::to_string(i + 1);
    if (id == row.end() || text == row.end() || replace == row.end())
      return Fail(a_pError, where + " lacks one of the columns ID, String, Replace");
    // The replace mark is checked but selects nothing: every row replaces an earlier text.
    if (!table_text::ParseInt32(replace->second))
      return Fail(a_pError, where + " (" + id->second + "): the replace mark is not a number");
    AddString(id->second, text->second);
  }
  return true;
}

bool CStringTable::LoadStringsFromFile(const std::string& a_oFilepath, std::string* a_pError) {
  auto text = text_resource::ReadTableFile(a_oFilepath, a_pError);
  // Without a text LoadStrings is not called, and the map stays as it was.
  return text && LoadStrings(*text, a_pError);
}

bool CStringTable::LoadStringsFromRes(std::string_view a_oFilepath, std::string* a_pError) {
  auto text = text_resource::ReadTableResource(a_oFilepath, a_pError);
  return text && LoadStrings(*text, a_pError);
}
