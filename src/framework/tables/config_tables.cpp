/*
 * Fills the configuration tables from JSON text and derives the values the game reads from them.
 * FromJson parses the text, lets a Reader copy the known fields into the members and returns
 * whether they had the right kind; OnLoaded then works on the filled members, so it has to run
 * after FromJson. An absent field leaves its member as it was, and an unknown field is ignored.
 * Reading goes on after a bad field, so a table whose FromJson returned false may still be partly
 * filled.
 */
#include "framework/tables/config_tables.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {

// Readers that name the field that is wrong, never its value: some values are keys.
struct Reader {
  // May be null; the failure then shows in ok alone.
  std::string* error;
  bool ok = true;

  // Keeps the first reason: ok is tested before it is cleared, so later failures do not overwrite
  // the text.
  void Fail(const std::string& why) {
    if (ok && error) *error = why;
    ok = false;
  }
  // A JSON null counts as present and of the wrong kind, so it fails instead of being skipped like
  // an absent field.
  void Text(const Json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_string()) return Fail(std::string("field ") + key + " is not a text");
    out = it->get<std::string>();
  }
  // Replaces the list, but keeps what was read before a bad element: ["A", 3, "B"] fails and
  // leaves just "A".
  void Texts(const Json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array()) return Fail(std::string("field ") + key + " is not a list");
    out.clear();
    for (const auto& v : *it) {
      if (!v.is_string()) return Fail(std::string("field ") + key + " holds a non-text");
      out.push_back(v.get<std::string>());
    }
  }
  // Merges into the map: a key in the JSON overwrites its entry, and entries it does not mention
  // stay.
  void TextMap(const Json& j, const char* key, std::map<std::string, std::string, std::less<>>& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_object()) return Fail(std::string("field ") + key + " is not an object");
    for (const auto& [k, v] : it->items()) {
      if (!v.is_string()) return Fail(std::string("field ") + key + "." + k + " is not a text");
      out[k] = v.get<std::string>();
    }
  }
  // Each platform's record is an object under the platform's name.
  template <class Record, class Fill>
  void Records(const Json& j, const char* key, std::map<std::string, Record, std::less<>>& out, Fill fill) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_object()) return Fail(std::string("field ") + key + " is not an object");
    for (const auto& [platform, value] : it->items()) {
      if (!value.is_object()) return Fail(std::string("field ") + key + "." + platform + " is not an object");
      // Starts from a fresh record, so a field missing in the JSON is empty and not inherited from
      // an earlier record of the same platform.
      Record record;
      // The nested reads share this Reader, so a bad field inside a record also clears ok. The
      // record is stored even then.
      fill(*this, value, record);
      out[platform] = std::move(record);
    }
  }
};

// With exceptions off, broken or empty text gives a discarded value. Valid JSON of another kind,
// such as [1], is refused too, because the readers look fields up by name.
bool ParseObject(std::string_view text, Json& out, std::string* error) {
  out = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (out.is_discarded() || !out.is_object()) {
    if (error) *error = "is not a JSON object";
    return false;
  }
  return true;
}

// Appends in order what the list lacks: [A, B] with [B, C] gives [A, B, C]. The two must be
// different vectors, as push_back may move the elements being walked.
void AddValue(std::vector<std::string>& list, const std::vector<std::string>& values) {
  for (const auto& v : values)
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

}  // namespace

bool CProjectInfoTable::FromJson(std::string_view a_oText, std::string* a_pError) {
  Json j;
  if (!ParseObject(a_oText, j, a_pError)) return false;
  Reader r{a_pError};
  r.Text(j, "m_oCompanyName", m_oCompanyName);
  r.Text(j, "m_oProjectName", m_oProjectName);
  r.Text(j, "m_oProductName", m_oProductName);
  r.Text(j, "m_oServiceURL", m_oServiceURL);
  r.Text(j, "m_oPersonalURL", m_oPersonalURL);
  r.Records(j, "m_oProjectInfoList", m_oProjectInfoList, [](Reader& rr, const Json& v, STProjectInfo& p) {
    rr.Text(v, "m_oAppID", p.m_oAppID);
    rr.Text(v, "m_oBuildNumber", p.m_oBuildNumber);
    rr.Text(v, "m_oBuildVersion", p.m_oBuildVersion);
    rr.Text(v, "m_oStoreURL", p.m_oStoreURL);
    rr.Text(v, "m_oDeveloperURL", p.m_oDeveloperURL);
    rr.Text(v, "m_oSupportMail", p.m_oSupportMail);
  });
  return r.ok;
}

// Copies the record, so a later change to the map shows after the next OnLoaded. Without a
// "Google" entry the record is emptied.
void CProjectInfoTable::OnLoaded() {
  auto it = m_oProjectInfoList.find("Google");
  m_stProjectInfo = it == m_oProjectInfoList.end() ? STProjectInfo() : it->second;
}

bool CPluginInfoTable::FromJson(std::string_view a_oText, std::string* a_pError) {
  Json j;
  if (!ParseObject(a_oText, j, a_pError)) return false;
  Reader r{a_pError};
  if (auto it = j.find("m_eBannerAdsType"); it != j.end()) {
    // The kind is tested first because get<int> throws on a text. -1 and 0 pass; 1 is MAX_VALUE,
    // the excluded upper bound.
    if (!it->is_number_integer() || it->get<int>() < static_cast<int>(EAdsType::NONE) ||
        it->get<int>() >= static_cast<int>(EAdsType::MAX_VALUE))
      r.Fail("field m_eBannerAdsType is not an ads type");
    else
      m_eBannerAdsType = static_cast<EAdsType>(it->get<int>());
  }
  r.Text(j, "m_oAttributionDevKey", m_oAttributionDevKey);
  r.Records(j, "m_oIronSourcePluginInfoList", m_oIronSourcePluginInfoList,
            [](Reader& rr, const Json& v, STIronSourcePluginInfo& p) {
              rr.Text(v, "m_oAppKey", p.m_oAppKey);
              rr.Text(v, "m_oBannerAdsPlacement", p.m_oBannerAdsPlacement);
              rr.Text(v, "m_oRewardAdsPlacement", p.m_oRewardAdsPlacement);
              rr.Text(v, "m_oFullscreenAdsPlacement", p.m_oFullscreenAdsPlacement);
            });
  return r.ok;
}

// The key here is "Android", while the project info is listed under "Google".
void CPluginInfoTable::OnLoaded() {
  auto it = m_oIronSourcePluginInfoList.find("Android");
  m_stIronSourcePluginInfo = it == m_oIronSourcePluginInfoList.end() ? STIronSourcePluginInfo() : it->second;
}

bool CDefineSymbolTable::FromJson(std::string_view a_oText, std::string* a_pError) {
  Json j;
  if (!ParseObject(a_oText, j, a_pError)) return false;
  Reader r{a_pError};
  r.Texts(j, "m_oCommonDefineSymbolList", m_oCommonDefineSymbolList);
  r.Texts(j, "m_oSubCommonDefineSymbolList", m_oSubCommonDefineSymbolList);
  r.Texts(j, "m_oStandaloneDefineSymbolList", m_oStandaloneDefineSymbolList);
  r.Texts(j, "m_oMacDefineSymbolList", m_oMacDefineSymbolList);
  r.Texts(j, "m_oWndsDefineSymbolList", m_oWndsDefineSymbolList);
  r.Texts(j, "m_oiOSDefineSymbolList", m_oiOSDefineSymbolList);
  r.Texts(j, "m_oAndroidDefineSymbolList", m_oAndroidDefineSymbolList);
  r.Texts(j, "m_oGoogleDefineSymbolList", m_oGoogleDefineSymbolList);
  r.Texts(j, "m_oOneStoreDefineSymbolList", m_oOneStoreDefineSymbolList);
  r.Texts(j, "m_oGalaxyStoreDefineSymbolList", m_oGalaxyStoreDefineSymbolList);
  return r.ok;
}

void CDefineSymbolTable::OnLoaded() {
  // Pointers let the loop change the members themselves. A second run adds nothing, since AddValue
  // skips what is there.
  for (auto* list : {&m_oStandaloneDefineSymbolList, &m_oiOSDefineSymbolList, &m_oAndroidDefineSymbolList}) {
    AddValue(*list, m_oCommonDefineSymbolList);
    AddValue(*list, m_oSubCommonDefineSymbolList);
  }
  // Comes last, so a symbol that is also common keeps its earlier place.
  AddValue(m_oAndroidDefineSymbolList, m_oGoogleDefineSymbolList);
}

bool CDeviceInfoTable::FromJson(std::string_view a_oText, std::string* a_pError) {
  Json j;
  if (!ParseObject(a_oText, j, a_pError)) return false;
  Reader r{a_pError};
  r.Texts(j, "AdmobDeviceIDList", AdmobDeviceIDList);
  return r.ok;
}

bool CBuildInfoTable::FromJson(std::string_view a_oText, std::string* a_pError) {
  Json j;
  if (!ParseObject(a_oText, j, a_pError)) return false;
  Reader r{a_pError};
  r.TextMap(j, "m_oOptionList", m_oOptionList);
  return r.ok;
}

bool CBuildOptionTable::FromJson(std::string_view a_oText, std::string* a_pError) {
  Json j;
  if (!ParseObject(a_oText, j, a_pError)) return false;
  Reader r{a_pError};
  r.TextMap(j, "m_oOptionList", m_oOptionList);
  return r.ok;
}
