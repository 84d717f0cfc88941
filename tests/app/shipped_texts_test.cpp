// Every text key the shipped scenes and templates show has its text in Korean and in English. A
// key missing from one language would show the key itself to those players. The common table
// is read first and the language's over it, so a key may also live in the common table alone
// when it reads the same in both (the language names); a key that one language table has and
// the other lacks is a forgotten translation.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "editor/editor_tiles_handler.h"
#include "editor/oz_slp_buttons.h"
#include "editor/zt_notice_popup.h"
#include "framework/tables/string_table.h"
#include "menus/list/list_buttons_handler.h"
#include "menus/notice_panel.h"
#include "menus/startup/c_sub_start_scene_manager.h"
#include "player/progress_save.h"
#include "services/ads/c_house_ad_card.h"

namespace {

const std::string kRoot = std::string(QUENLODE_SOURCE_DIR) + "/assets";

void CollectKeys(const nlohmann::json& a_oNode, std::set<std::string>& a_oKeys) {
  if (a_oNode.is_object()) {
    for (const auto& [name, value] : a_oNode.items()) {
      if (name == "m_oKey" && value.is_string() && !value.get<std::string>().empty())
        a_oKeys.insert(value.get<std::string>());
      CollectKeys(value, a_oKeys);
    }
  } else if (a_oNode.is_array()) {
    for (const auto& item : a_oNode) CollectKeys(item, a_oKeys);
  }
}

std::set<std::string> ShownKeys() {
  std::set<std::string> keys;
  for (const char* folder : {"Scenes", "Prefabs"}) {
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(kRoot + "/" + folder, ec), end; !ec && it != end;
         it.increment(ec)) {
      if (it->path().extension() != ".json") continue;
      std::ifstream in(it->path());
      CollectKeys(nlohmann::json::parse(in, nullptr, false), keys);
    }
  }
  return keys;
}

void Load(CStringTable& a_oTable, const char* a_pName) {
  std::string error;
  EXPECT_TRUE(a_oTable.LoadStringsFromFile(kRoot + "/Tables/Global/StringInfo/" + a_pName + ".csv", &error)) << error;
}

TEST(ShippedTexts, EveryShownKeyHasItsTextInBothLanguages) {
  CStringTable common, korean, english;
  Load(common, "G_StringTable_Common");
  Load(korean, "G_StringTable_Common_Korean");
  Load(english, "G_StringTable_Common_English");
  const std::set<std::string> keys = ShownKeys();
  ASSERT_FALSE(keys.empty());
  for (const std::string& key : keys) {
    const bool neutral = common.HasString(key) && !korean.HasString(key) && !english.HasString(key);
    if (neutral) continue;
    EXPECT_TRUE(korean.HasString(key)) << key << " has no Korean text";
    EXPECT_TRUE(english.HasString(key)) << key << " has no English text";
  }
}

// The keys the code itself shows (toasts, notices, titles, the words it writes into labels):
// none of them may be read by a player as its key or in the other language.
TEST(ShippedTexts, EveryKeyTheCodeShowsHasItsTextInBothLanguages) {
  CStringTable korean, english;
  Load(korean, "G_StringTable_Common_Korean");
  Load(english, "G_StringTable_Common_English");
  const std::string_view keys[] = {
      CProgressSave::kToastKey,
      OzSlpButtons::saveOkKey,
      OzSlpButtons::loadFailKey,
      OzSlpButtons::saveWarnKey,
      OzSlpButtons::saveFailKey,
      OzSlpButtons::loadBrokenKey,
      ZtNoticePopup::saveOkKey,
      EditorTilesHandler::kTestLoadFailKey,
      ListButtonsHandler::kChapterWordKey,
      CSubStartSceneManager::kLoadingTextKey,
      NoticePanel::TitleKeyOf("LanguageFunc"),
      NoticePanel::TitleKeyOf("LikeFunc"),
      NoticePanel::TitleKeyOf("ExitGameFunc"),
      CHouseAdCard::kRewardedTitleKey,
      CHouseAdCard::kInterstitialTitleKey,
      CHouseAdCard::kRewardCountdownKey,
      CHouseAdCard::kCloseCountdownKey,
      CHouseAdCard::kCloseReadyKey,
  };
  for (std::string_view key : keys) {
    ASSERT_FALSE(key.empty());
    EXPECT_TRUE(korean.HasString(key)) << key << " has no Korean text";
    EXPECT_TRUE(english.HasString(key)) << key << " has no English text";
  }
  // The three questions do not all read "Notice".
  EXPECT_NE(NoticePanel::TitleKeyOf("LikeFunc"), NoticePanel::TitleKeyOf("ExitGameFunc"));
  // A chapter button's click reads the chapter as the label's second word: the word before it
  // must be one word in every language.
  for (const CStringTable* table : {&korean, &english})
    EXPECT_EQ(table->GetString(ListButtonsHandler::kChapterWordKey).find(' '), std::string::npos);
  // "{0}" stands for the file in the editor's failure texts and for the seconds left in the ad
  // card's countdowns.
  for (std::string_view key : {OzSlpButtons::saveFailKey, OzSlpButtons::loadBrokenKey,
                               CHouseAdCard::kRewardCountdownKey, CHouseAdCard::kCloseCountdownKey})
    for (const CStringTable* table : {&korean, &english})
      EXPECT_NE(table->GetString(key).find("{0}"), std::string::npos) << key;
}

}  // namespace
