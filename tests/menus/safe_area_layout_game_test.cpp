// The play screen on a phone with insets (a notch and a home bar, or both sides as in a
// landscape notch): the HUD, the board, the bar and the item buttons stay inside the safe
// area, in their order from the top, and none of the gaps between them shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/screen.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "support/game_session.h"

namespace {

struct Insets {
  const char* what;
  float left, top, right, bottom;  // design pixels, as --safe-area gives them
};

// Top and bottom edges (screen pixels, y down) of the rows of the play screen, top to bottom.
struct Rows {
  std::vector<float> top, bottom;
  float scale = 1;  // screen pixels per design pixel
};

const char* const kRows[][5] = {
    {"PauseBtn", "StageBg", "GameCoin", nullptr},   // the HUD's top row
    {"StageTimer", "GiftBoxBtn", nullptr},          // the timer and the gift box
    {"BackBoard", nullptr},                         // the board's frame
    {"InvenImg", nullptr},                          // the bar
    {"UndoBtn", "HintBtn", "ShuffleBtn", nullptr},  // the item buttons
};

class SafeAreaLayoutGameTest : public ::testing::Test {
 protected:
  // The play scene of a returning player on a screen with these insets, its rows measured.
  static Rows PlayRows(const Insets& a_stInsets, std::vector<std::string>& a_oFaults) {
    GameSession game;
    const auto user = game.dataDir() / "Save" / "User";
    std::filesystem::create_directories(user);
    std::filesystem::copy_file(std::string(QUENLODE_SOURCE_DIR) + "/tests/scripts/data/UserData_level7.txt",
                               user / "UserData.txt");
    qe::Screen& screen = game.engine().screen();
    screen.setSafeAreaInsets(a_stInsets.left, a_stInsets.top, a_stInsets.right, a_stInsets.bottom);
    EXPECT_TRUE(game.Open("02.PlayScene"));
    // Through the start-up chain first, and back.
    EXPECT_TRUE(game.StepUntil([&] { return game.RootScene() != "02.PlayScene"; }, 60));
    EXPECT_TRUE(game.StepUntil([&] { return game.RootScene() == "02.PlayScene"; }, 60 * 12));
    game.Seconds(3);  // the board flown in, the bottom bar lifted over the banner

    const qe::Rect safe = screen.safeArea();  // bottom-left origin
    const float h = float(screen.height());
    const float safeTop = h - (safe.y + safe.h), safeBottom = h - safe.y;
    constexpr float kPixel = 0.5f;  // rounding of the layout's sums
    Rows rows;
    rows.scale = screen.scaleFactor();
    for (const auto& row : kRows) {
      float top = h, bottom = 0;
      for (const char* const* name = row; *name; ++name) {
        qe::GameObject* o = nullptr;
        for (const auto& root : game.engine().scenes().activeScene()->roots())
          if ((o = root->findDescendant(*name))) break;
        if (!o) {
          a_oFaults.push_back(std::string(a_stInsets.what) + ": no " + *name);
          continue;
        }
        const qe::Rect r = qe::screenRectOf(game.engine(), *o);
        top = std::min(top, r.y);
        bottom = std::max(bottom, r.y + r.h);
        if (r.x < safe.x - kPixel || r.x + r.w > safe.x + safe.w + kPixel || r.y < safeTop - kPixel ||
            r.y + r.h > safeBottom + kPixel)
          a_oFaults.push_back(std::string(a_stInsets.what) + ": " + *name + " enters an inset");
      }
      rows.top.push_back(top);
      rows.bottom.push_back(bottom);
    }
    return rows;
  }
};

TEST_F(SafeAreaLayoutGameTest, HudBoardAndBarKeepInsideTheSafeAreaInTheirOrderAndGaps) {
  std::vector<std::string> faults;
  const Rows plain = PlayRows({"no insets", 0, 0, 0, 0}, faults);
  // Each row wholly below the one before it, already without insets.
  for (size_t i = 0; i + 1 < plain.top.size(); ++i)
    if (plain.top[i + 1] < plain.bottom[i] - 0.5f)
      faults.push_back(std::string("no insets: ") + kRows[i + 1][0] + " overlaps the row above it");
  const Insets cases[] = {
      {"a notch and a home bar", 0, 70, 0, 50},
      {"a tall notch alone", 0, 120, 0, 0},
      {"notches at both sides", 60, 0, 60, 0},
  };
  for (const Insets& c : cases) {
    const Rows rows = PlayRows(c, faults);
    for (size_t i = 0; i + 1 < rows.top.size(); ++i) {
      // In design pixels, so that a smaller layout compares with the plain one.
      const float gap = (rows.top[i + 1] - rows.bottom[i]) / rows.scale;
      const float plainGap = (plain.top[i + 1] - plain.bottom[i]) / plain.scale;
      if (gap < plainGap - 1)
        faults.push_back(std::string(c.what) + ": the gap under " + kRows[i][0] + " is " + std::to_string(gap) +
                         ", not at least " + std::to_string(plainGap));
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

}  // namespace
