// The stage field and its arrows, and the tile-type field: what an entry is taken as, what the
// field shows, and that a refused entry leaves the stage and the limit as they were.
#include <string>
#include <vector>

#include "editor/editor_controls_support.h"
#include "platform/input/event_system.h"

namespace {

constexpr qe::Color kBlack{0, 0, 0, 1};
constexpr qe::Color kRed{1, 0, 0, 1};

class StageEntryTest : public EditorControlsTest {
 protected:
  void SetUp() override {
    EditorControlsTest::SetUp();
    BuildControls(false);
  }
  // Types the entry into the field and ends the edit with Return, as the designer does.
  void Enter(InputFieldHandler* handler, const std::string& entry) {
    qe::InputField* field = handler->inputField.get();
    ASSERT_TRUE(field);
    field->activateInputField();
    field->setText(entry);
    field->onKeyInput(qe::Key::Return);
  }
  void StartAt(int chapter, int level) {
    GData::current_chapter() = chapter;
    GData::current_lv() = level;
    stageLevelHandler_->UpdateStageLevel();
  }
};

TEST_F(StageEntryTest, EnteringTheEditorStartsOnTheFirstStageWithEveryPictureAllowed) {
  EXPECT_EQ(TextOf(stage_), "1-1");
  EXPECT_EQ(GData::current_chapter(), 1);
  EXPECT_EQ(GData::current_lv(), 1);
  // No limit set yet: a save writes 23 for it, and the field says so.
  EXPECT_EQ(GData::limitTileMaxTypes(), -1);
  EXPECT_EQ(TextOf(tileType_), "23");
}

TEST_F(StageEntryTest, AnEntryNamesAStageOrTurnsTheFieldRedAndChangesNothing) {
  struct Case {
    std::string entry;
    bool taken;
    std::string shown;  // the field's text afterwards
    int chapter, level;
  };
  const std::vector<Case> cases = {
      {"2.25", true, "3-5", 3, 5},                      // "." when there is no "-"; level 25 carries into chapter 3
      {"  4-7  ", true, "4-7", 4, 7},                   // white space around the entry is ignored
      {"3.12", true, "3-12", 3, 12},                    //
      {"1-21", true, "2-1", 2, 1},                      // the level after 20 is level 1 of the next chapter
      {"2-0", true, "1-20", 1, 20},                     // level 0 is the last level of the chapter before
      {"4 - 7", true, "4-7", 4, 7},                     // white space around a part
      {"0-5", false, "0-5", 2, 9},                      // no chapter 0
      {"1-0", false, "1-0", 2, 9},                      // would lead to chapter 0
      {"1--5", true, "1-5", 1, 5},                      // the first part is the chapter and the last the level
      {"12", false, "12", 2, 9},                        // no separator
      {"a-b", false, "a-b", 2, 9},                      // not numbers
      {"3-x", false, "3-x", 2, 9},                      //
      {"", false, "", 2, 9},                            //
      {"99999999999-1", false, "99999999999-1", 2, 9},  // beyond any int
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    StartAt(2, 9);
    Enter(stage_, c.entry);
    EXPECT_EQ(TextOf(stage_), c.shown);
    EXPECT_EQ(ColorOf(stage_), c.taken ? kBlack : kRed);
    EXPECT_EQ(GData::current_chapter(), c.chapter);
    EXPECT_EQ(GData::current_lv(), c.level);
  }
}

TEST_F(StageEntryTest, TheArrowsStepAcrossChaptersButNotBeforeTheFirstStage) {
  struct Case {
    int chapter, level;
    bool isRight;
    int toChapter, toLevel;
  };
  const std::vector<Case> cases = {
      {3, 1, false, 2, 20},  // back over the chapter's start
      {1, 1, false, 1, 1},   // nothing before the first stage
      {1, 20, true, 2, 1},   // on over the chapter's end
      {2, 5, true, 2, 6},    //
      {2, 5, false, 2, 4},   //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chapter << "-" << c.level << (c.isRight ? " right" : " left"));
    StartAt(c.chapter, c.level);
    qe::GameObject* arrow = stageLevelHandler_->gameObject()->findChild(c.isRight ? "RArrowBtn" : "LArrowBtn");
    ASSERT_TRUE(arrow->getComponent<qe::Button>()->press());
    EXPECT_EQ(GData::current_chapter(), c.toChapter);
    EXPECT_EQ(GData::current_lv(), c.toLevel);
    EXPECT_EQ(TextOf(stage_), GData::GetStrStage(c.toChapter, c.toLevel));
    EXPECT_EQ(ColorOf(stage_), kBlack);
  }
}

TEST_F(StageEntryTest, AnArrowAfterARefusedEntryNamesTheStageBeingEditedAgain) {
  StartAt(1, 1);
  Enter(stage_, "0-5");
  ASSERT_EQ(ColorOf(stage_), kRed);
  stageLevelHandler_->OnLArrowBtn();
  EXPECT_EQ(TextOf(stage_), "1-1");
  EXPECT_EQ(ColorOf(stage_), kBlack);
}

TEST_F(StageEntryTest, TheTileTypeFieldTakesOneToTwentyThreeAndShowsErrorOtherwise) {
  struct Case {
    std::string entry;
    int limit;  // -1: refused
  };
  const std::vector<Case> cases = {
      {"1", 1}, {"23", 23}, {" 7 ", 7}, {"0", -1}, {"24", -1}, {"-3", -1}, {"x", -1}, {"5.5", -1}, {"", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    GData::limitTileMaxTypes() = 12;
    Enter(tileType_, c.entry);
    const bool taken = c.limit > 0;
    EXPECT_EQ(GData::limitTileMaxTypes(), taken ? c.limit : 12);
    EXPECT_EQ(TextOf(tileType_), taken ? std::to_string(c.limit) : "Error");
    EXPECT_EQ(ColorOf(tileType_), taken ? kBlack : kRed);
  }
}

TEST_F(StageEntryTest, AFieldOfAnotherNameDoesNothingWithItsEntry) {
  qe::GameObject* other = Obj("Other", nullptr);
  other->setActive(false);
  auto* field = other->addComponent<qe::InputField>();
  field->textComponent = Label("Text", other);
  auto* handler = other->addComponent<InputFieldHandler>();
  other->setActive(true);
  GData::limitTileMaxTypes() = 4;
  Enter(handler, "9");
  Enter(handler, "3-3");
  EXPECT_EQ(GData::limitTileMaxTypes(), 4);
  EXPECT_EQ(GData::current_chapter(), 1);
  EXPECT_EQ(GData::current_lv(), 1);
}

}  // namespace
