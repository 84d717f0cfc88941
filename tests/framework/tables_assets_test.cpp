// The shipped tables, consent texts and configuration assets: every one loads, and the text
// tables carry every key the game looks up, in both languages.
#include <gtest/gtest.h>

#include <utf8cpp/utf8.h>
#include <algorithm>
#include <cctype>

#include "framework/core/static_state.h"
#include "framework/tables/config_tables.h"
#include "framework/tables/k_define.h"
#include "framework/tables/string_table.h"
#include "framework/tables/text_resource.h"
#include "framework/tables/value_table.h"
#include "platform/core/engine_log.h"

namespace {

// Decodes whole code points, so the range test sees syllables and not bytes: "OK 확인" returns true
// at 확, U+D655. Only the precomposed syllable block U+AC00 to U+D7A3 counts; single letters such
// as U+3131 do not, and empty text gives false. utf8::next throws on malformed UTF-8, which fails
// the calling test.
bool HasHangul(const std::string& text) {
  for (auto it = text.begin(); it != text.end();) {
    uint32_t cp = utf8::next(it, text.end());
    if (cp >= 0xAC00 && cp <= 0xD7A3) return true;
  }
  return false;
}

// Tests that read shipped files need this fixture: the loader is shared static state, and the
// plain ConfigAssets tests below run without one.
class ShippedAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    text_resource::SetLoader(text_resource::MakeFolderLoader({std::string(QUENLODE_SOURCE_DIR) + "/assets"}));
  }
  void TearDown() override {
    static_state::ResetAll();  // the loader and every configuration asset read
  }

  // A failed load is reported but does not stop the test, so further failures on the same table
  // may only follow from this one.
  static void LoadStrings(CStringTable& t, std::string_view path) {
    std::string error;
    EXPECT_TRUE(t.LoadStringsFromRes(path, &error)) << path << ": " << error;
  }
};

TEST_F(ShippedAssets, ValueTableLoads) {
  CValueTable t;
  std::string error;
  // Stops here on failure, because the lookups below would have no loaded table to read. Their
  // defaults, "" and 0, differ from the expected values, so a missing key fails too.
  ASSERT_TRUE(t.LoadValuesFromRes(KDefine::U_TABLE_PATH_G_COMMON_VALUE_TABLE, &error)) << error;
  EXPECT_EQ(t.GetString("G_TABLE_VERSION", ""), "1.0.0");
  EXPECT_EQ(t.GetInt("G_INVEN_SLOT_COUNT", 0), 7);
}

TEST_F(ShippedAssets, LanguageTablesHoldEveryKeyInTheirLanguage) {
  CStringTable korean;
  LoadStrings(korean, KDefine::U_TABLE_PATH_G_KOREAN_COMMON_STRING_TABLE);
  CStringTable english;
  LoadStrings(english, KDefine::U_TABLE_PATH_G_ENGLISH_COMMON_STRING_TABLE);
  for (std::string_view key : KDefine::ST_KEYS) {
    EXPECT_TRUE(korean.HasString(key)) << key;
    EXPECT_TRUE(english.HasString(key)) << key;
  }
  // Both languages list the same keys, so a switch never leaves the other language behind.
  std::vector<std::string> koreanKeys, englishKeys;
  for (const auto& [k, v] : korean.StringList()) koreanKeys.push_back(k);
  for (const auto& [k, v] : english.StringList()) englishKeys.push_back(k);
  // Compares the keys in iteration order, so both lists must hold the same keys and also yield
  // them in the same order.
  EXPECT_EQ(koreanKeys, englishKeys);

  for (const auto& [key, text] : korean.StringList()) {
    EXPECT_TRUE(HasHangul(text)) << key << ": " << text;
    // Catches an entry that was copied from the other language and never translated.
    EXPECT_NE(text, english.GetString(key)) << key;
  }
  for (const auto& [key, text] : english.StringList()) {
    EXPECT_FALSE(text.empty()) << key;
    EXPECT_FALSE(HasHangul(text)) << key;
    EXPECT_EQ(text.find('"'), std::string::npos) << key << ": quotes would be cut off at the ends";
  }
}

TEST_F(ShippedAssets, CommonTableFallsBackToEnglish) {
  CStringTable common;
  LoadStrings(common, KDefine::U_TABLE_PATH_G_COMMON_STRING_TABLE);
  CStringTable english;
  LoadStrings(english, KDefine::U_TABLE_PATH_G_ENGLISH_COMMON_STRING_TABLE);
  for (const auto& [key, text] : english.StringList()) {
    // The start screen's loading word waits for the language: the common table must not have it.
    if (key == "TXT_LOADING") {
      EXPECT_FALSE(common.HasString(key));
      continue;
    }
    EXPECT_EQ(common.GetString(key), text) << key;
  }
  // The loop above matches common texts to English ones, which may hold no Hangul, so this name
  // must be a key that the common table adds itself.
  EXPECT_EQ(common.GetString("TXT_LANGUAGE_KO"), "한국어");

  // At start-up the language table goes over the common one.
  ASSERT_TRUE(common.LoadStringsFromRes(KDefine::U_TABLE_PATH_G_KOREAN_COMMON_STRING_TABLE));
  EXPECT_EQ(common.GetString("BTN_OK"), "확인");
  // Every Korean text must contain Hangul, so "English" cannot come from the second load. It shows
  // that loading over a filled table replaces matching keys and keeps the rest.
  EXPECT_EQ(common.GetString("TXT_LANGUAGE_EN"), "English");
}

TEST_F(ShippedAssets, ConsentTextsExistInBothLanguages) {
  // The flag says whether the text must contain Hangul; an English text with even one syllable
  // fails.
  const std::pair<std::string_view, bool> texts[] = {
      {KDefine::AS_DATA_PATH_KOREAN_SERVICE_TEXT, true},
      {KDefine::AS_DATA_PATH_KOREAN_PERSONAL_TEXT, true},
      {KDefine::AS_DATA_PATH_ENGLISH_SERVICE_TEXT, false},
      {KDefine::AS_DATA_PATH_ENGLISH_PERSONAL_TEXT, false},
  };
  for (const auto& [path, korean] : texts) {
    auto text = text_resource::Load(path);
    ASSERT_TRUE(text) << path;
    EXPECT_TRUE(utf8::is_valid(text->begin(), text->end())) << path;
    // The size is in bytes, not characters: a Hangul syllable takes three, so 67 of them (201
    // bytes) would already pass.
    EXPECT_GT(text->size(), 200u) << path;
    EXPECT_EQ(HasHangul(*text), korean) << path;
  }
}

TEST_F(ShippedAssets, ProjectAndPluginInfoUseTheGooglePlayRecords) {
  const CProjectInfoTable& project = CProjectInfoTable::Load();
  EXPECT_EQ(CProjectInfoTable::Filepath(), KDefine::U_SCRIPTABLE_PATH_G_PROJECT_INFO_TABLE);
  EXPECT_EQ(project.m_oProductName, "Quenlode");
  const STProjectInfo& info = project.ProjectInfo();
  // The record handed out must be the one listed under "Google"; at() throws if that entry is
  // missing, which also fails the test.
  EXPECT_EQ(info.m_oAppID, project.m_oProjectInfoList.at("Google").m_oAppID);
  // Needed for the store URL check below as well, since searching for an empty id would succeed at
  // position 0.
  EXPECT_FALSE(info.m_oAppID.empty());
  EXPECT_EQ(info.m_oBuildNumber, "1");
  EXPECT_EQ(info.m_oBuildVersion, "1.0.0");
  EXPECT_NE(info.m_oStoreURL.find(info.m_oAppID), std::string::npos);
  EXPECT_NE(info.m_oSupportMail.find('@'), std::string::npos);
  EXPECT_FALSE(info.m_oDeveloperURL.empty());
  EXPECT_FALSE(project.m_oServiceURL.empty());
  EXPECT_FALSE(project.m_oPersonalURL.empty());

  const CPluginInfoTable& plugin = CPluginInfoTable::Load();
  EXPECT_EQ(plugin.m_eBannerAdsType, EAdsType::IRON_SOURCE);
  const STIronSourcePluginInfo& ads = plugin.IronSourcePluginInfo();
  EXPECT_EQ(ads.m_oAppKey, plugin.m_oIronSourcePluginInfoList.at("Android").m_oAppKey);
  EXPECT_FALSE(ads.m_oAppKey.empty());
  EXPECT_FALSE(ads.m_oRewardAdsPlacement.empty());
  EXPECT_FALSE(ads.m_oFullscreenAdsPlacement.empty());
  const std::string& key = plugin.m_oAttributionDevKey;
  EXPECT_EQ(key.size(), 22u);
  // The unsigned char parameter matters, as std::isalnum is undefined for negative char values.
  // all_of accepts an empty string, so the length check above is what rejects a missing key.
  EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c); }));
}

TEST_F(ShippedAssets, OtherAssetsLoad) {
  const CDefineSymbolTable& symbols = CDefineSymbolTable::Load();
  for (const auto* list :
       {&symbols.m_oStandaloneDefineSymbolList, &symbols.m_oiOSDefineSymbolList, &symbols.m_oAndroidDefineSymbolList}) {
    EXPECT_NE(std::find(list->begin(), list->end(), "QUENLODE"), list->end());
    EXPECT_NE(std::find(list->begin(), list->end(), "ADS_MODULE_ENABLE"), list->end());
  }
  const auto& android = symbols.m_oAndroidDefineSymbolList;
  // Only the Android list is checked for the store symbol.
  EXPECT_NE(std::find(android.begin(), android.end(), "GOOGLE_PLAY_STORE"), android.end());
  EXPECT_TRUE(CDeviceInfoTable::Load().AdmobDeviceIDList.empty());
  EXPECT_FALSE(CBuildInfoTable::Load().m_oOptionList.empty());
  EXPECT_FALSE(CBuildOptionTable::Load().m_oOptionList.empty());
}

TEST(ConfigAssets, DefineSymbolsAreCompletedWithoutDuplicates) {
  CDefineSymbolTable t;
  ASSERT_TRUE(t.FromJson(R"({"m_oCommonDefineSymbolList": ["A", "B"], "m_oSubCommonDefineSymbolList": ["B", "C"],
                             "m_oAndroidDefineSymbolList": ["C"], "m_oGoogleDefineSymbolList": ["G", "A"]})",
                         nullptr));
  // FromJson is called directly here, so this step is called by hand before the lists are
  // compared.
  t.OnLoaded();
  // The list's own symbols come first, then the common, sub-common and Google ones, skipping those
  // already present: C, then A and B, then nothing new from B and C, then G, with the second A
  // dropped.
  EXPECT_EQ(t.m_oAndroidDefineSymbolList, (std::vector<std::string>{"C", "A", "B", "G"}));
  // With no symbols of its own, this list is just A, B and C; the Google symbols do not reach it.
  EXPECT_EQ(t.m_oiOSDefineSymbolList, (std::vector<std::string>{"A", "B", "C"}));
  // The common symbols are not added to this list.
  EXPECT_TRUE(t.m_oMacDefineSymbolList.empty());
}

TEST(ConfigAssets, ABadAssetKeepsItsDefaultsAndNeverShowsItsValues) {
  CPluginInfoTable t;
  std::string error;
  // A number where a string belongs is refused, and the error must name the field.
  EXPECT_FALSE(t.FromJson(R"({"m_oAttributionDevKey": 12345})", &error));
  EXPECT_NE(error.find("m_oAttributionDevKey"), std::string::npos);
  EXPECT_FALSE(t.FromJson("not json", &error));

  // A missing resource is logged and the asset starts with its defaults.
  static_state::ResetAll();  // no loader, and the asset read above is dropped
  engine_log::SetEcho(false);
  std::vector<std::string> logged;
  // The address of logged identifies the handler for removal. The lambda holds logged by
  // reference, so it must be removed before the vector goes out of scope, and it copies each
  // message because a string_view does not own its text.
  engine_log::AddHandler(&logged, [&](std::string_view m, std::string_view, ELogType) { logged.emplace_back(m); });
  const CProjectInfoTable& project = CProjectInfoTable::Load();
  // Undone before the checks, because a failing ASSERT_EQ returns at once and would leave the
  // handler registered and the echo off for later tests.
  engine_log::RemoveHandler(&logged);
  engine_log::SetEcho(true);
  EXPECT_TRUE(project.ProjectInfo().m_oAppID.empty());
  // Exactly one message is expected, and stopping here keeps logged[0] from reading an empty
  // vector.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("G_ProjectInfoTable file not found"), std::string::npos);
}

}  // namespace
