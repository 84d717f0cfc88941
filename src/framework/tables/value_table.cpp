/*
 * Loads typed values from CSV rows into four separate maps, one per value type. The type column
 * picks both the parser and the map, and a getter searches only the map of its own type. The first
 * value stored for a key stays, so a table whose values should take priority has to be loaded
 * before the others.
 */
#include "framework/tables/value_table.h"

#include "framework/log/log_func.h"
#include "framework/tables/csv_parser.h"
#include "framework/tables/k_define.h"
#include "framework/tables/text_resource.h"
#include "framework/tables/value_parse.h"

namespace {

// Leaves an existing entry untouched: adding 5 and then 9 under one key keeps 5. To change a
// value, remove the key first and add it again. The check up front also spares building the key
// string for a duplicate.
template <class Map, class V>
void AddFirst(Map& map, std::string_view key, V&& value) {
  if (map.find(key) == map.end()) map.emplace(std::string(key), std::forward<V>(value));
}

// Returns a copy, so the result stays valid after the map changes.
template <class Map, class V>
V Lookup(const Map& map, std::string_view key, V def) {
  auto it = map.find(key);
  return it == map.end() ? def : it->second;
}

template <class Map>
void Erase(Map& map, std::string_view key) {
  auto it = map.find(key);
  if (it != map.end()) map.erase(it);
}

// Returns false in every case, so a loader can report and leave in one statement.
bool Fail(std::string* out, std::string why) {
  ShowLogError("CValueTable: {0}", why);
  if (out) *out = std::move(why);
  return false;
}

}  // namespace

// All four maps have to be cleared together: a value left in one would block the next load from
// storing that key there.
void CValueTable::Reset() {
  m_oBoolList.clear();
  m_oIntList.clear();
  m_oFloatList.clear();
  m_oStringList.clear();
}

// A key stored under another type counts as absent: after AddInt("x", 3), GetFloat("x", 1) gives
// 1.
bool CValueTable::GetBool(std::string_view k, bool d) const { return Lookup(m_oBoolList, k, d); }
int CValueTable::GetInt(std::string_view k, int d) const { return Lookup(m_oIntList, k, d); }
float CValueTable::GetFloat(std::string_view k, float d) const { return Lookup(m_oFloatList, k, d); }
std::string CValueTable::GetString(std::string_view k, std::string_view d) const {
  auto it = m_oStringList.find(k);
  return it == m_oStringList.end() ? std::string(d) : it->second;
}

void CValueTable::AddBool(std::string_view k, bool v) { AddFirst(m_oBoolList, k, v); }
void CValueTable::AddInt(std::string_view k, int v) { AddFirst(m_oIntList, k, v); }
void CValueTable::AddFloat(std::string_view k, float v) { AddFirst(m_oFloatList, k, v); }
void CValueTable::AddString(std::string_view k, std::string_view v) { AddFirst(m_oStringList, k, std::string(v)); }

void CValueTable::RemoveBool(std::string_view k) { Erase(m_oBoolList, k); }
void CValueTable::RemoveInt(std::string_view k) { Erase(m_oIntList, k); }
void CValueTable::RemoveFloat(std::string_view k) { Erase(m_oFloatList, k); }
void CValueTable::RemoveString(std::string_view k) { Erase(m_oStringList, k); }

bool CValueTable::LoadValues(std::string_view a_oCSVString, std::string* a_pError) {
  std::vector<CSVRow> rows = CSVParser::Parse(a_oCSVString);
  // Rows are stored as they are read, so when row 3 fails, the values of rows 1 and 2 stay in the
  // maps.
  for (size_t i = 0; i < rows.size(); ++i) {
    const CSVRow& row = rows[i];
    auto id = row.find(KDefine::U_KEY_VALUE_T_ID);
    auto value = row.find(KDefine::U_KEY_VALUE_T_VALUE);
    auto type = row.find(KDefine::U_KEY_VALUE_T_VALUE_TYPE);
    std::string where = "row " + std::to_string(i + 1);
    if (id == row.end() || value == row.end() || type == row.end())
      return Fail(a_pError, where + " lacks one of the columns ID, Value, ValueType");
    auto typeNumber = table_text::ParseInt32(type->second);
    // Text that is no integer stops the load, unlike an integer that matches no known type, which
    // only skips its row below.
    if (!typeNumber) return Fail(a_pError, where + " (" + id->second + "): the value type is not a number");

    const std::string& key = id->second;
    const std::string& text = value->second;
    switch (static_cast<EValueType>(*typeNumber)) {
      case EValueType::BOOL: {
        auto v = table_text::ParseBool(text);
        if (!v) return Fail(a_pError, where + " (" + key + "): \"" + text + "\" is not True or False");
        AddBool(key, *v);
        break;
      }
      case EValueType::INT: {
        auto v = table_text::ParseInt32(text);
        if (!v) return Fail(a_pError, where + " (" + key + "): \"" + text + "\" is not an integer");
        AddInt(key, *v);
        break;
      }
      case EValueType::FLOAT: {
        auto v = table_text::ParseFloat(text);
        if (!v) return Fail(a_pError, where + " (" + key + "): \"" + text + "\" is not a number");
        AddFloat(key, *v);
        break;
      }
      case EValueType::STRING:
        // Stored as it stands, blanks included; the other types trim their text while parsing.
        AddString(key, text);
        break;
      default:
        break;  // a type this build does not know
    }
  }
  return true;
}

bool CValueTable::LoadValuesFromFile(const std::string& a_oFilepath, std::string* a_pError) {
  // A missing file has already been logged and described in a_pError, and no map is touched.
  auto text = text_resource::ReadTableFile(a_oFilepath, a_pError);
  return text && LoadValues(*text, a_pError);
}

bool CValueTable::LoadValuesFromRes(std::string_view a_oFilepath, std::string* a_pError) {
  auto text = text_resource::ReadTableResource(a_oFilepath, a_pError);
  return text && LoadValues(*text, a_pError);
}
