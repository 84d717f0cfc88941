// The table of what a button does: one row per type that acts, and the developers' buttons
// acting only on a development machine.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/g_data.h"
#include "board/play_status.h"
#include "menus/button_actions.h"
#include "play/play_scene_support.h"

namespace {

// Every type of the enumeration, found through its names: items and goods from -1, buttons from
// 10000, tabs from 20000, languages from 25000, each block with room to grow.
std::vector<BtnType> AllTypes() {
  std::vector<BtnType> types;
  for (const auto& [first, last] : {std::pair{-1, 999}, {10000, 10999}, {20000, 20999}, {25000, 25999}})
    for (int n = first; n <= last; ++n)
      if (auto type = BtnTypeFromText(std::to_string(n))) types.push_back(*type);
  return types;
}

TEST(ButtonActionTable, EveryTypeThatActsHasOneRowAndOnlyTheTestButtonsAreForDevelopers) {
  // Coins are goods, not a button; the other two no scene uses.
  const std::vector<BtnType> inert{BtnType::DEFAULT, BtnType::ITM_COIN, BtnType::BTN_TEMP_DELETE1,
                                   BtnType::BTN_VGIFTBOX};
  const std::vector<BtnType> forDevelopers{BtnType::BTN_TEST, BtnType::BTN_FOR_TEST, BtnType::BTN_SKIP_FOR_TEST};
  const std::vector<BtnType> types = AllTypes();
  ASSERT_GT(types.size(), inert.size() + forDevelopers.size());
  for (BtnType type : types) {
    SCOPED_TRACE(std::string(BtnTypeName(type)));
    const ButtonAction* row = button_actions::Find(type);
    const bool isInert = std::ranges::find(inert, type) != inert.end();
    ASSERT_EQ(row == nullptr, isInert);
    if (!row) continue;
    EXPECT_TRUE(row->run);
    EXPECT_EQ(row->isDevOnly, std::ranges::find(forDevelopers, type) != forDevelopers.end());
  }
  EXPECT_TRUE(button_actions::TypesListedTwice().empty()) << "a second row of a type would never run";
}

class DevButtonTest : public PlaySceneTest {
 protected:
  static void Press(ButtonHandler* button) {
    ASSERT_TRUE(button->gameObject()->findChild("ClickZone")->getComponent<qe::Button>()->press());
  }
};

// A player's build ignores the test buttons a scene may still carry; a developer's (--dev)
// acts on them.
TEST_F(DevButtonTest, TheSkipAndTheOpenEverythingButtonsActOnlyWithDev) {
  PanelHandler* pause = Panel("PausePanel");
  ButtonHandler* skip = Button("SkipBtn", BtnType::BTN_SKIP_FOR_TEST, pause->gameObject());
  ButtonHandler* cheat = Button("CheatBtn", BtnType::BTN_FOR_TEST);
  UserData& user = GData::userData();
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "--dev" : "a player's build");
    GData::isRunPC() = dev;
    PlayStatus::ResetResult();
    user.gameGolds = 10;
    user.openChapter = user.openLevel = 1;
    pause->OnShowPanel(false);
    Press(skip);
    EXPECT_EQ(PlayStatus::IsWinDeclared(), dev);
    EXPECT_EQ(PlayStatus::IsResultPending(), dev);
    EXPECT_EQ(Shown(pause->gameObject()), !dev);
    Press(cheat);
    EXPECT_EQ(user.gameGolds, dev ? 10 + 1000000 : 10);
    EXPECT_EQ(user.openLevel, dev ? GData::stageLimit : 1);
  }
}

}  // namespace
