// Stage numbering, file names and star records.
#include <gtest/gtest.h>

#include "board/g_data.h"
#include "board/save_data.h"
#include "board_test_support.h"
#include "framework/core/static_state.h"

namespace {

TEST(StageNumbering, NormalStageLevelWalksChapters) {
  struct Case {
    int chapter, level, limit;
    StageNumber expected;
  };
  const Case cases[] = {
      {1, 21, 20, {2, 1}},   {2, 0, 20, {1, 20}},
      {1, 0, 20, {0, 20}},   {3, 41, 20, {5, 1}},
      {1, -25, 20, {0, -5}},  // stops as soon as the chapter reaches 0
      {1, 20, 20, {1, 20}},  {1, 40, 20, {2, 20}},
      {3, -19, 20, {2, 1}},  {0, 99, 20, {0, 99}},
      {-2, 5, 20, {-2, 5}},  {1, 21, 0, {2, 1}},
      {1, 7, -3, {1, 7}},  // a limit of 0 or less is 20
      {2, 11, 5, {4, 1}},    {1, 2147483647, 20, {107374183, 7}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GData::GetNormalStageLevel(c.chapter, c.level, c.limit), c.expected)
        << c.chapter << "," << c.level << "," << c.limit;
  }
}

TEST(StageNumbering, LoopListCountsRunningStageNumbers) {
  EXPECT_EQ(GData::GetLoopListFromStageLevel(2, 3, 1, 19, 20), (std::vector<int>{18, 19, 20, 21, 22}));
  EXPECT_EQ(GData::GetLoopListFromStageLevel(1, 1, 1, 1, 0), (std::vector<int>{0}));
  EXPECT_EQ(GData::GetLoopListFromStageLevel(1, 1, 1, 2, 20), std::nullopt);  // source after destination
  LogCapture log;
  EXPECT_EQ(GData::GetLoopListFromStageLevel(100000000, 1, 1, 1, 20), std::nullopt);
  EXPECT_FALSE(log.messages.empty());
}

TEST(StageNumbering, NamesAndPaths) {
  EXPECT_EQ(GData::GetStageSaveName(3, 12, true), "/Stage_3.12.txt");
  EXPECT_EQ(GData::GetStageSaveName(3, 12, false), "/Stage_3.12");
  EXPECT_EQ(GData::GetStageSaveName("TestStage", true), "/TestStage.txt");
  EXPECT_EQ(GData::GetStageSavePath("Save/Stage/Chapter_3", 3, 12, false), "Save/Stage/Chapter_3/Stage_3.12");
  EXPECT_EQ(GData::GetStageChapterDirName(7), "/Stage/Chapter_7");
  GData::current_chapter() = 3;
  GData::current_lv() = 12;
  EXPECT_EQ(GData::GetStrStage(), "3-12");
  static_state::ResetAll();
}

TEST(StageNumbering, TheRatingOfTestPlays) {
  struct Case {
    int plays, wins, rating;
  };
  // No play counted yet (-1 before any stage record is read, 0 after): no division, rating 0.
  for (const Case& c : {Case{-1, -1, 0}, Case{0, 0, 0}, Case{3, 1, 33}, Case{4, 4, 100}, Case{2, 5, 100},
                        Case{GData::max_totalPlay, GData::max_totalPlay - 1, 99}}) {
    EXPECT_EQ(GData::GetTotalRating(c.plays, c.wins), c.rating) << c.plays << " plays, " << c.wins << " wins";
  }
}

TEST(StarRecords, ReadAndWriteInLevelOrder) {
  GData::StarCntMap stars;
  EXPECT_EQ(GData::GetStarCnt(stars, 1, 1), 0);
  GData::SetStarCnt(stars, 1, 1, 3);  // the chapter's list is made as [0], then level 1 is written
  EXPECT_EQ(stars, (GData::StarCntMap{{"1", {3}}}));
  GData::SetStarCnt(stars, 1, 2, 0);  // opening the next level appends
  GData::SetStarCnt(stars, 1, 2, 2);  // and finishing it overwrites
  EXPECT_EQ(stars, (GData::StarCntMap{{"1", {3, 2}}}));
  // A level far past the end gets its own entry, the levels between none: entry 8 is level 9's.
  GData::SetStarCnt(stars, 1, 9, 1);
  EXPECT_EQ(stars.front().second, (std::vector<int>{3, 2, 0, 0, 0, 0, 0, 0, 1}));
  // A new chapter starts with level 1 at no stars; writing level 2 appends behind it.
  GData::SetStarCnt(stars, 2, 2, 3);
  EXPECT_EQ(stars, (GData::StarCntMap{{"1", {3, 2, 0, 0, 0, 0, 0, 0, 1}}, {"2", {0, 3}}}));
  GData::SetStarCnt(stars, 1, 3, 3);

  EXPECT_EQ(GData::GetStarCnt(stars, 1, 2), 2);
  EXPECT_EQ(GData::GetStarCnt(stars, 1, 9), 1);
  EXPECT_EQ(GData::GetStarCnt(stars, 1, 3), 3);
  EXPECT_EQ(GData::GetStarCnt(stars, 2, 1), 0);
  EXPECT_EQ(GData::GetStarCnt(stars, 2, 3), 0);  // list too short
  EXPECT_EQ(GData::GetStarCnt(stars, 5, 1), 0);  // no list
  EXPECT_EQ(GData::GetStarCnt(stars, 1, 0), 0);

  LogCapture log;
  GData::SetStarCnt(stars, 1, 0, 3);  // no such level: nothing changes
  GData::SetStarCnt(stars, 1, 21, 3);
  GData::SetStarCnt(stars, 1, 2000000000, 3);
  EXPECT_EQ(stars.front().second, (std::vector<int>{3, 2, 3, 0, 0, 0, 0, 0, 1}));
}

TEST(SaveDataRecord, AddingLayersKeepsInsertionOrder) {
  StageSaveData record;
  EXPECT_TRUE(record.layerInfo.has_value());
  EXPECT_TRUE(record.layerInfo->empty());
  record.AddEmptyLayer(3);
  record.AddEmptyLayer(3);  // never replaces
  ASSERT_EQ(record.layerInfo->size(), 1u);
  EXPECT_FALSE(record.layerInfo->front().cells.has_value());
  record.AddTileList(1, {4, 5});
  record.AddTileList(3, {7});
  ASSERT_EQ(record.layerInfo->size(), 2u);
  EXPECT_EQ((*record.layerInfo)[0].key, "3");
  EXPECT_EQ((*record.layerInfo)[0].cells, (std::vector<int>{7}));
  EXPECT_EQ((*record.layerInfo)[1].key, "1");

  StageSaveData fromMap({{"0", std::vector<int>{1}}}, 6);
  EXPECT_EQ(fromMap.stageLevel, 6);
  EXPECT_EQ(fromMap.chapter, 0);
  EXPECT_EQ(fromMap.layerInfo->size(), 1u);

  StageSaveData nullMap;
  nullMap.layerInfo.reset();
  nullMap.AddTileList(0, {2});
  EXPECT_EQ(nullMap.layerInfo->size(), 1u);
}

}  // namespace
