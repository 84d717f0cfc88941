// The skin panel: its grid of cells, the locks and labels by the open chapter, the selection
// drawn from the player record, a click that chooses a skin, and the skin unlocked at the end of
// a chapter applied from its notice.
#include <string>
#include <vector>

#include "menus/skin_panel_support.h"
#include "play/result_handler.h"

namespace {

using SkinUiTest = SkinPanelTest;

// The panel has to be opened before this is called, since SkinPanel() hands it over not yet set
// up. Cells count row by row from 0, and at() refuses an index beyond the cells that were made.
qe::GameObject* Cell(PanelHandler* a_oPanel, size_t a_nIdx) { return a_oPanel->skinUis.at(a_nIdx).get(); }

TEST_F(SkinUiTest, LocksLabelsAndSelectionFollowTheOpenChapter) {
  struct Case {
    int openChapter;
    const char* tab;
    int openCells;                    // cells 0 .. openCells - 1 are open, the others locked
    std::vector<std::string> labels;  // the lock label of cells 0, 1, 2, ...
  };
  // Background k opens with chapter 6k - 3 and tile set k with chapter 6k, and the lock label is
  // that chapter followed by "-1". At chapter 9 backgrounds 0, 1 and 2 (-3, 3, 9) are open, but of
  // the tile sets just 0 and 1 (0, 6), as set 2 waits for 12.
  const Case cases[] = {
      {1, "Tab_Skin", 1, {"-3-1", "3-1", "9-1", "15-1", "21-1"}},
      {1, "Tab_Tile", 1, {"0-1", "6-1", "12-1", "18-1", "24-1"}},
      {9, "Tab_Skin", 3, {"-3-1", "3-1", "9-1", "15-1", "21-1"}},
      {9, "Tab_Tile", 2, {"0-1", "6-1", "12-1", "18-1", "24-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.openChapter) + " " + c.tab);
    PanelHandler* panel = SkinPanel(5, 5);
    // A reference to the shared record, so the reset below clears what the case before wrote into
    // it, such as the "A" that a tile case leaves in openTileSet.
    UserData& user = GData::userData();
    user = UserData();  // a new player: nothing chosen yet
    user.openChapter = c.openChapter;
    Open(panel);
    ASSERT_TRUE(PressZone(TabButton(panel, c.tab)));

    // The title takes the tab's key; only the other tab is covered.
    const bool isTile = std::string(c.tab) == "Tab_Tile";
    EXPECT_EQ(KeyOf(panel->gameObject(), "TitleBg/Text"), isTile ? "TAB_TILE" : "TAB_SKIN");
    EXPECT_FALSE(Shown(panel->gameObject()->findDescendant(c.tab), "Cover"));
    EXPECT_TRUE(Shown(panel->gameObject()->findDescendant(isTile ? "Tab_Skin" : "Tab_Tile"), "Cover"));

    // Nothing chosen reads as the standard skins, which the record now holds (the backgrounds
    // are the panel's first tab).
    EXPECT_EQ(user.current_tileSetName.value_or("-"), isTile ? "A" : "-");
    // Holds in the tile cases too: the panel opens on the backgrounds and settles index 0 before
    // the tile tab is pressed.
    EXPECT_EQ(user.current_bgIdx, 0);
    EXPECT_EQ(user.openTileSet.value_or(std::vector<std::string>{}),
              isTile ? std::vector<std::string>{"A"} : std::vector<std::string>{});

    for (size_t k = 0; k < 5; ++k) {
      SCOPED_TRACE(k);
      qe::GameObject* cell = Cell(panel, k);
      const bool open = static_cast<int>(k) < c.openCells;
      EXPECT_TRUE(Shown(cell));
      EXPECT_EQ(Shown(cell, "ClickZone"), open);
      EXPECT_EQ(Shown(cell, "L_Level"), !open);
      EXPECT_FALSE(Shown(cell, "L_Solo"));
      // The label is filled in on open cells as well, where L_Level hides it; that is why cell 0
      // can carry "-3-1", a chapter that does not exist.
      EXPECT_EQ(cell->findPath("L_Level/Stage")->getComponent<qe::Text>()->text, c.labels[k]);
      const qe::Color color = cell->findChild("BgImg")->getComponent<qe::Image>()->color;
      EXPECT_FLOAT_EQ(color.r, open ? 1.0f : 0.5f);
      EXPECT_FLOAT_EQ(color.b, open ? 1.0f : 0.5f);
      EXPECT_FLOAT_EQ(color.a, 0.8f) << "a lock keeps the picture's alpha";
      EXPECT_EQ(Shown(cell, "F_Select"), k == 0);
      EXPECT_EQ(Shown(cell, "F_Normal"), k != 0);
    }
    // Each case builds its own "SkinPanel", so the old one goes before the next is made.
    engine().destroy(panel->gameObject());
    Frames(1);
  }
}

TEST_F(SkinUiTest, TwelveCellsInFourRowsShowTheFirstTwelveSkinsAndFewerHideTheRest) {
  PanelHandler* panel = SkinPanel(14, 5);
  // High enough to open all twelve cells: background 11 needs chapter 6 * 11 - 3 = 63.
  GData::userData().openChapter = 100;
  Open(panel);
  // Fourteen backgrounds still give twelve cells, three to a row. Cell 7 is therefore in row 7 / 3
  // = 2, column 7 % 3 = 1. With cells of 200 x 240 and gaps of 10 and 20 that puts it at x = 200 +
  // 10 = 210 and y = -2 * (240 + 20) = -520.
  ASSERT_EQ(panel->skinUis.size(), 12u);
  // Row 2, column 1: one cell and one gap to the right, two rows and gaps down.
  EXPECT_EQ(Cell(panel, 7)->anchoredPosition(), (qe::Vec2{210, -520}));
  // The position above is relative to this anchor, so moving InitPosObj moves the whole grid.
  EXPECT_EQ(Cell(panel, 7)->parent(), panel->gameObject()->findChild("InitPosObj"));
  const auto& bgs = panel->skinUi.uiImgs[BtnType::TAB_SKIN];
  for (size_t k = 0; k < 12; ++k) {
    EXPECT_TRUE(Shown(Cell(panel, k))) << k;
    EXPECT_EQ(PanelHandler::SkinUiImg(Cell(panel, k)), bgs[k]) << k;
  }

  // The same twelve cells now serve a list of five, so cells 5 to 11 have to disappear and not
  // keep their background pictures on show.
  ASSERT_TRUE(PressZone(TabButton(panel, "Tab_Tile")));
  const auto& tiles = panel->skinUi.uiImgs[BtnType::TAB_TILE];
  for (size_t k = 0; k < 12; ++k) {
    EXPECT_EQ(Shown(Cell(panel, k)), k < 5) << k;
    // The list ends at index 4, so tiles[k] may not be read beyond it.
    if (k < 5) {
      EXPECT_EQ(PanelHandler::SkinUiImg(Cell(panel, k)), tiles[k]) << k;
    }
  }
}

TEST_F(SkinUiTest, AClickOnAnOpenSkinChoosesItAndALockedOneTakesNoClick) {
  PanelHandler* panel = SkinPanel(5, 5);
  UserData& user = GData::userData();
  user.openChapter = 6;  // backgrounds 0 and 1, tile sets 0 and 1
  Open(panel);

  // No frame is stepped between a press and its checks: the record and the frames must have
  // changed by the time press() returns.
  ASSERT_TRUE(PressZone(Cell(panel, 1)));
  EXPECT_EQ(user.current_bgIdx, 1);
  EXPECT_TRUE(Shown(Cell(panel, 1), "F_Select"));
  EXPECT_FALSE(Shown(Cell(panel, 0), "F_Select"));
  EXPECT_FALSE(PressZone(Cell(panel, 2))) << "background 2 opens with chapter 9";
  EXPECT_EQ(user.current_bgIdx, 1);

  ASSERT_TRUE(PressZone(TabButton(panel, "Tab_Tile")));
  ASSERT_TRUE(PressZone(Cell(panel, 1)));
  EXPECT_EQ(user.current_tileSetName, "B");
  EXPECT_EQ(user.current_bgIdx, 1) << "the other kind keeps its choice";
  EXPECT_TRUE(Shown(Cell(panel, 1), "F_Select"));
  EXPECT_FALSE(Shown(Cell(panel, 0), "F_Select"));

  // Back on the backgrounds the earlier choice is still the one framed.
  ASSERT_TRUE(PressZone(TabButton(panel, "Tab_Skin")));
  EXPECT_TRUE(Shown(Cell(panel, 1), "F_Select"));
}

TEST_F(SkinUiTest, ThePanelShownAgainDrawsTheLocksOfTheProgressSinceOnItsFirstTab) {
  PanelHandler* panel = SkinPanel(5, 5);
  ButtonHandler* open = Button("SkinBtn", BtnType::DEFAULT, nullptr, panel->gameObject());
  ButtonHandler* close = Button("CloseBtn", BtnType::DEFAULT, panel->gameObject());
  UserData& user = GData::userData();
  user.openChapter = 2;
  ASSERT_TRUE(PressZone(open->gameObject()));
  Frames(1);
  // Leaves the panel on its second tab before closing, so that the reopening has to return to the
  // default tab by itself.
  ASSERT_TRUE(PressZone(TabButton(panel, "Tab_Tile")));
  EXPECT_FALSE(Shown(Cell(panel, 1), "ClickZone"));
  ASSERT_TRUE(PressZone(close->gameObject()));

  user.openChapter = 9;  // chapters won meanwhile
  ASSERT_TRUE(PressZone(open->gameObject()));
  EXPECT_EQ(KeyOf(panel->gameObject(), "TitleBg/Text"), "TAB_SKIN");
  // Cell 0 held a tile picture when the panel was closed; the title key alone would not show that
  // the cells were redrawn.
  EXPECT_EQ(PanelHandler::SkinUiImg(Cell(panel, 0)), panel->skinUi.uiImgs[BtnType::TAB_SKIN][0]);
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(Shown(Cell(panel, k), "ClickZone"), k < 3) << k;
}

TEST_F(SkinUiTest, APictureOutsideTheTabsListOrOfNoKindChangesNothing) {
  PanelHandler* panel = SkinPanel(3, 3);
  GData::userData().openChapter = 100;
  Open(panel);
  auto* handler = panel->gameObject()->getComponent<SkinUiHandler>();
  UserData& user = GData::userData();
  // Both values differ from the "" and -1 that a failed lookup gives, so writing such a result
  // into the record would show.
  user.current_tileSetName = "A";
  user.current_bgIdx = 2;

  const qe::SpritePtr stranger = Previews("Tile", 4).back();  // "UI_Skin_Tile_D", in no list
  handler->UpdateSkinUi(stranger, BtnType::TAB_TILE);
  handler->UpdateSkinUi(stranger, BtnType::TAB_SKIN);
  EXPECT_EQ(user.current_tileSetName, "A");
  EXPECT_EQ(user.current_bgIdx, 2);

  // A cell whose picture names no kind is clicked: nothing is chosen.
  auto odd = std::make_shared<qe::Sprite>();
  odd->name = "UI_Skin_Other_C";
  PanelHandler::ChangeSkinUiImg(Cell(panel, 0), odd);
  // At chapter 100 the cell is open and the press itself succeeds; it is the picture's name, not a
  // lock, that keeps the choice as it was.
  ASSERT_TRUE(PressZone(Cell(panel, 0)));
  EXPECT_EQ(user.current_tileSetName, "A");
  EXPECT_EQ(user.current_bgIdx, 2);
}

TEST(SkinUiNames, KindSymbolAndPlaceOfAPreview) {
  struct Case {
    const char* name;
    BtnType tab;
    const char* last;
  };
  // The kind must match as a whole part of the name, so "Bgx" is no "Bg". The last part is what
  // follows the last underscore, or the whole name when there is none, and it may be the kind
  // itself, as in "UI_Skin_Tile".
  const Case cases[] = {
      {"UI_Skin_Tile_B", BtnType::TAB_TILE, "B"}, {"UI_Skin_Bg_3", BtnType::TAB_SKIN, "3"},
      {"UI_Skin_Bgx_3", BtnType::DEFAULT, "3"},   {"UI_Skin", BtnType::DEFAULT, "Skin"},
      {"Plain", BtnType::DEFAULT, "Plain"},       {"UI_Skin_Tile", BtnType::TAB_TILE, "Tile"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SkinUiHandler::TabOfSkinName(c.name), c.tab) << c.name;
    EXPECT_EQ(SkinUiHandler::LastNamePart(c.name), c.last) << c.name;
  }
  // Place and symbol are looked up by the picture object, not by its name.
  const auto list = Previews("Tile", 3);
  EXPECT_EQ(SkinUiHandler::GetBgIdx(list[2], list), 2);
  EXPECT_EQ(SkinUiHandler::GetTileSymbol(list[2], list), "C");
  const auto other = Previews("Tile", 1);  // the same name, another picture
  EXPECT_EQ(SkinUiHandler::GetBgIdx(other[0], list), -1);
  EXPECT_EQ(SkinUiHandler::GetTileSymbol(other[0], list), "");
  EXPECT_EQ(SkinUiHandler::GetBgIdx(nullptr, list), -1);
}

TEST_F(SkinUiTest, TheUnlockButtonAppliesTheSkinJustUnlockedAndClosesTheNotice) {
  struct Case {
    UnlockType type;
    int skinIdx;
    std::string tileSet;  // the record's choice afterwards
    int bgIdx;
  };
  const Case cases[] = {
      {UnlockType::UNL_TILE_UI, 1, "B", -1},
      {UnlockType::UNL_BG_UI, 2, "A", 2},
      {UnlockType::DEFAULT, -1, "A", -1},  // closed with nothing pending: nothing changes
  };
  // The notice has no skin panel behind it here, so the previews come from the game's shared
  // lists: skinIdx 1 among the tiles is "UI_Skin_Tile_B", hence "B".
  GData::tileUis() = Previews("Tile", 3);
  GData::bgUis() = Previews("Bg", 3);
  NoticePanel* notice = Notices({"UnlockFunc"});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    UserData& user = GData::userData();
    user.current_tileSetName = "A";
    // -1 is no background's index, so a case that should leave the background alone can be told
    // from one that chose the standard 0.
    user.current_bgIdx = -1;
    ResultHandler::unlockType() = c.type;
    ResultHandler::skinIdx() = c.skinIdx;
    PanelHandler::SetActivePanel(notice->gameObject(), true);
    notice->ShowNoticePanel("UnlockFunc");
    ButtonHandler* apply =
        Button("SkinUnlockBtn", BtnType::BTN_SKIN_UNLOCK, notice->GetNoticePanel("UnlockFunc"), notice->gameObject());
    ASSERT_TRUE(PressZone(apply->gameObject()));
    EXPECT_EQ(user.current_tileSetName, c.tileSet);
    EXPECT_EQ(user.current_bgIdx, c.bgIdx);
    // The notice closes in the last case too, where there is no skin to apply.
    EXPECT_FALSE(Shown(notice->gameObject()));
    // The notice is shared by all cases while the button is made anew in each, so it is removed
    // before the next one is added.
    engine().destroy(apply->gameObject());
    Frames(1);
  }
}

}  // namespace
