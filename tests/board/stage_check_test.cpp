// What the stage tool's check reports.
#include <gtest/gtest.h>

#include "board/stage_check.h"
#include "board/stage_codec.h"

namespace {

StageCheck::Report CheckText(const std::string& json) {
  return StageCheck::CheckBytes(CExtension::ExToUTF16LE(json).value(), CExtension::BOM::HONOUR);
}

TEST(StageCheck, ReportsEachKindOfProblem) {
  struct Case {
    const char* json;
    bool decodes, keysOk, cellsOk, limitOk;
  };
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
      {R"([{"0":[0]},1,1,0,0,1])", true, true, false, true},  // read as a cleared layer
      {R"([{"0":[1]},1,"1",0,0,1])", false, false, false, false},
      {R"(null)", false, false, false, false},
  };
  for (const Case& c : cases) {
    const StageCheck::Report r = CheckText(c.json);
    EXPECT_EQ(r.decodes(), c.decodes) << c.json;
    if (!c.decodes) {
      EXPECT_FALSE(r.ok()) << c.json;
      continue;
    }
    EXPECT_EQ(r.keyProblems.empty(), c.keysOk) << c.json;
    EXPECT_EQ(r.cellProblems.empty(), c.cellsOk) << c.json;
    EXPECT_EQ(r.limitProblems.empty(), c.limitOk) << c.json;
    EXPECT_EQ(r.ok(), c.keysOk && c.cellsOk && c.limitOk) << c.json;
  }
}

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
