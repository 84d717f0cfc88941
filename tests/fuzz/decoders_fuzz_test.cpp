// Robustness runs over every decoder of outside input: thousands of damaged variants of a valid
// sample each, which must give a clean result or a clean refusal, never a crash, a hang or a
// half-filled record (run under ASan and UBSan by the test command).
#include <gtest/gtest.h>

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
#include "mutator.h"
#include "platform/scene/scene_data.h"
#include "player/user_data.h"
#include "player/user_data_codec.h"
#include "player/user_log.h"

namespace {

constexpr int kRunsPerDecoder = 3000;

std::string ReadShipped(const std::string& path) {
  std::ifstream f(std::string(QUENLODE_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

template <class Decode>
void RunMutations(const std::string& sample, uint64_t seed, Decode decode) {
  ASSERT_FALSE(sample.empty());
  Mutator m(seed);
  decode(sample);  // the sample itself
  for (int i = 0; i < kRunsPerDecoder; ++i) decode(m.Mutate(sample));
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(DecoderRobustness, StageFiles) {
  RunMutations(ReadShipped("assets/Save/Stage/Chapter_1/Stage_1.20"), 1, [](const std::string& text) {
    const auto bytes = Bytes(text);
    const StageCodec::Decoded d = StageCodec::Decode(bytes, CExtension::BOM::HONOUR);
    // Either a whole record (or a stored null) or an error with nothing handed out.
    if (!d.ok()) EXPECT_FALSE(d.record.has_value());
  });
}

TEST(DecoderRobustness, StageJsonText) {
  const auto stored = StageCodec::DecodeText(Bytes(ReadShipped("assets/Save/Stage/Chapter_1/Stage_1.12")),
                                             CExtension::BOM::HONOUR, nullptr);
  ASSERT_TRUE(stored.has_value());
  RunMutations(*stored, 2, [](const std::string& text) {
    const StageCodec::Decoded d = StageCodec::FromJsonText(text);
    if (!d.ok()) EXPECT_FALSE(d.record.has_value());
  });
}

TEST(DecoderRobustness, PlayerRecordAndUserLog) {
  UserData record;
  RunMutations(user_data_codec::ToJsonText(&record), 3, [](const std::string& text) {
    const auto r = user_data_codec::FromJsonText(text);
    if (!r.ok) EXPECT_FALSE(r.data.has_value());
  });
  UserLog log;
  log.isAttAgree = 1;
  RunMutations(user_log::ToJsonText(&log), 4, [](const std::string& text) { (void)user_log::FromJsonText(text); });
}

TEST(DecoderRobustness, InfoFiles) {
  CAppInfo app;
  app.SetDeviceID("0A1B2C3D-0000-4000-8000-123456789ABC");
  const auto packed = info_codec::SerializeAppInfo(app);
  const std::string text(packed.begin(), packed.end());
  RunMutations(text, 5, [](const std::string& bytes) {
    CAppInfo out;
    (void)info_codec::DeserializeAppInfo(Bytes(bytes), out);
    (void)info_codec::DeserializeUnion(Bytes(bytes));
  });
  RunMutations(base64::Encode(packed), 6, [](const std::string& b64) {
    if (auto bytes = base64::Decode(b64)) {
      CAppInfo out;
      (void)info_codec::DeserializeAppInfo(*bytes, out);
    }
  });
}

TEST(DecoderRobustness, CsvTables) {
  RunMutations(ReadShipped("assets/Tables/Global/StringInfo/G_StringTable_Common_Korean.csv"), 7,
               [](const std::string& text) { (void)CSVParser::Parse(text); });
}

TEST(DecoderRobustness, SceneFiles) {
  RunMutations(ReadShipped("assets/Scenes/01.AgreeScene.json"), 8, [](const std::string& text) {
    std::string error;
    const qe::ParsedDataFile parsed = qe::parseDataFile(text, "fuzz.json", error);
    (void)parsed;
  });
}

TEST(DecoderRobustness, StoreVersionReplies) {
  CAppInfoStorage storage;
  RunMutations(R"({"Result":"True","Version":"1.2.3"})", 9,
               [&](const std::string& text) { (void)storage.OnReceiveDeviceMsg("GetStoreVersion", text, true); });
}

}  // namespace
