// The title's settings: the language switch and the texts that follow it (hidden panels too),
// the support mail and the store links as the device is asked to open them, the like and
// tutorial buttons, the exit button, and the tracking notice's close action.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/core/func.h"
#include "framework/storage/app_info_storage.h"
#include "framework/tables/config_tables.h"
#include "framework/tables/string_table.h"
#include "framework/tables/text_resource.h"
#include "menus/key_manager.h"
#include "menus/local_broad_caster.h"
#include "menus/popup_handler.h"
#include "menus/startup/att_panel.h"
#include "menus/title/my_title_scene_manager.h"
#include "menus/zo_tutorial_front.h"
#include "platform/core/engine_log.h"
#include "platform/device/device.h"
#include "play/play_scene_support.h"
#include "player/user_data_file.h"

namespace {

// Lies below whichever root the folder loader is given, so the same relative path serves both the
// temporary tables and the shipped assets.
constexpr const char* kStringInfo = "Tables/Global/StringInfo/";

// Runs title buttons and panels inside the play scene fixture, with string tables from a temporary
// folder in place of the shipped ones. The text loader is shared state: SetUp points it at the
// temporary folder, some tests repoint it at the assets, and TearDown clears it.
class TitleSettingsTest : public PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    // Tables of the test's own, so that the checks do not hang on the shipped wording.
    WriteTable("G_StringTable_Common", "TXT_HELLO,Hello?,0\nTXT_COMMON,Common,0\n");
    // The three tables are told apart by their keys: TXT_COMMON is in the common one alone,
    // TXT_ONLY_KO in the Korean one alone, and TXT_HELLO in all three with different texts.
    // Reading "Hello?" would mean that no language table was laid over the common one.
    WriteTable("G_StringTable_Common_Korean", "TXT_HELLO,안녕,0\nTXT_ONLY_KO,한국어만,0\n");
    WriteTable("G_StringTable_Common_English", "TXT_HELLO,Hello,0\n");
    text_resource::SetLoader(text_resource::MakeFolderLoader({tables_.path().string()}));
    // With no handler set, an opened address is still recorded by the device, and the mail test
    // expects to find it in the engine log as well.
    engine().device().setOpenURLHandler(nullptr);
  }
  // The loader outlives the fixture, so it is cleared while the temporary folder it points at
  // still exists; a later test would otherwise read from a deleted folder.
  void TearDown() override {
    text_resource::SetLoader(nullptr);
    PlaySceneTest::TearDown();
  }
  // Adds the header row itself, so callers pass data rows only, each with three fields and a
  // closing newline. The stream is a temporary that closes at the end of its statement, so the
  // file is complete before a loader reads it.
  void WriteTable(const std::string& name, const std::string& rows) {
    const std::filesystem::path path = tables_.path() / kStringInfo / (name + ".csv");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "ID,String,Replace\n" << rows;
  }
  // A label showing a key, under parent.
  qe::Text* Localised(const std::string& name, qe::GameObject* parent, const std::string& key) {
    qe::Text* text = Label(name, parent);
    // The localizer sits on the same object as the text it fills. An empty key is allowed and
    // leaves the text alone.
    text->gameObject()->addComponent<CLocalizer>()->SetKey(key);
    return text;
  }
  // The shipped configuration, for the addresses.
  void UseShippedConfiguration() {
    // Holds until the next SetLoader call; from here on the test's own TXT_ keys are no longer
    // served.
    text_resource::SetLoader(text_resource::MakeFolderLoader({std::string(QUENLODE_SOURCE_DIR) + "/assets"}));
  }
  // Presses through the ClickZone child, which holds the button component. A failed assertion here
  // leaves only this helper: the calling test is marked failed but runs on.
  static void Press(ButtonHandler* button) {
    ASSERT_TRUE(button->gameObject()->findChild("ClickZone")->getComponent<qe::Button>()->press());
  }
  // The list grows over the whole test in order of opening, so a test with several presses
  // compares the full list or looks at its last entry.
  const std::vector<std::string>& Opened() { return engine().device().openedURLs(); }

  TempDir tables_;
};

// Each code must replace what the one before it loaded. After "KR", "US" has to turn TXT_ONLY_KO
// back into a missing key, for which GetString returns the key itself. The empty code and the
// lower-case "kr" both end in English, so the match on "KR" is exact.
TEST_F(TitleSettingsTest, ALanguageCodeLoadsItsTableOverTheCommonOne) {
  struct Case {
    const char* code;
    const char* hello;
    const char* onlyKorean;  // a key the English table lacks: no Korean text may stay behind
  };
  // Korean first, so that each English case follows a table that had the Korean-only key.
  const Case cases[] = {{"KR", "안녕", "한국어만"},   {"Unknown", "Hello", "TXT_ONLY_KO"},
                        {"KR", "안녕", "한국어만"},   {"US", "Hello", "TXT_ONLY_KO"},
                        {"", "Hello", "TXT_ONLY_KO"}, {"kr", "Hello", "TXT_ONLY_KO"}};
  CStringTable* table = CStringTable::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_TRUE(GData::ChangeLanguage(c.code));
    EXPECT_EQ(table->GetString("TXT_HELLO"), c.hello);
    EXPECT_EQ(table->GetString("TXT_ONLY_KO"), c.onlyKorean);
    EXPECT_EQ(table->GetString("TXT_COMMON"), "Common") << "the common table stays loaded";
  }
  // A language whose table is not shipped falls back to English.
  std::filesystem::remove(tables_.path() / kStringInfo / "G_StringTable_Common_Korean.csv");
  text_resource::SetLoader(text_resource::MakeFolderLoader({tables_.path().string()}));
  // The fallback still counts as success. "Hello" rather than the common table's "Hello?" proves
  // that the English table was really loaded.
  EXPECT_TRUE(GData::ChangeLanguage("KR"));
  EXPECT_EQ(table->GetString("TXT_HELLO"), "Hello");
}

// Sets up one label for each way a language change can or cannot arrive: visible, hidden below the
// broadcaster, without a key, and hidden with no broadcaster above. Every press is then checked
// against all four.
TEST_F(TitleSettingsTest, LanguageButtonsStoreTheChoiceAndReachHiddenPanelsBelowABroadcaster) {
  // Starts in English so that the first press, Korean, is a real change.
  GData::ChangeLanguage("Unknown");
  qe::GameObject* screen = Obj("Screen");
  qe::Text* shown = Localised("Shown", screen, "TXT_HELLO");
  qe::GameObject* settings = Obj("SettingPanel", screen);
  // Hidden before its labels are made, so they have never been active when the language changes.
  settings->setActive(false);
  qe::Text* hidden = Localised("Text", Obj("TitleBg", settings), "TXT_HELLO");
  qe::Text* noKey = Localised("NoKey", settings, "");
  noKey->text = "as set";
  screen->addComponent<LocalBroadCaster>();
  // A hidden text with no broadcaster above it is out of reach of the broadcast.
  qe::GameObject* loose = Obj("Loose");
  loose->setActive(false);
  qe::Text* unreached = Localised("Text", loose, "TXT_HELLO");
  // The buttons sit in the choice they close.
  qe::GameObject* choice = Obj("LanguageChoice", screen);
  ButtonHandler* korean = Button("KoBtn", BtnType::LAN_KO, choice);
  ButtonHandler* english = Button("EnBtn", BtnType::LAN_EN, choice);
  Frames(1);

  struct Case {
    ButtonHandler* button;
    const char* stored;
    const char* text;
  };
  // Korean comes twice to show that the switch also works back from English, which is stored as
  // "Unknown".
  const Case cases[] = {{korean, "KR", "안녕"}, {english, "Unknown", "Hello"}, {korean, "KR", "안녕"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The previous press closed the choice, and the buttons are its children, so it is reopened
    // for each round.
    choice->setActive(true);
    Press(c.button);
    EXPECT_FALSE(Shown(choice)) << "a choice made closes the question";
    EXPECT_EQ(GData::userData().currentLanguage, c.stored);
    EXPECT_EQ(shown->text, c.text);
    EXPECT_EQ(hidden->text, c.text) << "the hidden panel follows through the broadcaster";
    EXPECT_EQ(noKey->text, "as set") << "a text without a key is left as it is";
    // Created hidden and never reached, this label has not been filled in any language.
    EXPECT_EQ(unreached->text, "");
  }
}

// A stored choice wins over the country. "Unknown" on a "KR" device gives "Hello", because it is a
// choice of English and not a missing value; only an absent value lets the country decide.
TEST_F(TitleSettingsTest, TheTitleShowsTheStoredLanguageElseTheDeviceCountry) {
  struct Case {
    std::optional<std::string> stored;
    const char* country;
    const char* hello;
  };
  const Case cases[] = {
      {std::nullopt, "KR", "안녕"}, {std::nullopt, "US", "Hello"}, {"Unknown", "KR", "Hello"}, {"KR", "US", "안녕"}};
  qe::Text* label = Localised("Text", Obj("Title"), "TXT_HELLO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    // Both inputs are in place before SetupLanguage, which picks the language from them.
    GData::userData().currentLanguage = c.stored;
    CAppInfoStorage::Instance()->SetCountryCode(c.country);
    MyTitleSceneManager::SetupLanguage();
    EXPECT_EQ(label->text, c.hello);
  }
}

// Works from the inside out: first the plain mail body, then the escaping alone, then the whole
// address as a pressed button hands it to the device.
TEST_F(TitleSettingsTest, TheSupportMailCarriesTheDeviceEscaped) {
  UseShippedConfiguration();  // the greeting comes from the shipped text tables
  EXPECT_EQ(ButtonHandler::SupportMailBody("KR", "Phone 9", "Android 14", "1.2.0"),
            "문의사항을 적어주세요: \n\nDevice: Phone 9\nOS: Android 14\nGame Version: 1.2.0");
  EXPECT_EQ(ButtonHandler::SupportMailBody("US", "Phone 9", "Android 14", "1.2.0"),
            "Please write your questions: \n\nDevice: Phone 9\nOS: Android 14\nGame Version: 1.2.0");

  struct Case {
    const char* text;
    const char* escaped;
  };
  // Letters, digits and -._~ stay; everything else is escaped byte by byte in upper-case hex. The
  // two Korean characters take three UTF-8 bytes each, hence six escapes, and a literal % becomes
  // %25.
  const Case cases[] = {
      {"a b", "a%20b"},
      {"line\nnext", "line%0Anext"},
      {"문의", "%EB%AC%B8%EC%9D%98"},
      {"Support: [Quenlode]", "Support%3A%20%5BQuenlode%5D"},
      {"a+b&c=d?e#f%", "a%2Bb%26c%3Dd%3Fe%23f%25"},
      {"keep-._~AZaz09", "keep-._~AZaz09"},
  };
  for (const Case& c : cases) EXPECT_EQ(Func::EscapeURI(c.text), c.escaped) << c.text;

  UseShippedConfiguration();
  const CProjectInfoTable& project = CProjectInfoTable::Load();
  ASSERT_FALSE(project.ProjectInfo().m_oSupportMail.empty());
  std::vector<std::string> logged;
  // The handler writes into a local vector, so it has to be removed, under the same key, before
  // the test ends.
  engine_log::AddHandler(
      this, [&](std::string_view condition, std::string_view, ELogType) { logged.emplace_back(condition); });
  CAppInfoStorage::Instance()->SetCountryCode("KR");
  Press(Button("SupportBtn", BtnType::BTN_SUPPORT));
  // Log lines wait in a queue, so they are delivered after the press and before the handler goes.
  engine_log::DeliverPending();
  engine_log::RemoveHandler(this);

  const qe::Device& device = engine().device();
  // Builds the expected address. The subject's punctuation is already escaped and the product name
  // goes in as it stands, which holds only while that name has no character needing an escape.
  const auto mailTo = [&](std::string_view a_oAsk) {
    const std::string body = std::string(a_oAsk) + "\n\nDevice: " + device.deviceModel() +
                             "\nOS: " + device.operatingSystem() +
                             "\nGame Version: " + project.ProjectInfo().m_oBuildVersion;
    return "mailto:" + project.ProjectInfo().m_oSupportMail + "?subject=Support%3A%20%5B" + project.m_oProductName +
           "%5D&body=" + Func::EscapeURI(body);
  };
  const std::string mail = mailTo("문의사항을 적어주세요: ");
  ASSERT_EQ(Opened(), std::vector<std::string>{mail});
  EXPECT_NE(mail.find("body=%EB%AC%B8"), std::string::npos);
  EXPECT_EQ(mail.find(' '), std::string::npos);
  EXPECT_EQ(mail.find('\n'), std::string::npos);
  // The desktop opens nothing: it writes the address to the engine log.
  bool isLogged = false;
  // Searches within each line, since the log may put other words around the address.
  for (const std::string& line : logged) isLogged = isLogged || line.find(mail) != std::string::npos;
  EXPECT_TRUE(isLogged);

  // A player on a Korean device who chose English is greeted in English, and the other way round.
  struct Language {
    const char* chosen;
    const char* country;
    const char* ask;
  } const languages[] = {{"US", "KR", "Please write your questions: "}, {"KR", "US", "문의사항을 적어주세요: "}};
  for (const Language& l : languages) {
    SCOPED_TRACE(l.chosen);
    // Only the stored choice changes, without a call to ChangeLanguage, so the greeting has to
    // follow the record and not the country.
    GData::userData().currentLanguage = l.chosen;
    CAppInfoStorage::Instance()->SetCountryCode(l.country);
    Press(Button("SupportBtn", BtnType::BTN_SUPPORT));
    ASSERT_FALSE(Opened().empty());
    EXPECT_EQ(Opened().back(), mailTo(l.ask));
  }
}

TEST_F(TitleSettingsTest, StoreLinksOpenTheConfiguredPages) {
  UseShippedConfiguration();
  const STProjectInfo& info = CProjectInfoTable::Load().ProjectInfo();
  // An empty address would let the final comparison pass without proving anything.
  ASSERT_FALSE(info.m_oStoreURL.empty());
  ASSERT_FALSE(info.m_oDeveloperURL.empty());
  PanelHandler* rate = Panel("RatePanel");
  rate->OnShowPanel(false);
  Press(Button("RateBtn", BtnType::BTN_RATE_OK, rate->gameObject()));
  EXPECT_FALSE(Shown(rate->gameObject())) << "the rating question closes";
  EXPECT_FALSE(OnStack(rate->gameObject()));
  Press(Button("MoreBtn", BtnType::BTN_MORE_GAMES));
  EXPECT_EQ(Opened(), (std::vector<std::string>{info.m_oStoreURL, info.m_oDeveloperURL}));
}

// The swap has to keep the panel stack in step with what is visible, so both are checked for each
// panel.
TEST_F(TitleSettingsTest, TheTutorialButtonSwapsTheSettingsForTheFirstTutorialPage) {
  PanelHandler* settings = Panel("SettingPanel");
  settings->OnShowPanel(false);
  PanelHandler* tutorial = Panel("TutorialPanel");
  qe::GameObject* pages = Obj("TutorialFront", Obj("Panel", tutorial->gameObject()));
  // The pages exist before ZoTutorialFront is added, and all start active, so pages two and three
  // can only be off because something switched them off.
  for (const char* page : {"Tutorial_1", "Tutorial_2", "Tutorial_3"}) Obj(page, pages);
  tutorial->gameObject()->addComponent<ZoTutorialFront>();
  ButtonHandler* button = Button("TutorialBtn", BtnType::DEFAULT, settings->gameObject(), tutorial->gameObject());
  // Built as DEFAULT, the button must already report the tutorial type before it is pressed.
  EXPECT_EQ(button->btn.btnType, BtnType::BTN_TUTORIAL);
  Press(button);
  EXPECT_FALSE(Shown(settings->gameObject()));
  EXPECT_FALSE(OnStack(settings->gameObject()));
  EXPECT_TRUE(Shown(tutorial->gameObject()));
  EXPECT_TRUE(OnStack(tutorial->gameObject()));
  EXPECT_TRUE(pages->findChild("Tutorial_1")->activeSelf());
  EXPECT_FALSE(pages->findChild("Tutorial_2")->activeSelf());
  EXPECT_FALSE(pages->findChild("Tutorial_3")->activeSelf());
}

TEST_F(TitleSettingsTest, LikeShowsItsNoticeOnTheTitleOnly) {
  NoticePanel* notice = Notices({"LikeFunc", "ExitGameFunc"});
  // The notice is registered under this name for the title's code to find; even so, a press in the
  // play scene must not show it.
  MyTitleSceneManager::objs()["NoticePanel"] = notice->gameObject();
  qe::GameObject* like = notice->gameObject()->findPath("Panel/FrontType/LikeFunc");
  Press(Button("LikeBtn", BtnType::BTN_LIKE));
  EXPECT_FALSE(Shown(notice->gameObject())) << "the play scene has no like button";

  std::string error;
  // A Single load destroys the play scene's objects, so the notice is built and registered again
  // before the second press; the earlier pointers must not be used after this.
  ASSERT_TRUE(engine().scenes().loadScene("01.TitleScene", qe::LoadSceneMode::Single, &error)) << error;
  notice = Notices({"LikeFunc", "ExitGameFunc"});
  MyTitleSceneManager::objs()["NoticePanel"] = notice->gameObject();
  like = notice->gameObject()->findPath("Panel/FrontType/LikeFunc");
  Press(Button("LikeBtn", BtnType::BTN_LIKE));
  EXPECT_TRUE(Shown(like));
  EXPECT_FALSE(Shown(notice->gameObject()->findPath("Panel/FrontType/ExitGameFunc")));
}

// The back key on the title asks; the question's exit button saves and quits.
TEST_F(TitleSettingsTest, TheExitQuestionsExitSavesTheRecordAndQuits) {
  std::string error;
  ASSERT_TRUE(engine().scenes().loadScene("01.TitleScene", qe::LoadSceneMode::Single, &error)) << error;
  Obj("KeyManager")->addComponent<KeyManager>();
  qe::GameObject* popups = Obj("Popups");
  // Kept hidden while the tree is built, so that PopupHandler first becomes active with the notice
  // and its button in place.
  popups->setActive(false);
  NoticePanel* notice = Notices({"ExitGameFunc", "LikeFunc"});
  notice->gameObject()->setParent(popups);
  qe::GameObject* question = notice->gameObject()->findPath("Panel/FrontType/ExitGameFunc");
  ButtonHandler* exit = Button("ExitBtn", BtnType::BTN_EXIT, question, notice->gameObject());
  popups->addComponent<PopupHandler>();
  popups->setActive(true);
  Frames(1);
  PressBackKey();
  Frames(1);
  ASSERT_TRUE(Shown(question));
  // Asking alone must not quit; only the button below may.
  EXPECT_FALSE(engine().quitRequested());

  // Set in memory only, so finding 1234 in the file afterwards proves that the exit itself saved.
  GData::userData().gameGolds = 1234;
  Press(exit);
  EXPECT_TRUE(GData::isGameQuit());
  EXPECT_TRUE(engine().quitRequested());
  const user_save::LoadResult saved = user_save::LoadGameData(GData::savePath());
  ASSERT_EQ(saved.status, user_save::LoadResult::Status::LOADED);
  EXPECT_EQ(saved.data->gameGolds, 1234);
}

// Shows and closes the notice twice; the count stays at one because the first close uses the
// action up.
TEST_F(TitleSettingsTest, ClosingTheTrackingNoticeRunsItsActionOnce) {
  auto* att = Panel<AttPanel>("AttPanel");
  int closed = 0;
  att->InitPanel([&] { ++closed; });
  att->OnShowPanel(false);
  EXPECT_TRUE(Shown(att->gameObject()));
  att->ClosePanel();
  EXPECT_FALSE(Shown(att->gameObject()));
  EXPECT_FALSE(OnStack(att->gameObject()));
  att->OnShowPanel(false);
  att->ClosePanel();
  EXPECT_EQ(closed, 1);
}

}  // namespace
