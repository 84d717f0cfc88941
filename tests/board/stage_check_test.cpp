// What the stage tool's check reports.
#include <gtest/gtest.h>

#include "board/stage_check.h"
#include "board/stage_codec.h"

namespace {

// Encodes the UTF-8 text into the stored UTF-16 LE bytes first, so each case runs through the
// whole decode and not just the JSON step.
StageCheck::Report CheckText(const std::string& json) {
  return StageCheck::CheckBytes(CExtension::ExToUTF16LE(json).value(), CExtension::BOM::HONOUR);
}

TEST(StageCheck, ReportsEachKindOfProblem) {
  // The flags are separate expectations: one for decoding, then one for each of the report's
  // problem lists. When decodes is false the other three are not looked at.
  struct Case {
    const char* json;
    bool decodes, keysOk, cellsOk, limitOk;
  };
  // Each row that decodes breaks at most one rule, so a failure points to one list. The limits sit
  // at their edges: 0 and 23 pass, -1 and 24 do not.
  const Case cases[] = {
      {R"([{"0":[0,1,2],"1":[5,9]},1,1,0,0,7])", true, true, true, true},
      {R"([{"0":[0,1,2]},1,1,0,0,0])", true, true, true, true},  // limit 0: every picture
      {R"([{"0":[0,1,2]},1,1,0,0,23])", true, true, true, true},
      {R"([{"0":[0,1,2]},1,1,0,0,24])", true, true, true, false},
      {R"([{"0":[0,1,2]},1,1,0,0,-1])", true, true, true, false},
      {R"([{"0":[1],"2":[3]},1,1,0,0,1])", true, false, true, true},  // a gap
      {R"([{"1":[1],"0":[3]},1,1,0,0,1])", true, false, true, true},  // out of order
      {R"([{"00":[1]},1,1,0,0,1])", true, false, true, true},
      {R"([{},1,1,0,0,1])", true, false, true, true},  // no layers
      {R"([null,1,1,0,0,1])", true, false, true, true},
      {R"([{"0":[2,1]},1,1,0,0,1])", true, true, false, true},   // not ascending
      {R"([{"0":[1,1]},1,1,0,0,1])", true, true, false, true},   // repeated
      {R"([{"0":[5,72]},1,1,0,0,1])", true, true, false, true},  // off the board
      {R"([{"0":[-1,5]},1,1,0,0,1])", true, true, false, true},
      {R"([{"0":[]},1,1,0,0,1])", true, true, false, true},
      {R"([{"0":null},1,1,0,0,1])", true, true, false, true},
      {R"([{"0":[0]},1,1,0,0,1])", true, true, true, true},                   // one tile, in cell 0
      {R"([{"0":[1],"1":[2],"1":[3]},1,1,0,0,1])", true, false, true, true},  // a key twice: said ok before
      {R"([{"0":[1],"0":[2]},1,1,0,0,1])", true, false, true, true},
      {R"([{"0":[1]},1,"1",0,0,1])", false, false, false, false},
      {R"(null)", false, false, false, false},
  };
  for (const Case& c : cases) {
    const StageCheck::Report r = CheckText(c.json);
    EXPECT_EQ(r.decodes(), c.decodes) << c.json;
    // A stage that does not decode leaves no keys, cells or limit to judge, so such a case asserts
    // just that the report is not ok.
    if (!c.decodes) {
      EXPECT_FALSE(r.ok()) << c.json;
      continue;
    }
    // An empty list means the rule held, so emptiness is compared with the flag itself.
    EXPECT_EQ(r.keyProblems.empty(), c.keysOk) << c.json;
    EXPECT_EQ(r.cellProblems.empty(), c.cellsOk) << c.json;
    EXPECT_EQ(r.limitProblems.empty(), c.limitOk) << c.json;
    // One bad list is enough to fail the whole report: limit 24 with sound keys and cells gives
    // true && true && false.
    EXPECT_EQ(r.ok(), c.keysOk && c.cellsOk && c.limitOk) << c.json;
  }
}

// Layer 0 holds 4 tiles and layer 1 holds 7, together 11. A build needs a multiple of three, so
// one more tile brings it to 12.
TEST(StageCheck, CountsTilesAndTheExtraOnes) {
  const StageCheck::Report r = CheckText(R"([{"0":[0,1,2,3],"1":[4,5,6,7,8,9,10]},1,1,0,0,5])");
  EXPECT_EQ(r.layerCount, 2);
  EXPECT_EQ(r.tileCount, 11);
  EXPECT_EQ(r.extraTiles, 1);
  const std::string text = StageCheck::Describe(r);
  EXPECT_NE(text.find("2 layers, 11 tiles, 1 extra at build"), std::string::npos) << text;
  EXPECT_NE(text.find("result: ok"), std::string::npos) << text;
}

}  // namespace

// The length is passed because a plain C string would end at the NUL. The 28 bytes are 25 of a
// valid stage, the NUL, and two brackets after it.
TEST(StageCheck, TextAfterANulDoesNotDecode) {
  const StageCheck::Report r = CheckText(std::string("[{\"0\":[1,2,3]},1,1,0,0,1]\0[]", 28));
  EXPECT_FALSE(r.decodes());  // said ok before
  EXPECT_NE(r.decodeError.find("NUL"), std::string::npos) << r.decodeError;
}

TEST(StageCheck, ARepeatedKeyIsNamedWithWhatTheGameDoes) {
  // Key "1" appears three times beside a sound "0". The message counts the stored copies, 3, and
  // not the 2 repeats.
  const StageCheck::Report r = CheckText(R"([{"0":[1],"1":[2],"1":[3],"1":[4]},1,1,0,0,1])");
  ASSERT_FALSE(r.keyProblems.empty());
  EXPECT_EQ(r.keyProblems[0], "key \"1\" is stored 3 times; the game merges their cells into one layer");
  EXPECT_NE(StageCheck::Describe(r).find("result: problem"), std::string::npos);
}

// The record is stage 1-4, and the cases differ from it in the level, in the chapter or not at
// all. The folder part and a .txt ending do not matter, and a name without two numbers gives no
// warning.
TEST(StageCheck, WarnsWhenTheNameNamesAnotherStage) {
  StageSaveData record;
  record.chapter = 1;
  record.stageLevel = 4;
  struct Case {
    const char* path;
    bool warns;
  };
  const Case cases[] = {
      {"assets/Save/Stage/Chapter_1/Stage_1.3", true},
      {"Stage_1.3.txt", true},
      {"Stage_2.4", true},
      {"x/Stage_1.4", false},
      {"x/Stage_1.4.txt", false},
      {"x/TestStage.txt", false},  // names no stage
      {"x/Stage_a.b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(StageCheck::CheckName(c.path, record).empty(), !c.warns) << c.path;
  const std::vector<std::string> w = StageCheck::CheckName("Chapter_1/Stage_1.3", record);
  // ASSERT stops the test here, since the next line indexes w[0].
  ASSERT_EQ(w.size(), 1u);
  EXPECT_NE(w[0].find("holds stage 1-4 but is named Stage_1.3"), std::string::npos) << w[0];

  // Through the check of the bytes: a warning, not a problem.
  const StageCheck::Report r = StageCheck::CheckBytes(StageCodec::Encode([] {
                                                        // The record is sound apart from its name: one
                                                        // ascending layer, with the limit left at 0, which
                                                        // the check accepts. Whatever the report says must
                                                        // therefore come from the path.
                                                        StageSaveData s;
                                                        s.chapter = 1;
                                                        s.stageLevel = 4;
                                                        s.AddTileList(0, {1, 2, 3});
                                                        return s;
                                                      }()),
                                                      CExtension::BOM::HONOUR, "Chapter_1/Stage_1.3");
  // Name warnings stay out of ok(), so a stage saved under another name still passes while the
  // printed report mentions it.
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.nameWarnings.size(), 1u);
  EXPECT_NE(StageCheck::Describe(r).find("name: warning"), std::string::npos);
}
