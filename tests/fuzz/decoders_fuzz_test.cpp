// Robustness runs over every decoder of outside input: thousands of damaged variants of a valid
// sample each. The sample itself must decode (a decoder that refuses everything fails here), and
// every variant must give a whole result or a clean refusal that hands out nothing, never a
// crash, a hang or a half-filled record (run under ASan and UBSan by the test command). The
// libFuzzer targets in fuzz/ search the same decoders far more widely; these runs are the
// deterministic floor that every build checks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/stage_codec.h"
#include "framework/core/c_extension.h"
#include "framework/storage/app_info_storage.h"
#include "framework/storage/base64.h"
#include "framework/storage/base_info.h"
#include "framework/storage/info_codec.h"
#include "framework/tables/csv_parser.h"
#include "framework/tables/k_define.h"
#include "framework/tables/string_table.h"
#include "mutator.h"
#include "platform/scene/scene_data.h"
#include "player/user_data.h"
#include "player/user_data_codec.h"
#include "player/user_log.h"
#include "services/native/c_device_msg_receiver.h"
#include "services/native/service_log.h"

namespace {

constexpr int kRunsPerDecoder = 3000;

std::string ReadShipped(const std::string& path) {
  std::ifstream f(std::string(QUENLODE_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// What a decoder made of one input. Each decode function below also checks, with gtest
// expectations, that a refusal handed out nothing and an acceptance handed out a whole result.
enum class Outcome { DECODED, REFUSED };

// The sample must decode; each variant may decode or be refused.
template <class Decode>
void RunMutations(const std::string& sample, uint64_t seed, Decode decode) {
  ASSERT_FALSE(sample.empty());
  ASSERT_EQ(decode(sample), Outcome::DECODED) << "the unchanged sample does not decode";
  Mutator m(seed);
  for (int i = 0; i < kRunsPerDecoder; ++i) {
    const std::string variant = m.Mutate(sample);
    (void)decode(variant);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "after mutation " << i << " of seed " << seed;
      return;  // one damaged variant is enough to read; thousands of repeats are not
    }
  }
}

Outcome CheckStage(const StageCodec::Decoded& d) {
  if (!d.ok()) {
    EXPECT_FALSE(d.record.has_value());
    EXPECT_FALSE(d.isNil);
    return Outcome::REFUSED;
  }
  EXPECT_NE(d.record.has_value(), d.isNil) << "an accepted stage is a record or a stored null";
  return d.record ? Outcome::DECODED : Outcome::REFUSED;  // a stored null is no stage either
}

TEST(DecoderRobustness, StageFiles) {
  RunMutations(ReadShipped("assets/Save/Stage/Chapter_1/Stage_1.20"), 1, [](const std::string& bytes) {
    return CheckStage(StageCodec::Decode(Bytes(bytes), CExtension::BOM::HONOUR));
  });
}

TEST(DecoderRobustness, StageJsonText) {
  const auto stored = StageCodec::DecodeText(Bytes(ReadShipped("assets/Save/Stage/Chapter_1/Stage_1.12")),
                                             CExtension::BOM::HONOUR, nullptr);
  ASSERT_TRUE(stored.has_value());
  RunMutations(*stored, 2, [](const std::string& text) { return CheckStage(StageCodec::FromJsonText(text)); });
}

TEST(DecoderRobustness, PlayerRecord) {
  UserData record;
  record.current_tileSetName = "Fruit";
  (*record.hasStarCnt)["1"] = {3, 2, 1};
  record.appOpenTimeList = std::vector<std::string>{"20240229"};
  RunMutations(user_data_codec::ToJsonText(&record), 3, [](const std::string& text) {
    const auto r = user_data_codec::FromJsonText(text);
    if (!r.ok) {
      EXPECT_FALSE(r.data.has_value());
      EXPECT_FALSE(r.error.empty());
      return Outcome::REFUSED;
    }
    if (r.data) {
      // What is handed out holds its counts and stars in their ranges, whatever the damage.
      const UserData& d = *r.data;
      for (int count : {d.gameGolds, d.itemCnt_undo, d.itemCnt_hint, d.itemCnt_shuffle}) EXPECT_GE(count, 0);
      EXPECT_TRUE(d.openLevel >= 0 && d.openLevel <= user_ranges::kLevelsPerChapter && d.openChapter >= 0);
      if (d.hasStarCnt) {
        for (const auto& [chapter, levels] : *d.hasStarCnt)
          for (int stars : levels) EXPECT_TRUE(stars >= 0 && stars <= 3) << chapter << ": " << stars;
      }
    }
    return r.data ? Outcome::DECODED : Outcome::REFUSED;
  });
}

TEST(DecoderRobustness, UserLog) {
  UserLog log;
  log.isAttAgree = 1;
  RunMutations(user_log::ToJsonText(&log), 4, [](const std::string& text) {
    const auto r = user_log::FromJsonText(text);
    if (!r.ok) {
      EXPECT_FALSE(r.log.has_value());
      EXPECT_FALSE(r.error.empty());
      return Outcome::REFUSED;
    }
    return r.log ? Outcome::DECODED : Outcome::REFUSED;
  });
}

class InfoFileRobustness : public ::testing::Test {
 protected:
  InfoFileRobustness() {
    app.SetDeviceID("0A1B2C3D-0000-4000-8000-123456789ABC");
    app.m_oIntList["Count"] = 7;
    app.m_oFloatList["Ratio"] = 0.25f;
  }
  // A refused read must leave the record it was given exactly as it was.
  static bool Same(const CAppInfo& a, const CAppInfo& b) {
    const bool floats = a.m_oFloatList.size() == b.m_oFloatList.size() &&
                        std::equal(a.m_oFloatList.begin(), a.m_oFloatList.end(), b.m_oFloatList.begin(),
                                   [](const auto& x, const auto& y) {
                                     return x.first == y.first && std::memcmp(&x.second, &y.second, sizeof(float)) == 0;
                                   });
    return a.m_stVersionInfo == b.m_stVersionInfo && a.m_oBoolList == b.m_oBoolList && a.m_oIntList == b.m_oIntList &&
           floats && a.m_oStringList == b.m_oStringList && a.InstallTime() == b.InstallTime();
  }
  static Outcome DecodeApp(const std::vector<uint8_t>& bytes) {
    CAppInfo out(STDateTime{2020, 2, 29, 23, 59, 58});
    out.SetDeviceID("untouched");
    const CAppInfo before = out;
    std::string error;
    if (info_codec::DeserializeAppInfo(bytes, out, &error)) return Outcome::DECODED;
    EXPECT_TRUE(Same(out, before)) << "a refused app info changed the record it was read into";
    EXPECT_FALSE(error.empty());
    return Outcome::REFUSED;
  }
  CAppInfo app{STDateTime{2024, 2, 29, 13, 5, 9}};
};

TEST_F(InfoFileRobustness, AppInfoRecord) {
  const auto packed = info_codec::SerializeAppInfo(app);
  RunMutations(std::string(packed.begin(), packed.end()), 5,
               [](const std::string& bytes) { return DecodeApp(Bytes(bytes)); });
}

TEST_F(InfoFileRobustness, UnionRecord) {
  const auto packed = info_codec::SerializeUnion(&app);
  RunMutations(std::string(packed.begin(), packed.end()), 10, [](const std::string& bytes) {
    const auto r = info_codec::DeserializeUnion(Bytes(bytes));
    if (!r.ok) {
      EXPECT_EQ(r.info, nullptr);
      EXPECT_FALSE(r.error.empty());
      return Outcome::REFUSED;
    }
    return r.info ? Outcome::DECODED : Outcome::REFUSED;
  });
}

TEST_F(InfoFileRobustness, Base64TextOfTheFile) {
  RunMutations(base64::Encode(info_codec::SerializeAppInfo(app)), 6, [](const std::string& b64) {
    const auto bytes = base64::Decode(b64);
    if (!bytes) return Outcome::REFUSED;
    EXPECT_EQ(base64::Decode(base64::Encode(*bytes)), bytes);
    return DecodeApp(*bytes);
  });
}

TEST(DecoderRobustness, CsvTables) {
  RunMutations(ReadShipped("assets/Tables/Global/StringInfo/G_StringTable_Common_Korean.csv"), 7,
               [](const std::string& text) {
                 // Every field of a row sits under a column of the first line.
                 const std::vector<CSVRow> rows = CSVParser::Parse(text);
                 const std::vector<std::string_view> lines = CSVParser::SplitLines(text);
                 const std::vector<std::string_view> columns = CSVParser::SplitFields(lines.front());
                 for (const CSVRow& row : rows) {
                   for (const auto& field : row)
                     EXPECT_NE(std::find(columns.begin(), columns.end(), field.first), columns.end());
                 }
                 CStringTable table;
                 std::string error;
                 if (!table.LoadStrings(text, &error)) {
                   EXPECT_FALSE(error.empty());
                   return Outcome::REFUSED;
                 }
                 return rows.empty() ? Outcome::REFUSED : Outcome::DECODED;
               });
}

TEST(DecoderRobustness, SceneFiles) {
  RunMutations(ReadShipped("assets/Scenes/01.AgreeScene.json"), 8, [](const std::string& text) {
    std::string error;
    const qe::ParsedDataFile parsed = qe::parseDataFile(text, "fuzz.json", error);
    if (!parsed.scene && !parsed.templ) {
      EXPECT_FALSE(error.empty());
      return Outcome::REFUSED;
    }
    EXPECT_FALSE(parsed.scene && parsed.templ) << "a file is a scene or a template, not both";
    return parsed.scene ? Outcome::DECODED : Outcome::REFUSED;  // the sample is a scene
  });
}

TEST(DecoderRobustness, StoreVersionReplies) {
  RunMutations(R"({"Result":"True","Version":"1.2.3"})", 9, [](const std::string& text) {
    CAppInfoStorage storage;
    std::string error;
    if (storage.OnReceiveDeviceMsg(KDefine::B_CMD_GET_STORE_VERSION, text, true, &error)) {
      EXPECT_TRUE(storage.IsLoadStoreVersion());
      return Outcome::DECODED;
    }
    // Refused: nothing learned.
    EXPECT_FALSE(storage.IsLoadStoreVersion());
    EXPECT_FALSE(storage.IsValidStoreVersion());
    EXPECT_EQ(storage.StoreVersion(), "");
    EXPECT_FALSE(error.empty());
    return Outcome::REFUSED;
  });
}

TEST(DecoderRobustness, NativeDeviceMessages) {
  CServiceLog::SetSink([](EServiceLogLevel, const std::string&) {});  // refusals are logged
  RunMutations(R"({"Cmd":"GetStoreVersion","Msg":"{\"Result\":\"True\",\"Version\":\"7\"}"})", 11,
               [](const std::string& text) {
                 CDeviceMsgReceiver receiver;
                 int calls = 0;
                 std::string command;
                 receiver.AddCallbackInfo("GetStoreVersion", {true, [&](const std::string& c, const std::string&) {
                                                                ++calls;
                                                                command = c;
                                                              }});
                 receiver.HandleDeviceMsg(text);
                 EXPECT_LE(calls, 1);
                 if (calls == 0) return Outcome::REFUSED;
                 EXPECT_EQ(command, "GetStoreVersion");
                 EXPECT_FALSE(receiver.IsWaiting("GetStoreVersion")) << "a one-time callback stays after its reply";
                 return Outcome::DECODED;
               });
  CServiceLog::SetSink({});
}

}  // namespace
