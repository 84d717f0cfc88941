// The whole game: a player whose progress has opened tile set 1 and background 1 chooses both on
// the title's skin panel, starts a stage, and plays it with set 1's pictures over background 1.
// The second tile set, the second background and the previews are pictures of the test's own.
#include <algorithm>
#include <string>
#include <utility>

#include "board/back_img_handler.h"
#include "board/play_status.h"
#include "board/stage_file_io.h"
#include "board/tile_pool_handler.h"
#include "board/tile_set_catalog.h"
#include "framework/core/c_extension.h"
#include "menus/panel_handler.h"
#include "menus/skin_panel_support.h"
#include "platform/sdl/image_codec.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "play/result_handler.h"
#include "play/whole_game_play_support.h"

namespace {

class SkinChoiceGameTest : public WholeGamePlayTest {
 protected:
  void SetUp() override {
    WriteFakePictures();
    WriteSkinCellTemplate(m_oFakes.path(), kCellTemplate);
    game.engine().resources().addRoot(m_oFakes.path().string());
  }

  void Picture(const std::string& a_oPath, uint8_t a_nShade) {
    qe::PixelData px;
    px.width = px.height = 4;
    px.rgba.assign(4 * 4 * 4, a_nShade);
    std::filesystem::create_directories(std::filesystem::path(m_oFakes.file(a_oPath)).parent_path());
    std::string error;
    ASSERT_TRUE(qe::sdl::savePng(px, m_oFakes.file(a_oPath + ".png"), error)) << error;
  }
  void WriteFakePictures() {
    for (int i = 0; i < TileSetCatalog::kPicturesPerSet; ++i)
      Picture("Images/TileSets/TileSet_B" + std::string(i < 10 ? "0" : "") + std::to_string(i), uint8_t(10 + i));
    Picture("Images/Blocks/Block_B", 200);
    Picture("Images/Backgrounds/G_Bg_1", 90);
    Picture("Images/OtherUIs/00.TileSetUI/UI_Skin_Tile_A", 1);
    Picture("Images/OtherUIs/00.TileSetUI/UI_Skin_Tile_B", 2);
    Picture("Images/OtherUIs/01.BgSetUI/UI_Skin_Bg_0", 3);
    Picture("Images/OtherUIs/01.BgSetUI/UI_Skin_Bg_1", 4);
  }

  qe::GameObject* Make(const std::string& a_oName, qe::GameObject* a_oParent) {
    return game.engine().createObject(a_oName, a_oParent);
  }
  // The title's skin panel as its scene lays it out: two tabs and the cell grid's anchor.
  PanelHandler* SkinPanel() {
    qe::GameObject* o = Make("SkinPanel", nullptr);
    o->setActive(false);
    for (const auto& [name, type] :
         {std::pair{"Tab_Skin", BtnType::TAB_SKIN}, std::pair{"Tab_Tile", BtnType::TAB_TILE}}) {
      qe::GameObject* tab = Make(name, o);
      Make("ClickZone", tab)->addComponent<qe::Button>();
      Make("Cover", tab);
      tab->addComponent<ButtonHandler>()->btn.btnType = type;
    }
    Make("InitPosObj", o);
    auto* panel = o->addComponent<PanelHandler>();
    o->addComponent<SkinUiHandler>();
    panel->titleTab.isUseTitleTabs = true;
    panel->titleTab.defaultTab = BtnType::TAB_SKIN;
    panel->skinUi.isUseSkinUI = true;
    panel->skinUi.uiTemplate = kCellTemplate;
    return panel;
  }
  static void Press(qe::GameObject* a_oButton) {
    ASSERT_TRUE(a_oButton->findChild("ClickZone")->getComponent<qe::Button>()->press()) << a_oButton->path();
  }

  // Every board tile carries a picture of the named tile set.
  void ExpectTilesOfSet(const std::string& a_oSet) {
    const auto set = std::find_if(TilePoolHandler::tileSets().begin(), TilePoolHandler::tileSets().end(),
                                  [&](const auto& entry) { return entry.first == a_oSet; });
    ASSERT_NE(set, TilePoolHandler::tileSets().end());
    ASSERT_FALSE(BoardTiles().empty());
    for (const TileInstancePtr& tile : BoardTiles()) {
      const qe::SpritePtr picture = tile->tile_handle->GetTileImg();
      EXPECT_NE(std::find(set->second.begin(), set->second.end(), picture), set->second.end())
          << (picture ? picture->name : "no picture");
    }
  }

  static constexpr const char* kCellTemplate = "Prefabs/Test/SkinCell";
  TempDir m_oFakes;
};

TEST_F(SkinChoiceGameTest, TheChosenTileSetAndBackgroundAreTheNextStagesLook) {
  UserData& data = GData::userData();
  data.openChapter = 9;  // backgrounds 0 to 2 and tile sets 0 and 1 are open
  data.openLevel = 1;
  data.watchTutorial = 3;
  GData::isLoadFirst() = false;
  ASSERT_TRUE(game.Open("01.TitleScene"));
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "01.TitleScene" && GAction::IS_LOAD_OK(); }));
  ASSERT_GE(GData::tileUis().size(), 2u) << "the previews load with the title";  // shipped ones too

  PanelHandler* panel = SkinPanel();
  PanelHandler::SetActivePanel(panel->gameObject(), true);
  game.Step();
  Press(panel->gameObject()->findChild("Tab_Tile"));
  Press(panel->skinUis.at(1).get());
  Press(panel->gameObject()->findChild("Tab_Skin"));
  Press(panel->skinUis.at(1).get());
  ASSERT_EQ(data.current_tileSetName, "B");
  ASSERT_EQ(data.current_bgIdx, 1);

  GData::current_chapter() = 1;
  GData::current_lv() = 1;
  ASSERT_TRUE(game.Open("02.PlayScene"));
  ASSERT_TRUE(WaitForBoard());

  ExpectTilesOfSet("B");

  qe::GameObject* backObj = game.engine().findPath("UIRoot/Canvas/UIs/BackImg");
  ASSERT_TRUE(backObj);
  auto* back = backObj->getComponent<BackImgHandler>();
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->backImg && back->backImg->sprite);
  EXPECT_EQ(back->backImg->sprite->name, "G_Bg_1");
}

TEST_F(SkinChoiceGameTest, TheTileSetUnlockedAtAChaptersEndIsAppliedFromItsNoticeAndPlayedNext) {
  // A stage after 1-20, so that the win is no "coming soon".
  const std::string next = m_oFakes.file("Save/Stage/Chapter_2/Stage_2.1.txt");
  std::filesystem::create_directories(std::filesystem::path(next).parent_path());
  ASSERT_TRUE(StageFileIO::WriteAllBytes(next, CExtension::ExToUTF16LE("[{\"0\":[0,1,2]},2,1,0,0,1]").value()));
  GData::userData().openChapter = 6;  // the sixth chapter opened: tile set 1 is the reward
  StartAt(20);
  ExpectTilesOfSet("A");
  // The stage counts as won, as the developer's skip button has it (a greedy player rarely clears
  // the twentieth level).
  PlayStatus::DeclareWin();
  ASSERT_TRUE(game.StepUntil([&] { return IsShown("UnlockFunc"); }, 300));
  EXPECT_EQ(ResultHandler::unlockType(), UnlockType::UNL_TILE_UI);
  EXPECT_EQ(GData::userData().current_tileSetName.value_or("-"), "-") << "not applied before the click";
  TapButton("UnlockFunc/ApplyBtn");
  EXPECT_EQ(GData::userData().current_tileSetName, "B");
  EXPECT_FALSE(IsShown("NoticePanel"));

  GData::current_lv() = 1;
  ASSERT_TRUE(game.Open("02.PlayScene"));
  ASSERT_TRUE(WaitForBoard());
  ExpectTilesOfSet("B");
}

TEST_F(SkinChoiceGameTest, OnTheLastStageTheComingSoonNoticeLeavesAnUnlockUp) {
  // 1-20 is the last stage: the win also announces that more is coming, after a moment.
  GData::userData().openChapter = 6;
  StartAt(20);
  PlayStatus::DeclareWin();
  ASSERT_TRUE(game.StepUntil([&] { return IsShown("UnlockFunc"); }, 300));
  game.Seconds(1.0f);
  EXPECT_TRUE(IsShown("UnlockFunc")) << "the skin's notice stays until the player answers it";
  EXPECT_FALSE(IsShown("NoticeComingSoon"));
  TapButton("UnlockFunc/ApplyBtn");
  EXPECT_EQ(GData::userData().current_tileSetName, "B");
}

}  // namespace
