#include "services/native/service_settings.h"

#include <cctype>

#include "framework/core/static_state.h"

STServiceSettings& CServiceSettings::Get() { return CStaticState<STServiceSettings>::Get(); }

bool CServiceSettings::IsMobilePlatform() { return Get().m_ePlatform == EServicePlatform::PHONE; }

bool CServiceSettings::ParsePlatform(std::string_view a_oText, EServicePlatform& a_eOut) {
  if (a_oText == "phone") {
    a_eOut = EServicePlatform::PHONE;
  } else if (a_oText == "desktop") {
    a_eOut = EServicePlatform::DESKTOP;
  } else {
    return false;
  }
  return true;
}

bool CServiceSettings::ParseAdsMode(std::string_view a_oText, EHouseAdsMode& a_eOut) {
  if (a_oText == "fill") {
    a_eOut = EHouseAdsMode::FILL;
  } else if (a_oText == "none") {
    a_eOut = EHouseAdsMode::NO_FILL;
  } else if (a_oText == "fail") {
    a_eOut = EHouseAdsMode::FAIL;
  } else {
    return false;
  }
  return true;
}

bool CServiceSettings::ParseStoreMode(std::string_view a_oText, EStoreMode& a_eOut) {
  if (a_oText == "approve") {
    a_eOut = EStoreMode::APPROVE;
  } else if (a_oText == "decline") {
    a_eOut = EStoreMode::DECLINE;
  } else if (a_oText == "fail") {
    a_eOut = EStoreMode::FAIL;
  } else {
    return false;
  }
  return true;
}

bool CServiceSettings::ParseCountryCode(std::string_view a_oText, std::string& a_oOut) {
  if (a_oText.size() != 2) return false;
  std::string code;
  for (char c : a_oText) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  a_oOut = code;
  return true;
}
