// The text-resource loader the start-up installs: tables read through the resource manager and
// the engine's resources, and the text does not stay cached once a table has been read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/static_state.h"
#include "framework/resources/c_res_manager.h"
#include "framework/tables/framework_services.h"
#include "framework/tables/k_define.h"
#include "framework/tables/string_table.h"
#include "framework/tables/text_resource.h"
#include "framework/tables/value_table.h"
#include "platform/core/engine_log.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "support/temp_dir.h"

namespace {

class FrameworkServices : public ::testing::Test {
 protected:
  // The constructor body can already use dir, since members are built first. Its assets folder
  // becomes a resource root, so a test can add tables through Write.
  FrameworkServices() {
    engine_log::SetEcho(false);
    qe::EngineConfig config;
    config.fixedDt = 1.0f / 60;
    config.dataDir = dir.file("data");
    engine = std::make_unique<qe::Engine>(config);
    engine->resources().addRoot(dir.file("assets"));
    InstallFrameworkServices();
  }
  // The engine goes before the static state is reset; left to its member it would be destroyed
  // only after this body, with the statics already cleared.
  ~FrameworkServices() override {
    engine.reset();
    static_state::ResetAll();
    engine_log::SetEcho(true);
  }
  void Write(const std::string& file, const std::string& text) {
    std::filesystem::path path = dir.path() / "assets" / file;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the \r\n pairs and byte-order marks as given, and the temporary stream
    // closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
  }

  TempDir dir;
  std::unique_ptr<qe::Engine> engine;
};

TEST_F(FrameworkServices, TablesReadShippedCsvResourcesAndReleaseThem) {
  CValueTable* values = CValueTable::Instance();
  // The test writes no table itself, so the 7 and the "OK" below come from the shipped files.
  ASSERT_TRUE(values->LoadValuesFromRes(KDefine::U_TABLE_PATH_G_COMMON_VALUE_TABLE));
  EXPECT_EQ(values->GetInt("G_INVEN_SLOT_COUNT", 0), 7);
  CStringTable* strings = CStringTable::Instance();
  ASSERT_TRUE(strings->LoadStringsFromRes(KDefine::U_TABLE_PATH_G_ENGLISH_COMMON_STRING_TABLE));
  EXPECT_EQ(strings->GetString("BTN_OK"), "OK");

  CResManager* res = CResManager::Instance();
  EXPECT_FALSE(res->Contains(EResKind::TEXT, std::string(KDefine::U_TABLE_PATH_G_COMMON_VALUE_TABLE)));
  EXPECT_FALSE(res->Contains(EResKind::TEXT, std::string(KDefine::U_TABLE_PATH_G_ENGLISH_COMMON_STRING_TABLE)));
}

TEST_F(FrameworkServices, ATableThatWasMissingIsFoundOnceItExists) {
  CStringTable* strings = CStringTable::Instance();
  EXPECT_FALSE(strings->LoadStringsFromRes("Tables/Test/Later"));
  // The three leading bytes are a UTF-8 byte-order mark; if it stayed, the first column would not
  // be named "ID" and HELLO would not be found.
  Write("Tables/Test/Later.csv", "\xEF\xBB\xBFID,String,Replace\r\nHELLO,\"Hi, there\",0\r\n");
  ASSERT_TRUE(strings->LoadStringsFromRes("Tables/Test/Later")) << "a failed read is not kept";
  EXPECT_EQ(strings->GetString("HELLO"), "Hi, there");
}

TEST_F(FrameworkServices, WithoutAnEngineNothingIsRead) {
  Write("Tables/Test/Values.txt", "ID,Value,ValueType\nA,1,1\n");
  // This first read proves that the file can be found, so the empty result below is due to the
  // missing engine alone.
  EXPECT_TRUE(text_resource::Load("Tables/Test/Values").has_value());
  engine.reset();
  EXPECT_FALSE(text_resource::Load("Tables/Test/Values").has_value());
  text_resource::Release("Tables/Test/Values");  // harmless
}

}  // namespace
