// The stored form of a stage: MessagePack array of six, as compact JSON text, as UTF-16 LE.
#include <gtest/gtest.h>

#include "board/stage_builder.h"
#include "board/stage_codec.h"
#include "board_test_support.h"
#include "platform/core/random.h"

namespace {

StageSaveData SampleStage() {
  StageSaveData record;
  record.chapter = 1;
  record.stageLevel = 3;
  record.limitTileMaxTypes = 7;
  record.AddTileList(0, {0, 1, 2, 9, 10, 11});
  record.AddTileList(1, {0, 1});
  return record;
}

TEST(StageCodec, StoredTextIsTheArrayOfSixInItsOwnOrder) {
  StageSaveData record = SampleStage();
  EXPECT_EQ(StageCodec::ToJsonText(record), R"([{"0":[0,1,2,9,10,11],"1":[0,1]},1,3,0,0,7])");
  record.totalPlay = 12;
  record.totalWin = 5;
  EXPECT_EQ(StageCodec::ToJsonText(record), R"([{"0":[0,1,2,9,10,11],"1":[0,1]},1,3,12,5,7])");
  // Map order is insertion order, not key order.
  StageSaveData reversed;
  reversed.AddTileList(2, {5});
  reversed.AddTileList(0, {6});
  EXPECT_EQ(StageCodec::ToJsonText(reversed), R"([{"2":[5],"0":[6]},0,0,0,0,0])");
  // A null map, a null cell list and no record at all.
  StageSaveData nulls;
  nulls.AddEmptyLayer(4);
  EXPECT_EQ(StageCodec::ToJsonText(nulls), R"([{"4":null},0,0,0,0,0])");
  nulls.layerInfo.reset();
  EXPECT_EQ(StageCodec::ToJsonText(nulls), "[null,0,0,0,0,0]");
  EXPECT_EQ(StageCodec::ToJsonText(std::nullopt), "null");
}

TEST(StageCodec, FileBytesAreUtf16LittleEndianWithoutMark) {
  StageSaveData record;
  const std::vector<uint8_t> bytes = StageCodec::Encode(record);
  const std::string text = "[{},0,0,0,0,0]";
  ASSERT_EQ(bytes.size(), text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    EXPECT_EQ(bytes[2 * i], static_cast<uint8_t>(text[i]));
    EXPECT_EQ(bytes[2 * i + 1], 0);
  }
  const StageCodec::Decoded back = StageCodec::Decode(StageCodec::Encode(SampleStage()), CExtension::BOM::IGNORE);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.record, SampleStage());
}

TEST(StageCodec, MessagePackIntegersTakeTheirShortestForm) {
  StageSaveData record;
  record.layerInfo.reset();
  record.chapter = 127;             // positive fixint
  record.stageLevel = 200;          // uint8
  record.totalPlay = 999999;        // uint32
  record.totalWin = -5;             // negative fixint
  record.limitTileMaxTypes = -200;  // int16
  const std::vector<uint8_t> expected = {0x96, 0xC0, 0x7F, 0xCC, 0xC8, 0xCE, 0x00,
                                         0x0F, 0x42, 0x3F, 0xFB, 0xD1, 0xFF, 0x38};
  EXPECT_EQ(StageCodec::ToMsgPack(record), expected);
  EXPECT_EQ(StageCodec::ToMsgPack(std::nullopt), std::vector<uint8_t>{0xC0});
}

TEST(StageCodec, ShortAndLongArraysRead) {
  // Five elements: the limit stays 0, which the build reads as every picture.
  StageCodec::Decoded five = StageCodec::FromJsonText(R"([{"0":[1,2,3]},2,4,6,8])");
  ASSERT_TRUE(five.ok()) << five.error;
  EXPECT_EQ(five.record->limitTileMaxTypes, 0);
  EXPECT_EQ(five.record->totalWin, 8);
  EXPECT_EQ(five.record->stageLevel, 4);

  // Extra elements are skipped.
  StageCodec::Decoded eight = StageCodec::FromJsonText(R"([{"0":[1]},1,2,3,4,5,"extra",{"x":1}])");
  ASSERT_TRUE(eight.ok()) << eight.error;
  EXPECT_EQ(eight.record->limitTileMaxTypes, 5);

  // No elements: a null map and zeros.
  StageCodec::Decoded none = StageCodec::FromJsonText("[]");
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none.record->layerInfo.has_value());
  EXPECT_EQ(none.record->chapter, 0);

  // A stored null is no record, and no error either.
  StageCodec::Decoded nil = StageCodec::FromJsonText("null");
  EXPECT_TRUE(nil.ok());
  EXPECT_TRUE(nil.isNil);
  EXPECT_FALSE(nil.record.has_value());

  // Any integer width reads as a 32-bit int, white space between tokens is allowed.
  StageCodec::Decoded wide = StageCodec::FromJsonText("[ {\"0\" : [ 2147483647 ] } , -2147483648 ]");
  ASSERT_TRUE(wide.ok()) << wide.error;
  EXPECT_EQ(wide.record->chapter, -2147483648);
  EXPECT_EQ(wide.record->layerInfo->front().cells->front(), 2147483647);
}

TEST(StageCodec, WrongShapesGiveAnErrorAndNoRecord) {
  const char* const cases[] = {
      "",                                   // no text
      "[{\"0\":[1,2]},1,2",                 // cut short
      "{\"0\":[1]}",                        // a map, not the array
      "7",                                  // a number
      "[[1,2],1,1,0,0,0]",                  // layer map is a list
      "[{\"0\":5},1,1,0,0,0]",              // cells not a list
      "[{\"0\":[1,\"2\"]},1,1,0,0,0]",      // a cell that is text
      "[{\"0\":[1.5]},1,1,0,0,0]",          // a fraction
      "[{\"0\":[1]},null,1,0,0,0]",         // nil where an int belongs
      "[{\"0\":[1]},1,true,0,0,0]",         // a bool
      "[{\"0\":[1]},1,1,0,0,2147483648]",   // one past the int range
      "[{\"0\":[1]},1,1,0,0,-2147483649]",  // one below it
      "[{\"0\":[4294967296]},1,1,0,0,0]",   // cell beyond 32 bits
      "[{\"0\":[1]},1,1,0,0,3.0]",          // integral, but stored as a float
  };
  for (const char* text : cases) {
    const StageCodec::Decoded d = StageCodec::FromJsonText(text);
    EXPECT_FALSE(d.ok()) << text;
    EXPECT_FALSE(d.record.has_value()) << text;
    EXPECT_FALSE(d.isNil) << text;
  }
}

TEST(StageCodec, TextLayerHonoursMarksOnlyWhenAsked) {
  const std::vector<uint8_t> plain = StageCodec::Encode(SampleStage());
  std::vector<uint8_t> marked = {0xFF, 0xFE};
  marked.insert(marked.end(), plain.begin(), plain.end());
  const std::string expected = R"([{"0":[0,1,2,9,10,11],"1":[0,1]},1,3,0,0,7])";
  EXPECT_EQ(StageCodec::DecodeText(marked, CExtension::BOM::HONOUR), expected);
  EXPECT_EQ(StageCodec::DecodeText(plain, CExtension::BOM::HONOUR), expected);
  // Without looking for a mark it stays in the text as U+FEFF.
  EXPECT_EQ(StageCodec::DecodeText(marked, CExtension::BOM::IGNORE), "\xEF\xBB\xBF" + expected);

  // Big-endian and UTF-8 marks decide the encoding.
  std::vector<uint8_t> bigEndian = {0xFE, 0xFF};
  for (size_t i = 0; i < plain.size(); i += 2) {
    bigEndian.push_back(plain[i + 1]);
    bigEndian.push_back(plain[i]);
  }
  EXPECT_EQ(StageCodec::DecodeText(bigEndian, CExtension::BOM::HONOUR), expected);
  std::vector<uint8_t> utf8 = {0xEF, 0xBB, 0xBF};
  utf8.insert(utf8.end(), expected.begin(), expected.end());
  EXPECT_EQ(StageCodec::DecodeText(utf8, CExtension::BOM::HONOUR), expected);
}

TEST(StageCodec, BrokenTextLayerIsAnError) {
  // An odd byte count, a lone high surrogate, and UTF-8 that was never UTF-16.
  const std::vector<std::vector<uint8_t>> cases = {
      {'[', 0, ']'},
      {'[', 0, 0x00, 0xD8, ']', 0},
      {'[', ']'},
  };
  for (const auto& bytes : cases) {
    const StageCodec::Decoded d = StageCodec::Decode(bytes, CExtension::BOM::IGNORE);
    EXPECT_FALSE(d.ok());
    EXPECT_FALSE(d.record.has_value());
  }
  const std::vector<uint8_t> huge(StageCodec::kMaxStoredBytes + 2, 0);
  EXPECT_FALSE(StageCodec::Decode(huge, CExtension::BOM::IGNORE).ok());
}

TEST(StageCodec, NonAsciiKeysSurviveTheRoundTrip) {
  StageSaveData record;
  record.layerInfo->push_back({"층", std::vector<int>{1}});
  record.layerInfo->push_back({"\xF0\x9F\x99\x82", std::vector<int>{2}});  // outside the BMP
  const StageCodec::Decoded back = StageCodec::Decode(StageCodec::Encode(record), CExtension::BOM::IGNORE);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.record, record);
}

// Damaged files: random bytes flipped, cut or inserted in real stage text. Whatever comes out is
// either a whole record or an error, and a record builds without fault.
TEST(StageCodec, DamagedFilesNeverGiveHalfARecord) {
  const std::string good = R"([{"0":[0,1,2,9,10,11],"1":[0,1],"2":[70,71]},1,3,4,5,7])";
  const char alphabet[] = "[]{}\",:0123456789-.enulltrfa ";
  qe::Random random(17);
  for (int round = 0; round < 3000; ++round) {
    std::string text = good;
    for (int edits = random.range(1, 4); edits > 0; --edits) {
      const int at = random.range(0, static_cast<int>(text.size()));
      const char c = alphabet[random.range(0, sizeof(alphabet) - 1)];
      switch (random.range(0, 3)) {
        case 0:
          text[at] = c;
          break;
        case 1:
          text.erase(at, 1);
          break;
        default:
          text.insert(text.begin() + at, c);
          break;
      }
    }
    const StageCodec::Decoded d = StageCodec::Decode(CExtension::ExToUTF16LE(text).value(), CExtension::BOM::IGNORE);
    if (!d.ok() || d.isNil) {
      EXPECT_FALSE(d.record.has_value()) << text;
      continue;
    }
    ASSERT_TRUE(d.record.has_value()) << text;
    LogCapture quiet;
    qe::Random deal(1);
    const StageBuilder::Build build = StageBuilder::BuildStage(*d.record, 23, d.record->limitTileMaxTypes, deal);
    EXPECT_EQ(build.tiles.size() % 3, 0u) << text;
    EXPECT_LE(build.layers.size(), 10u) << text;
  }
}

}  // namespace

// The parser took a NUL for the end of the text and accepted whatever followed it; the game
// never writes one, so a file holding one is damaged and is refused at every layer.
TEST(StageCodec, TextWithANulIsRefused) {
  const std::string good = R"([{"0":[1,2,3]},1,1,0,0,1])";
  for (const std::string& text : {good + std::string("\0garbage", 8), good + std::string(1, '\0'),
                                  std::string("[{\"0\":[1,\0 2,3]},1,1,0,0,1]", 26)}) {
    SCOPED_TRACE(text.size());
    const StageCodec::Decoded fromText = StageCodec::FromJsonText(text);
    EXPECT_FALSE(fromText.ok());
    EXPECT_NE(fromText.error.find("NUL"), std::string::npos) << fromText.error;
    EXPECT_FALSE(fromText.record.has_value());
    std::vector<uint8_t> bytes;
    for (char c : text) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
    std::string error;
    EXPECT_FALSE(StageCodec::DecodeText(bytes, CExtension::BOM::IGNORE, &error).has_value());
    EXPECT_NE(error.find("NUL"), std::string::npos) << error;
    EXPECT_FALSE(StageCodec::Decode(bytes, CExtension::BOM::IGNORE).ok());
  }
  EXPECT_TRUE(StageCodec::FromJsonText(good).ok());
}

// A layer key stored twice reads as two entries in file order, which the build merges (the
// game and the stage tool build through the same code), and writes back as one key.
TEST(StageCodec, RepeatedLayerKeysAreKeptAndMergedByTheBuild) {
  const StageCodec::Decoded d = StageCodec::FromJsonText(R"([{"0":[1,2],"1":[9,3],"1":[4,3],"1":null},1,1,0,0,1])");
  ASSERT_TRUE(d.ok()) << d.error;
  const StageSaveData::LayerMap expected = {
      {"0", std::vector<int>{1, 2}}, {"1", std::vector<int>{9, 3}}, {"1", std::vector<int>{4, 3}}, {"1", std::nullopt}};
  EXPECT_EQ(*d.record->layerInfo, expected);

  LogCapture log;
  const std::vector<StageBuilder::LayerSlots> layers = StageBuilder::MakeTileLayers(*d.record);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(StageBuilder::GetTilesCount({layers[1]}), 3);  // 9, 3 and 4: the first list is not lost
  for (int cell : {3, 4, 9}) EXPECT_NE(layers[1][cell], StageBuilder::kNoTile) << cell;
  EXPECT_TRUE(log.Contains("layer 1 is stored twice; its cells are merged"));

  EXPECT_EQ(StageCodec::ToJsonText(d.record), R"([{"0":[1,2],"1":[3,4,9]},1,1,0,0,1])");
  // Keys repeated elsewhere (outside the layer map) change nothing.
  EXPECT_TRUE(StageCodec::FromJsonText(R"([{"0":[1]},1,1,0,0,1,{"a":1,"a":2}])").ok());
}
