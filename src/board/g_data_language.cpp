// GData's language switch: which text table a language code loads.
#include <optional>
#include <string>

#include "board/g_data.h"
#include "framework/log/log_func.h"
#include "framework/tables/k_define.h"
#include "framework/tables/string_table.h"
#include "framework/tables/text_resource.h"

namespace {

bool ResourceExists(const std::string& a_oPath) {
  const bool exists = text_resource::Load(a_oPath).has_value();
  text_resource::Release(a_oPath);  // only asked whether it is there; the table reads it again
  return exists;
}

}  // namespace

std::string_view GData::LanguageNameOf(std::string_view countryCode) {
  return countryCode == KDefine::B_KOREA_COUNTRY_CODE ? "Korean" : "English";
}

std::string GData::LanguageTablePath(std::string_view countryCode) {
  const std::string common(KDefine::U_TABLE_PATH_G_COMMON_STRING_TABLE);
  const std::string path = common + "_" + std::string(LanguageNameOf(countryCode));
  return ResourceExists(path) ? path : std::string(KDefine::U_TABLE_PATH_G_ENGLISH_COMMON_STRING_TABLE);
}

std::optional<std::string> GData::TextInLanguage(std::string_view countryCode, std::string_view key) {
  const std::string common(KDefine::U_TABLE_PATH_G_COMMON_STRING_TABLE);
  CStringTable table;
  if (ResourceExists(common)) table.LoadStringsFromRes(common);
  table.LoadStringsFromRes(LanguageTablePath(countryCode));
  if (!table.HasString(key)) return std::nullopt;
  return table.GetString(key);
}

bool GData::ChangeLanguage(std::string_view countryCode) {
  const std::string common(KDefine::U_TABLE_PATH_G_COMMON_STRING_TABLE);
  const std::string path = LanguageTablePath(countryCode);
  CStringTable* table = CStringTable::Instance();
  // The texts of the language shown before must not outlive the switch where the new table
  // has no row for a key: start again from the common table.
  table->Reset();
  if (ResourceExists(common)) table->LoadStringsFromRes(common);
  std::string error;
  if (table->LoadStringsFromRes(path, &error)) return true;
  ShowLogError("GData: the text table {0} cannot be read: {1}", path, error);
  return false;
}
