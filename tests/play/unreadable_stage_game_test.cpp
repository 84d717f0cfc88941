// A stage that cannot be read, in the whole game: the title's start button (or a restart) never
// leaves the player on an empty board. The game goes back to the title, which says so in the
// player's language, and the fault is a record of the log file.
#include <filesystem>
#include <fstream>
#include <string>

#include "board/g_data.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "framework/tables/writable_paths.h"
#include "platform/device/device.h"
#include "platform/ui/graphic.h"
#include "support/game_session.h"
#include "support/test_folder.h"

namespace {

// The chapter only this test's own assets hold: the shipped stages never stand in for it.
constexpr int kOwnChapter = 40;

std::filesystem::path StagePath(const std::filesystem::path& a_oAssets, int a_nChapter, int a_nLevel) {
  return a_oAssets / "Save" / "Stage" / ("Chapter_" + std::to_string(a_nChapter)) /
         ("Stage_" + std::to_string(a_nChapter) + "." + std::to_string(a_nLevel));
}

void WriteBytes(const std::filesystem::path& a_oPath, const std::vector<uint8_t>& a_oBytes) {
  std::filesystem::create_directories(a_oPath.parent_path());
  std::ofstream(a_oPath, std::ios::binary)
      .write(reinterpret_cast<const char*>(a_oBytes.data()), static_cast<std::streamsize>(a_oBytes.size()));
}

class UnreadableStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_oRoot = FreshTestFolder("quenlode_unreadable_");
    game = std::make_unique<GameSession>("US", 7, assets());
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(m_oRoot);
  }
  std::filesystem::path assets() const { return m_oRoot / "assets"; }

  // A returning player with (chapter, level) open, in a language of their choice, on the title.
  void OpenTitle(int a_nChapter, int a_nLevel, const char* a_pLanguage) {
    UserData& data = GData::userData();
    data.openChapter = a_nChapter;
    data.openLevel = a_nLevel;
    data.watchTutorial = 3;
    data.currentLanguage = a_pLanguage;
    GData::isLoadFirst() = false;
    ASSERT_TRUE(game->Open("01.TitleScene"));
    ASSERT_TRUE(game->StepUntil(
        [&] { return GData::isInitScene() && game->RootScene() == "01.TitleScene" && StartZone(); }, 1200));
    game->Seconds(0.5f);
  }
  qe::GameObject* StartZone() { return game->engine().findPath("StartBtn/ClickZone"); }
  void TapPath(const char* a_pPath) {
    qe::GameObject* o = game->engine().findPath(a_pPath);
    ASSERT_TRUE(o) << a_pPath;
    game->TapObj(*o);
  }
  bool IsShown(const char* a_pPath) {
    qe::GameObject* o = game->engine().findPath(a_pPath);
    return o && o->activeInHierarchy();
  }
  std::string TextAt(const char* a_pPath) {
    qe::GameObject* o = game->engine().findPath(a_pPath);
    auto* text = o ? o->getComponent<qe::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  // Back on the title with its notice up.
  bool WaitForNotice() {
    return game->StepUntil([&] { return game->RootScene() == "01.TitleScene" && IsShown("EmptyPanel"); }, 600);
  }
  std::string LogText() {
    const std::string& data = game->engine().device().persistentDataPath();
    std::ifstream in(writable_paths::LogFile(writable_paths::WritableDir(data)));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path m_oRoot;
  std::unique_ptr<GameSession> game;
};

TEST_F(UnreadableStageTest, StartingAStageThatCannotBeReadLeadsBackToTheTitleWithANotice) {
  struct Case {
    const char* what;
    int chapter;
    const char* language;
    const char* notice;
    const char* logged;
  };
  const Case cases[] = {
      {"missing, in English", kOwnChapter, "US", "This stage could not be read. Please try another one.",
       "there is no stage at Save/Stage/Chapter_40/Stage_40.1"},
      {"damaged, in Korean", 1, "KR", "이 스테이지를 불러올 수 없어요. 다른 스테이지를 골라 주세요.",
       "Save/Stage/Chapter_1/Stage_1.1 is broken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // Half a stage, as a write that stopped part way leaves it.
    WriteBytes(StagePath(assets(), 1, 1), CExtension::ExToUTF16LE(R"([{"0":[1,2)").value());
    ASSERT_NO_FATAL_FAILURE(OpenTitle(c.chapter, 1, c.language));
    const int plays = GData::userData().playCount;
    TapPath("StartBtn/ClickZone");
    ASSERT_TRUE(WaitForNotice());
    EXPECT_EQ(TextAt("EmptyPanel/Panel/NoticeTxt"), c.notice);
    EXPECT_EQ(GData::userData().playCount, plays) << "no play is counted";
    const std::string log = LogText();
    EXPECT_NE(log.find("LogType: Error\nCondition: stage "), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    // The notice closes like any other, and the title works on.
    TapPath("EmptyPanel/Panel/OkBtn");
    EXPECT_FALSE(IsShown("EmptyPanel"));
  }
}

// The stage file goes while the stage is played: the restart cannot build it again.
TEST_F(UnreadableStageTest, ARestartOfAStageThatCanNoLongerBeReadLeadsBackToTheTitle) {
  StageSaveData record;
  record.chapter = kOwnChapter;
  record.stageLevel = 1;
  record.AddTileList(0, {1, 2, 3});
  WriteBytes(StagePath(assets(), kOwnChapter, 1), StageCodec::Encode(record));
  ASSERT_NO_FATAL_FAILURE(OpenTitle(kOwnChapter, 1, "US"));
  TapPath("StartBtn/ClickZone");
  ASSERT_TRUE(game->StepUntil([&] { return game->RootScene() == "02.PlayScene"; }, 600));
  game->Seconds(1.5f);
  std::filesystem::remove(StagePath(assets(), kOwnChapter, 1));
  TapPath("PauseBtn");
  TapPath("PausePanel/Panel/RestartBtn");
  ASSERT_TRUE(WaitForNotice());
  EXPECT_EQ(TextAt("EmptyPanel/Panel/NoticeTxt"), "This stage could not be read. Please try another one.");
  EXPECT_NE(LogText().find("there is no stage at Save/Stage/Chapter_40/Stage_40.1"), std::string::npos);
}

}  // namespace
