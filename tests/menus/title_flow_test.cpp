// The title in the whole game: the record it keeps when play came first, the app opening it
// counts once per run, and the language a player chose surviving a restart.
#include <sqlite3.h>

#include <filesystem>

#include "framework/tables/string_table.h"
#include "menus/button_handler.h"
#include "menus/startup/agree_popup_cs.h"
#include "play/whole_game_play_support.h"
#include "player/user_data_file.h"
#include "services/analytics/c_local_event_store.h"

namespace {

void GoTo(GameSession& a_oGame, const char* a_pScene) {
  ButtonHandler::GoOtherScene(a_pScene, false);
  ASSERT_TRUE(a_oGame.StepUntil([&] { return a_oGame.RootScene() == a_pScene; }, 600)) << a_pScene;
  a_oGame.Seconds(0.5f);
}

// How often the analytics service has written the event so far.
int AnalyticsEventCount(const char* a_pName) {
  int count = -1;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(CLocalEventStore::DefaultPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM events WHERE service = 'analytics' AND name = ?1", -1, &q, nullptr);
    sqlite3_bind_text(q, 1, a_pName, -1, SQLITE_STATIC);
    if (q && sqlite3_step(q) == SQLITE_ROW) count = sqlite3_column_int(q, 0);
    sqlite3_finalize(q);
  }
  sqlite3_close(db);
  return count;
}

// The first start goes straight into play; the win is saved by the result, and a change made
// after that save (coins, here) is in memory only. The first title of the run must keep both:
// it writes the memory, and never reads the older file back nor starts a fresh record.
TEST_F(WholeGamePlayTest, TheFirstTitleAfterPlayKeepsTheRecordInMemoryAndCountsOneOpening) {
  ASSERT_TRUE(game.Open("00.InitScene"));
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "02.PlayScene" && IsShown("TutorialPanel"); }));
  ASSERT_TRUE(WaitForBoard());
  game.TapObj(*Obj("TutorialPanel")->findPath("Panel/TutorialFront/Tutorial_1/Buttons/CloseBtn/ClickZone"));
  CountStageTiles();
  WinByTaps();
  ASSERT_TRUE(game.StepUntil([&] { return IsShown("WinPanel"); }, 300));
  ASSERT_EQ(user_save::LoadGameData(GData::savePath()).data->openLevel, 2) << "the result saved the win";
  const int coins = GData::userData().gameGolds + 7;
  GData::userData().gameGolds = coins;
  EXPECT_EQ(GData::userData().appOpenCnt, 0) << "play is no title: no opening counted yet";

  GoTo(game, "01.TitleScene");
  EXPECT_EQ(GData::userData().openLevel, 2);
  EXPECT_EQ(GData::userData().gameGolds, coins);
  const user_save::LoadResult saved = user_save::LoadGameData(GData::savePath());
  ASSERT_EQ(saved.status, user_save::LoadResult::Status::LOADED);
  EXPECT_EQ(saved.data->openLevel, 2);
  EXPECT_EQ(saved.data->gameGolds, coins) << "the title wrote the memory over the older file";
  EXPECT_EQ(GData::userData().appOpenCnt, 1);
  ASSERT_TRUE(GData::userData().appOpenTimeList.has_value());
  EXPECT_EQ(GData::userData().appOpenTimeList->size(), 1u);
  EXPECT_EQ(AnalyticsEventCount("user"), 1);

  // Later titles of the same run count nothing more.
  GoTo(game, "02.PlayScene");
  GoTo(game, "01.TitleScene");
  EXPECT_EQ(GData::userData().appOpenCnt, 1);
  EXPECT_EQ(AnalyticsEventCount("user"), 1);
  EXPECT_EQ(user_save::LoadGameData(GData::savePath()).data->gameGolds, coins);
}

// The text of a key in one shipped language table.
std::string ShippedText(const char* a_pLanguage, const char* a_pKey) {
  CStringTable table;
  EXPECT_TRUE(table.LoadStringsFromFile(std::string(QUENLODE_SOURCE_DIR) +
                                        "/assets/Tables/Global/StringInfo/G_StringTable_Common_" + a_pLanguage +
                                        ".csv"));
  return table.GetString(a_pKey);
}

// A Korean device shows Korean until the player picks English; the pick is stored as "Unknown"
// and the next start, on the same device, stays English.
TEST(TitleLanguageFlowTest, AKoreanDeviceShowsKoreanUntilEnglishIsChosenWhichSurvivesARestart) {
  constexpr const char* kKey = "BTN_CONTINUE";
  const std::string korean = ShippedText("Korean", kKey);
  const std::string english = ShippedText("English", kKey);
  ASSERT_NE(korean, english);
  TempDir kept;
  {
    GameSession game("KR");
    ASSERT_TRUE(game.Open("00.InitScene"));
    // Korea asks for consent first.
    AgreePopupCs* consent = nullptr;
    ASSERT_TRUE(game.StepUntil([&] {
      qe::GameObject* popup = game.engine().findPath("AgreePopup");
      consent = popup && popup->activeInHierarchy() ? popup->getComponent<AgreePopupCs>() : nullptr;
      return consent != nullptr;
    }));
    consent->OnAllAgree();
    ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "02.PlayScene"; }));
    GoTo(game, "01.TitleScene");
    EXPECT_FALSE(GData::userData().currentLanguage.has_value());
    EXPECT_EQ(CStringTable::Instance()->GetString(kKey), korean);

    qe::GameObject* button = game.engine().createObject("EnBtn");
    auto* english_button = button->addComponent<ButtonHandler>();
    english_button->btn.btnType = BtnType::LAN_EN;
    english_button->OnClickButton();
    EXPECT_EQ(GData::userData().currentLanguage, "Unknown");
    EXPECT_EQ(CStringTable::Instance()->GetString(kKey), english);
    game.engine().quit();  // the title saves on the way out
    std::filesystem::copy(game.dataDir(), kept.path(), std::filesystem::copy_options::recursive);
  }
  GameSession game("KR");
  std::filesystem::copy(kept.path(), game.dataDir(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(game.Open("00.InitScene"));
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "01.TitleScene"; })) << "the save leads to the title";
  game.Seconds(0.5f);
  EXPECT_EQ(GData::userData().currentLanguage, "Unknown");
  EXPECT_EQ(CStringTable::Instance()->GetString(kKey), english);
}

}  // namespace
