// The play's flags have one owner: the old static names only read them, and each result or
// question is taken once.
#include "board/play_status.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "board/g_action.h"
#include "board/g_data.h"
#include "framework/core/static_state.h"

namespace {

// A view that hands out a reference would let any layer set the flag behind the owner's back.
template <class T>
constexpr bool kIsReadOnly = !std::is_lvalue_reference_v<T>;
static_assert(kIsReadOnly<decltype(GAction::IS_GAME_OVER())>);
static_assert(kIsReadOnly<decltype(GAction::IS_RUN_TIMER())>);
static_assert(kIsReadOnly<decltype(GAction::IS_USE_UNDO())>);
static_assert(kIsReadOnly<decltype(GAction::IS_NOTHING_NEXT_STAGE())>);
static_assert(kIsReadOnly<decltype(GAction::IS_SET_REWARD_GUAGE())>);
static_assert(kIsReadOnly<decltype(GAction::inputAction())>);
static_assert(kIsReadOnly<decltype(GAction::endingPopupOffset())>);
static_assert(kIsReadOnly<decltype(GData::isPlayerWin())>);
static_assert(kIsReadOnly<decltype(GData::isPlayerLose())>);

class PlayStatusTest : public testing::Test {
 protected:
  void SetUp() override { static_state::ResetAll(); }
  void TearDown() override { static_state::ResetAll(); }
};

TEST_F(PlayStatusTest, ADeclaredResultIsPendingUntilTakenAndTheOldNamesShowIt) {
  struct Case {
    const char* name;
    void (*declare)();
    void (*take)();
    bool isWin;
  };
  for (const Case& c : {Case{"win", PlayStatus::DeclareWin, PlayStatus::TakeWin, true},
                        Case{"loss", PlayStatus::DeclareLoss, PlayStatus::TakeLoss, false}}) {
    SCOPED_TRACE(c.name);
    c.declare();
    EXPECT_EQ(GData::isPlayerWin(), c.isWin);
    EXPECT_EQ(GData::isPlayerLose(), !c.isWin);
    EXPECT_EQ(GAction::inputAction(), InputAction::A_OPEN_RESULT);
    EXPECT_TRUE(PlayStatus::IsInputBlocked()) << "the back key waits for the result";
    c.take();
    EXPECT_FALSE(GData::isPlayerWin());
    EXPECT_FALSE(GData::isPlayerLose());
    EXPECT_FALSE(PlayStatus::IsResultPending());
    EXPECT_FALSE(PlayStatus::IsInputBlocked());
  }
  // A result pending is no exit question, and the exit question is answered once.
  PlayStatus::DeclareWin();
  EXPECT_FALSE(PlayStatus::TakeExitQuestion());
  EXPECT_TRUE(PlayStatus::IsResultPending());
  PlayStatus::ResetResult();
  PlayStatus::AskExit();
  EXPECT_TRUE(PlayStatus::IsInputBlocked());
  EXPECT_TRUE(PlayStatus::TakeExitQuestion());
  EXPECT_FALSE(PlayStatus::TakeExitQuestion());
}

TEST_F(PlayStatusTest, MarksAreTakenOnceAndAClosedAdDropsWhatWaitedForIt) {
  PlayStatus::MarkNoNextStage();
  EXPECT_TRUE(GAction::IS_NOTHING_NEXT_STAGE());
  EXPECT_TRUE(PlayStatus::TakeNoNextStage());
  EXPECT_FALSE(PlayStatus::TakeNoNextStage());

  PlayStatus::AskGiftAd();
  PlayStatus::AskDoublingAd();
  PlayStatus::BeginContinue();
  EXPECT_TRUE(PlayStatus::TakeDoublingAd());
  EXPECT_FALSE(PlayStatus::TakeDoublingAd());
  PlayStatus::DropAdPurposes();
  EXPECT_FALSE(PlayStatus::IsGiftAdAsked());
  EXPECT_FALSE(PlayStatus::IsContinuing());
}

}  // namespace
