/*
 * Gives access to the shared service settings and parses words into enum values or a country code.
 * The parsers never touch the settings: they fill the caller's output, or return false and leave
 * it unchanged.
 */
#include "services/native/service_settings.h"

#include <cctype>
#include <cstddef>
#include <utility>

#include "framework/core/static_state.h"

STServiceSettings& CServiceSettings::Get() { return CStaticState<STServiceSettings>::Get(); }

// Follows the setting, not the machine: a desktop run set to PHONE counts as mobile.
bool CServiceSettings::IsMobilePlatform() { return Get().m_ePlatform == EServicePlatform::PHONE; }

namespace {

// The value a word of the command line names, from a table of (word, value) pairs; false and
// a_eOut untouched for any other word.
template <typename E, size_t N>
bool ParseWord(std::string_view a_oText, const std::pair<std::string_view, E> (&a_oWords)[N], E& a_eOut) {
  // The match is exact and case-sensitive: "phone" is found, "Phone" is not.
  for (const auto& [word, value] : a_oWords) {
    if (a_oText != word) continue;
    a_eOut = value;
    return true;
  }
  return false;
}

}  // namespace

bool CServiceSettings::ParsePlatform(std::string_view a_oText, EServicePlatform& a_eOut) {
  static constexpr std::pair<std::string_view, EServicePlatform> kWords[] = {{"phone", EServicePlatform::PHONE},
                                                                             {"desktop", EServicePlatform::DESKTOP}};
  return ParseWord(a_oText, kWords, a_eOut);
}

bool CServiceSettings::ParseAdsMode(std::string_view a_oText, EHouseAdsMode& a_eOut) {
  static constexpr std::pair<std::string_view, EHouseAdsMode> kWords[] = {
      {"fill", EHouseAdsMode::FILL}, {"none", EHouseAdsMode::NO_FILL}, {"fail", EHouseAdsMode::FAIL}};
  return ParseWord(a_oText, kWords, a_eOut);
}

bool CServiceSettings::ParseStoreMode(std::string_view a_oText, EStoreMode& a_eOut) {
  static constexpr std::pair<std::string_view, EStoreMode> kWords[] = {
      {"approve", EStoreMode::APPROVE}, {"decline", EStoreMode::DECLINE}, {"fail", EStoreMode::FAIL}};
  return ParseWord(a_oText, kWords, a_eOut);
}

bool CServiceSettings::ParseCountryCode(std::string_view a_oText, std::string& a_oOut) {
  if (a_oText.size() != 2) return false;
  // Built apart from a_oOut so that "k1", failing at its second letter, changes nothing; "kr"
  // gives "KR". Only the form is checked, so "zz" passes too.
  std::string code;
  for (char c : a_oText) {
    // Without the cast, a byte above 127 could be a negative char, for which isalpha is undefined.
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  a_oOut = code;
  return true;
}
