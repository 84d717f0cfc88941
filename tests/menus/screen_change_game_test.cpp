// A phone turned, or a browser's bars shown or hidden, in the whole game: the screen changes
// size and safe area while the title is up, and the title follows at once, as it was laid out
// for the new screen from the start: the top and bottom bars keep to the safe area at the new
// edges, the background covers the whole screen, and a tap on a moved button opens its panel.
#include <gtest/gtest.h>

#include <string>

#include "board/g_action.h"
#include "board/g_data.h"
#include "platform/device/screen.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "support/game_session.h"

namespace {

class ScreenChangeGameTest : public ::testing::Test {
 protected:
  void OpenTitle() {
    GData::userData().watchTutorial = 3;
    ASSERT_TRUE(game.Open("01.TitleScene"));
    ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "01.TitleScene" && GAction::IS_LOAD_OK(); }, 1200));
    game.Seconds(0.5f);
  }
  qe::GameObject* Find(const std::string& a_oName) {
    for (const auto& root : game.engine().scenes().activeScene()->roots())
      if (qe::GameObject* o = root->name() == a_oName ? root.get() : root->findDescendant(a_oName)) return o;
    return nullptr;
  }
  GameSession game;
};

TEST_F(ScreenChangeGameTest, TheTitleFollowsANewScreenAndItsSafeArea) {
  OpenTitle();
  qe::GameObject* setup = Find("SetupBtn");
  qe::GameObject* store = Find("StoreBtn");
  qe::GameObject* bg = Find("Bg");
  ASSERT_TRUE(setup && store && bg);
  const qe::Vec2 setupBefore = game.CentreOf(*setup), storeBefore = game.CentreOf(*store);

  struct Phone {
    const char* what;
    int width, height;  // screen pixels
    float top, bottom;  // the notch and the home bar, in screen pixels
  };
  const Phone phones[] = {
      {"a 390 x 844 phone at 3 pixels a point", 1170, 2532, 141, 102},
      {"its browser bar shown", 1170, 2310, 0, 0},
  };
  for (const Phone& p : phones) {
    qe::Screen& screen = game.engine().screen();
    screen.setSize(p.width, p.height);
    screen.setSafeAreaPixelInsets(0, p.top, 0, p.bottom);
    game.Step(2);
    // The design area keeps the width; the screen's extra height is split above and below it.
    const float scale = p.width / qe::Screen::kDesignWidth;
    const float spare = (p.height / scale - qe::Screen::kDesignHeight) / 2;
    const qe::Vec2 setupNow = game.CentreOf(*setup), storeNow = game.CentreOf(*store);
    EXPECT_NEAR(setupNow.x, setupBefore.x, 1) << p.what;
    EXPECT_NEAR(setupNow.y, setupBefore.y - spare + p.top / scale, 1) << p.what;
    EXPECT_NEAR(storeNow.y, storeBefore.y + spare - p.bottom / scale, 1) << p.what;
    const qe::Rect cover = qe::screenRectOf(game.engine(), *bg);
    constexpr float kPixel = 0.5f;  // rounding of the layout's sums
    EXPECT_LE(cover.x, kPixel) << p.what;
    EXPECT_LE(cover.y, kPixel) << p.what;
    EXPECT_GE(cover.x + cover.w, p.width - kPixel) << p.what;
    EXPECT_GE(cover.y + cover.h, p.height - kPixel) << p.what;
  }

  // The session's taps are in design pixels of a 720 x 1280 screen: this one is in the pixels
  // of the phone's, at the button's new place.
  const qe::Vec2 at = game.engine().screen().designToScreen(game.CentreOf(*setup));
  game.engine().events().queuePointerDown(at);
  game.Step();
  game.engine().events().queuePointerUp(at);
  game.Seconds(0.6f);
  qe::GameObject* panel = Find("SettingPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
}

}  // namespace
