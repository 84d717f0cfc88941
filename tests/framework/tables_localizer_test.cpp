/*
 * Checks how a label takes its words from the shared string table through a localizer on the same
 * object. The fixture cases load CSV text into the table, step the engine once so that the
 * localizer writes the text of its key, and some then change the table or the key. Neither change
 * is relied on to show by itself: a broadcast or a direct ResetLocalize makes the label look its
 * key up again. The table outlives a test, so the fixture empties it each time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/tables/framework_services.h"
#include "framework/tables/k_define.h"
#include "framework/tables/localizer.h"
#include "framework/tables/string_table.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "support/temp_dir.h"

namespace {

class Localizer : public ::testing::Test {
 protected:
  void TearDown() override { CStringTable::Instance()->Reset(); }

  // The placeholder differs from every key and table text used here, so a changed label proves
  // that the localizer wrote to it.
  qe::Text* MakeLabel(const std::string& key) {
    qe::GameObject* label = engine.createObject("Label");
    qe::Text* text = label->addComponent<qe::Text>();
    text->text = "from the scene";
    label->addComponent<CLocalizer>()->SetKey(key);
    return text;
  }

  qe::Engine engine;
};

TEST_F(Localizer, ShowsTheTextOfItsKeyAndFollowsALanguageSwitch) {
  CStringTable::Instance()->LoadStrings("ID,String,Replace\nBTN_OK,OK,0\n");
  qe::Text* ok = MakeLabel("BTN_OK");
  qe::Text* missing = MakeLabel("NO_SUCH_KEY");
  engine.step(0.016f);
  EXPECT_EQ(ok->text, "OK");
  EXPECT_EQ(missing->text, "NO_SUCH_KEY");  // an absent key shows the key

  CStringTable::Instance()->LoadStrings("ID,String,Replace\nBTN_OK,확인,0\n");
  EXPECT_EQ(ok->text, "OK");  // nothing changes until the labels are told
  engine.broadcastToAll(KDefine::U_FUNC_NAME_RESET_LOCALIZE);
  EXPECT_EQ(ok->text, "확인");
}

TEST_F(Localizer, ChangingTheKeyTakesResetLocalize) {
  CStringTable::Instance()->LoadStrings("ID,String,Replace\nTAB_NOTICE,Notice,0\nTAB_UNDO,Undo,0\n");
  qe::Text* title = MakeLabel("TAB_NOTICE");
  engine.step(0.016f);
  auto* localizer = title->gameObject()->getComponent<CLocalizer>();
  localizer->SetKey("TAB_UNDO");
  localizer->ResetLocalize();
  EXPECT_EQ(title->text, "Undo");
}

// BTN_OK is in the table, so "Quen" would turn into "OK" if the localizer wrote; the input field
// on the same object must prevent that at the first step and at the broadcast.
TEST_F(Localizer, AnInputFieldKeepsWhatThePlayerTyped) {
  CStringTable::Instance()->LoadStrings("ID,String,Replace\nBTN_OK,OK,0\n");
  qe::GameObject* field = engine.createObject("Name");
  qe::Text* text = field->addComponent<qe::Text>();
  text->text = "Quen";
  field->addComponent<qe::InputField>();
  field->addComponent<CLocalizer>()->SetKey("BTN_OK");
  engine.step(0.016f);
  engine.broadcastToAll(KDefine::U_FUNC_NAME_RESET_LOCALIZE);
  EXPECT_EQ(text->text, "Quen");
}

TEST_F(Localizer, ScenesPlaceItByItsTypeName) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Templates");
  std::ofstream(dir.file("Templates/Label.json"))
      << R"({"object": {"name": "Label", "components": [{"Text": {"text": "?"}}, {"CLocalizer": {"m_oKey": "BTN_OK"}}]}})";
  engine.resources().addRoot(dir.path().string());
  // The template names its components by string, so both registrations come before instantiate has
  // to build them.
  qe::registerEngineComponents();
  RegisterTableComponents();
  CStringTable::Instance()->LoadStrings("ID,String,Replace\nBTN_OK,OK,0\n");
  std::string error;
  qe::GameObject* label = qe::instantiate("Templates/Label", nullptr, &error);
  ASSERT_NE(label, nullptr) << error;
  engine.step(0.016f);
  EXPECT_EQ(label->getComponent<qe::Text>()->text, "OK");
  EXPECT_EQ(label->getComponent<CLocalizer>()->Key(), "BTN_OK");
}

TEST(LocalizerLanguage, KoreaGetsKoreanAndEveryOtherCountryEnglish) {
  EXPECT_EQ(CLocalizer::LanguageTablePath("KR"), KDefine::U_TABLE_PATH_G_KOREAN_COMMON_STRING_TABLE);
  // The country code is matched exactly: lower-case "kr" gets English, like an empty or unknown
  // code.
  for (std::string_view code : {"US", "DE", "Unknown", "", "kr"})
    EXPECT_EQ(CLocalizer::LanguageTablePath(code), KDefine::U_TABLE_PATH_G_ENGLISH_COMMON_STRING_TABLE) << code;
}

}  // namespace
