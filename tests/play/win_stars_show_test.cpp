// The win panel's stars as the player sees them: after a real win through the result handler,
// the stars the win recorded come in one at a time, left to right, and no more of them than the
// record holds.
#include <array>
#include <vector>

#include "board/play_status.h"
#include "play/play_scene_support.h"
#include "play/result_handler.h"
#include "play/timer_handler.h"
#include "play/win_stars_show.h"

namespace {

constexpr std::array<const char*, 3> kStars = {"StarL", "StarM", "StarR"};

class WinStarsShowTest : public PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    qe::GameObject* timer = Obj("StageTimer", nullptr, true);
    Obj("TmFg", timer)->addComponent<qe::Image>();
    qe::GameObject* row = Obj("TmStars", timer);
    for (const char* star : kStars) Obj("StarFg", Obj(star, row));
    timer_ = timer->addComponent<TimerHandler>();
    qe::GameObject* area = Obj("ResultArea");
    area->setActive(false);
    win_ = Obj("WinPanel", area);
    qe::GameObject* stars = Obj("ResultStars", win_);
    for (const char* star : kStars) Obj("StarFg", Obj(star, stars));
    Obj("LosePanel", area);
    area->addComponent<ResultHandler>();
    area->setActive(true);
    Frames(1);
  }
  // Wins 1-1 with the timer's stars from the left lit as given.
  void WinWith(int a_nLit) {
    for (int i = 0; i < 3; ++i) TimerHandler::SetStarActive(timer_->stars[static_cast<size_t>(i)].get(), i < a_nLit);
    GData::current_chapter() = 1;
    GData::current_lv() = 1;
    PlayStatus::DeclareWin();
    Frames(1);
  }
  qe::GameObject* Fill(int a_nIndex) const {
    return win_->findChild("ResultStars")->findChild(kStars[static_cast<size_t>(a_nIndex)])->findChild("StarFg");
  }
  // A fill the player sees: shown and grown past a speck.
  bool Seen(int a_nIndex) const {
    const qe::GameObject* fill = Fill(a_nIndex);
    return fill->activeInHierarchy() && fill->localScale().x > 0.05f;
  }
  static int RecordedStars() { return GData::userData().hasStarCnt->Find("1")->at(0); }

  TimerHandler* timer_ = nullptr;
  qe::GameObject* win_ = nullptr;
};

TEST_F(WinStarsShowTest, TheRecordedStarsComeInOneAtATimeFromTheLeft) {
  for (int lit = 0; lit <= 3; ++lit) {
    SCOPED_TRACE(testing::Message() << lit << " stars");
    if (lit > 0) {  // a fresh scene for each case
      TearDown();
      SetUp();
    }
    WinWith(lit);
    ASSERT_TRUE(win_->activeSelf());
    ASSERT_EQ(RecordedStars(), lit);
    // Frame by frame until well after the last one: stars appear in order, one per step, each
    // near its own moment, and never more than the record holds.
    std::vector<int> firstSeen(3, -1);
    const int frames = static_cast<int>((WinStarsShow::Length(3) + 0.5f) * 60);
    for (int frame = 0; frame < frames; ++frame) {
      int seen = 0;
      for (int i = 0; i < 3; ++i) {
        if (!Seen(i)) continue;
        ++seen;
        if (firstSeen[static_cast<size_t>(i)] < 0) firstSeen[static_cast<size_t>(i)] = frame;
      }
      ASSERT_LE(seen, lit) << "frame " << frame;
      for (int i = 1; i < 3; ++i)
        if (Seen(i)) ASSERT_TRUE(Seen(i - 1)) << "star " << i << " before star " << i - 1 << " at frame " << frame;
      Frames(1);
    }
    for (int i = 0; i < lit; ++i) {
      const float at = firstSeen[static_cast<size_t>(i)] / 60.0f;
      EXPECT_NEAR(at, WinStarsShow::StartOf(i), 0.1f) << "star " << i;
      if (i > 0) EXPECT_GT(firstSeen[static_cast<size_t>(i)], firstSeen[static_cast<size_t>(i - 1)]);
      // Settled at its own size, the overshoot undone.
      EXPECT_FLOAT_EQ(Fill(i)->localScale().x, 1.0f);
    }
    for (int i = lit; i < 3; ++i) EXPECT_EQ(firstSeen[static_cast<size_t>(i)], -1) << "star " << i;
  }
}

// A win declared twice (two triples after the board is empty) plays the stars once: the second
// declaration leaves the stars where the first one's show has them.
TEST_F(WinStarsShowTest, ASecondDeclarationDoesNotStartTheStarsAgain) {
  WinWith(3);
  Frames(static_cast<int>((WinStarsShow::Length(3) + 0.1f) * 60));
  ASSERT_TRUE(Seen(2));
  PlayStatus::DeclareWin();
  Frames(1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Seen(i)) << "star " << i;
}

}  // namespace
