// The command-line values of the services' settings.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/static_state.h"
#include "services/native/service_settings.h"

namespace {

TEST(ServiceSettings, PlatformAdsAndStoreModeWords) {
  // Starting at NONE means the first check passes only if the parser really writes its output
  // argument.
  EServicePlatform platform = EServicePlatform::NONE;
  EXPECT_TRUE(CServiceSettings::ParsePlatform("desktop", platform));
  EXPECT_EQ(platform, EServicePlatform::DESKTOP);
  EXPECT_TRUE(CServiceSettings::ParsePlatform("phone", platform));
  EXPECT_EQ(platform, EServicePlatform::PHONE);
  // Matching is case-sensitive, so the capital P is refused and the PHONE stored just above must
  // survive both refusals.
  EXPECT_FALSE(CServiceSettings::ParsePlatform("Phone", platform));
  EXPECT_FALSE(CServiceSettings::ParsePlatform("", platform));
  EXPECT_EQ(platform, EServicePlatform::PHONE);  // untouched by a refusal

  EHouseAdsMode mode = EHouseAdsMode::NONE;
  for (const auto& [word, expected] :
       {std::pair{"fill", EHouseAdsMode::FILL}, std::pair{"none", EHouseAdsMode::NO_FILL},
        std::pair{"fail", EHouseAdsMode::FAIL}}) {
    EXPECT_TRUE(CServiceSettings::ParseAdsMode(word, mode)) << word;
    EXPECT_EQ(mode, expected) << word;
  }
  // The word for NO_FILL is "none"; a spelling taken from the enumerator is refused.
  EXPECT_FALSE(CServiceSettings::ParseAdsMode("nofill", mode));

  EStoreMode store = EStoreMode::NONE;
  for (const auto& [word, expected] :
       {std::pair{"approve", EStoreMode::APPROVE}, std::pair{"decline", EStoreMode::DECLINE},
        std::pair{"fail", EStoreMode::FAIL}}) {
    EXPECT_TRUE(CServiceSettings::ParseStoreMode(word, store)) << word;
    EXPECT_EQ(store, expected) << word;
  }
  // A word that merely begins with a valid one, here "decline", is refused; store still holds FAIL
  // from the last loop pass.
  EXPECT_FALSE(CServiceSettings::ParseStoreMode("declined", store));
  EXPECT_EQ(store, EStoreMode::FAIL);  // untouched by a refusal
}

TEST(ServiceSettings, CountryCodeIsTwoLettersUpperCased) {
  std::string code = "KR";
  EXPECT_TRUE(CServiceSettings::ParseCountryCode("de", code));
  EXPECT_EQ(code, "DE");
  // The last entry is one accented letter in UTF-8: two bytes long, so a length check alone would
  // accept it.
  for (const char* bad : {"", "D", "DEU", "1A", "d-", "\xc3\xa9"}) {
    EXPECT_FALSE(CServiceSettings::ParseCountryCode(bad, code)) << bad;
    EXPECT_EQ(code, "DE");
  }
}

TEST(ServiceSettings, DefaultsAreAPhoneThatFillsAds) {
  // Settings are process-wide, so values left by an earlier test would otherwise hide the
  // defaults.
  static_state::ResetAll();
  EXPECT_TRUE(CServiceSettings::IsMobilePlatform());
  EXPECT_EQ(CServiceSettings::Get().m_eAdsMode, EHouseAdsMode::FILL);
  EXPECT_TRUE(CServiceSettings::Get().m_oCountryCode.empty());
}

}  // namespace
