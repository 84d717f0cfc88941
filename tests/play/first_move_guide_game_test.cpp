// The first stage's guided move in the whole game: the hand points at a free tile with the rest
// of the board dimmed, a tap on another tile plays as always and leaves the guide, taking the
// guided tile ends it, and a restart brings it back; later stages have no guide.
#include "play/first_move_guide.h"
#include "whole_game_play_support.h"

namespace {

class FirstMoveGuideGameTest : public WholeGamePlayTest {
 protected:
  FirstMoveGuide* Guide() {
    qe::GameObject* o = Obj("MoveGuide");
    return o ? o->getComponent<FirstMoveGuide>() : nullptr;
  }
  bool HandShown() { return IsShown("MoveGuide/Hand"); }
  // The hand's middle on screen lies over the tile's lower half, between its sides.
  bool HandPointsAt(const TileInstancePtr& a_oTile) {
    const qe::Vec2 hand = game.CentreOf(*Obj("MoveGuide/Hand"));
    const qe::Rect tile = qe::screenRectOf(game.engine(), *a_oTile->tile_obj);
    const qe::Vec2 a = game.engine().screen().screenToDesign(tile.min());
    const qe::Vec2 b = game.engine().screen().screenToDesign(tile.max());
    return hand.x > a.x && hand.x < b.x && hand.y > (a.y + b.y) / 2 && hand.y < b.y + (b.y - a.y);
  }
};

TEST_F(FirstMoveGuideGameTest, TheHandShowsAFreeTileUntilThatTileIsTaken) {
  StartAt(1);
  CountStageTiles();
  game.Step(2);
  FirstMoveGuide* guide = Guide();
  ASSERT_TRUE(guide);
  ASSERT_EQ(guide->phase(), FirstMoveGuide::Phase::kGuiding);
  const TileInstancePtr guided = guide->GuidedTile();
  ASSERT_TRUE(guided);
  const std::vector<TileInstancePtr> free = FreeTiles();
  EXPECT_NE(std::find(free.begin(), free.end(), guided), free.end()) << "the guided tile is free";
  EXPECT_TRUE(HandShown());
  EXPECT_TRUE(IsShown("MoveGuide/DimTop"));
  EXPECT_TRUE(HandPointsAt(guided));
  // Another free tile taken: it goes to the bar as always, and the guide stays on its tile.
  TileInstancePtr other;
  for (const TileInstancePtr& t : free)
    if (t != guided) other = t;
  ASSERT_TRUE(other);
  TapTile(other);
  game.Seconds(0.3f);
  EXPECT_EQ(Bar()->inven_list.size(), 1u);
  EXPECT_EQ(guide->phase(), FirstMoveGuide::Phase::kGuiding);
  EXPECT_EQ(guide->GuidedTile(), guided);
  EXPECT_TRUE(HandShown());
  // The pause panel hides the guide while it is up.
  TapButton("PauseBtn");
  game.Step(2);
  EXPECT_FALSE(HandShown());
  TapButton("PausePanel/Panel/PauseBtns/PausePlayBtn");
  game.Seconds(0.5f);
  EXPECT_TRUE(HandShown());
  // The guided tile taken: the guide ends and does not come back.
  TapTile(guided);
  game.Step(2);
  EXPECT_EQ(guide->phase(), FirstMoveGuide::Phase::kDone);
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(IsShown("MoveGuide/DimTop"));
  game.Seconds(2);
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(Invariants(), "");
  // A restart of the stage is its start again: the guide points on the new board.
  TapButton("PauseBtn");
  game.Seconds(0.5f);
  TapButton("PausePanel/Panel/RestartBtn");
  ASSERT_TRUE(game.StepUntil([&] { return guide->phase() == FirstMoveGuide::Phase::kGuiding; }, 600));
  EXPECT_TRUE(HandShown());
  EXPECT_TRUE(HandPointsAt(guide->GuidedTile()));
}

TEST_F(FirstMoveGuideGameTest, OnlyTheFirstStageWhileItIsTheOpenOneHasTheGuide) {
  struct Case {
    int level, openLevel;
  };
  // 1-2 as the open stage; 1-1 replayed after it was won.
  const Case cases[] = {{2, 2}, {1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "1-" << c.level << ", open 1-" << c.openLevel);
    StartAt(c.level, c.openLevel);
    game.Step(5);
    ASSERT_TRUE(Guide());
    EXPECT_EQ(Guide()->phase(), FirstMoveGuide::Phase::kDone);
    EXPECT_FALSE(HandShown());
  }
}

}  // namespace
