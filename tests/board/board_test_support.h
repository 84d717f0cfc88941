#pragma once
// Shared pieces of the board tests: a headless engine over throw-away folders, a way to catch
// what the board logs, and fresh game-wide state for every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/board_log.h"
#include "board/g_data.h"
#include "board/save_data.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "framework/core/static_state.h"
#include "platform/engine.h"
#include "support/temp_dir.h"
#include "support/test_folder.h"

// Collects every message the board logs while it lives.
class LogCapture {
 public:
  LogCapture() {
    BoardLog::SetSink([this](const std::string& m) { messages.push_back(m); });
  }
  ~LogCapture() { BoardLog::SetSink({}); }
  bool Contains(const std::string& part) const {
    for (const std::string& m : messages) {
      if (m.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> messages;
};

// A headless engine whose packaged assets and data folder are empty temporary folders.
class BoardEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = FreshTestFolder("quenlode_board_");
    qe::EngineConfig config;
    config.assetsDir = assets();
    config.dataDir = data();
    engine_ = std::make_unique<qe::Engine>(config);
    static_state::ResetAll();
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
    static_state::ResetAll();
  }

  std::string assets() const { return (root_ / "assets").string(); }
  std::string data() const { return (root_ / "data").string(); }

  // A packaged stage of the given text, as the game ships it.
  void PackageStageText(int chapter, int level, const std::string& json) {
    WriteUtf16(assets() + "/Save/Stage/Chapter_" + std::to_string(chapter) + "/Stage_" + std::to_string(chapter) + "." +
                   std::to_string(level),
               json);
  }
  void PackageStage(int chapter, int level, const std::vector<int>& cells = {0, 1, 2}) {
    StageSaveData record;
    record.chapter = chapter;
    record.stageLevel = level;
    record.AddTileList(0, cells);
    PackageStageText(chapter, level, StageCodec::ToJsonText(record));
  }
  static void WriteUtf16(const std::string& path, const std::string& text) {
    ASSERT_TRUE(StageFileIO::WriteAllBytes(path, CExtension::ExToUTF16LE(text).value()));
  }

 private:
  std::filesystem::path root_;
  std::unique_ptr<qe::Engine> engine_;
};
