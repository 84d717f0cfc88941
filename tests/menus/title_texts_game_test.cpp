// The title's texts in the whole game, driven through the real pointer path: every localised
// label of the shipped title, hidden panels included, reads the chosen language and turns with
// it; the language choice names itself, ticks the language shown and closes on a choice; the
// rating and exit questions carry titles of their own, and a notice opened after them the
// default one again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/g_action.h"
#include "board/g_data.h"
#include "framework/tables/localizer.h"
#include "framework/tables/string_table.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "support/game_session.h"

namespace {

class TitleTextsGameTest : public ::testing::Test {
 protected:
  // A returning player who chose Korean, on a device from a country that asks for no consent.
  void OpenTitleInKorean() {
    GData::userData().watchTutorial = 3;
    GData::userData().currentLanguage = "KR";
    ASSERT_TRUE(game.Open("01.TitleScene"));
    ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "01.TitleScene" && GAction::IS_LOAD_OK(); }, 1200));
    game.Seconds(0.5f);
  }
  qe::GameObject* Find(const std::string& a_oPath) {
    qe::Scene* scene = game.engine().scenes().activeScene();
    if (!scene) return nullptr;
    const size_t slash = a_oPath.find('/');
    qe::GameObject* o = scene->find(a_oPath.substr(0, slash));
    return o && slash != std::string::npos ? o->findPath(a_oPath.substr(slash + 1)) : o;
  }
  bool Shown(const std::string& a_oPath) {
    qe::GameObject* o = Find(a_oPath);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(const std::string& a_oPath) {
    qe::GameObject* o = Find(a_oPath);
    auto* text = o ? o->getComponentInChildren<qe::Text>(true) : nullptr;
    return text ? text->text : "<none>";
  }
  void Tap(const std::string& a_oPath) {
    qe::GameObject* o = Find(a_oPath);
    ASSERT_TRUE(o && o->activeInHierarchy()) << a_oPath;
    game.TapObj(*o);
    game.Seconds(0.4f);
  }
  // Every localised label of the title whose text is not the one its key has in the table of
  // that language (shown and hidden labels alike).
  std::vector<std::string> LabelsNotIn(const char* a_pTable) {
    CStringTable table;
    const std::string base = std::string(QUENLODE_SOURCE_DIR) + "/assets/Tables/Global/StringInfo/";
    EXPECT_TRUE(table.LoadStringsFromFile(base + "G_StringTable_Common.csv"));
    EXPECT_TRUE(table.LoadStringsFromFile(base + a_pTable));
    std::vector<std::string> wrong;
    for (const auto& root : game.engine().scenes().activeScene()->roots()) {
      std::vector<CLocalizer*> labels;
      root->getComponentsInChildren(labels);
      for (CLocalizer* label : labels) {
        auto* text = label->gameObject()->getComponent<qe::Text>();
        if (label->Key().empty() || !text) continue;
        if (text->text != table.GetString(label->Key()))
          wrong.push_back(label->gameObject()->path() + " (" + label->Key() + "): " + text->text);
      }
    }
    return wrong;
  }

  GameSession game;
};

TEST_F(TitleTextsGameTest, EveryLabelReadsTheChosenLanguageAndTheChoiceSwitchesThemAll) {
  OpenTitleInKorean();
  EXPECT_EQ(LabelsNotIn("G_StringTable_Common_Korean.csv"), std::vector<std::string>{});

  Tap("SetupBtn");
  Tap("SettingPanel/Panel/LanguageBtn");
  ASSERT_TRUE(Shown("LanguageFunc"));
  EXPECT_EQ(TextOf("NoticePanel/Panel/TitleBg"), "언어");
  EXPECT_TRUE(Shown("LanguageFunc/KoreanBtn/Selected"));
  EXPECT_FALSE(Shown("LanguageFunc/EnglishBtn/Selected"));

  Tap("LanguageFunc/EnglishBtn");
  EXPECT_FALSE(Shown("NoticePanel")) << "the choice closes once made";
  EXPECT_TRUE(Shown("SettingPanel")) << "the settings it came from stay";
  EXPECT_EQ(GData::userData().currentLanguage, "Unknown");
  EXPECT_EQ(LabelsNotIn("G_StringTable_Common_English.csv"), std::vector<std::string>{});

  // Opened again, the tick has moved to English.
  Tap("SettingPanel/Panel/LanguageBtn");
  EXPECT_EQ(TextOf("NoticePanel/Panel/TitleBg"), "Language");
  EXPECT_FALSE(Shown("LanguageFunc/KoreanBtn/Selected"));
  EXPECT_TRUE(Shown("LanguageFunc/EnglishBtn/Selected"));
}

TEST_F(TitleTextsGameTest, TheRatingAndExitQuestionsCarryTheirOwnTitles) {
  OpenTitleInKorean();
  Tap("LikeBtn");
  ASSERT_TRUE(Shown("LikeFunc"));
  EXPECT_EQ(TextOf("NoticePanel/Panel/TitleBg"), "평가해 주세요");
  game.BackKey();
  game.Seconds(0.3f);
  ASSERT_FALSE(Shown("LikeFunc"));

  game.BackKey();  // nothing open: the exit question
  game.Seconds(0.3f);
  ASSERT_TRUE(Shown("ExitGameFunc"));
  EXPECT_EQ(TextOf("NoticePanel/Panel/TitleBg"), "게임 종료");
  Tap("ExitGameFunc/StayBtn");
  EXPECT_FALSE(Shown("ExitGameFunc"));
  EXPECT_EQ(TextOf("NoticePanel/Panel/TitleBg"), "알림") << "closed, the notice has its default title back";
}

}  // namespace
