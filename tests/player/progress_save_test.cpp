// A save point whose save fails: logged with the reason, the player told once, retried at the
// next save point.
#include <gtest/gtest.h>

#include "framework/core/static_state.h"

#include <cerrno>
#include <string>
#include <vector>

#include "framework/storage/file_io.h"
#include "platform/core/engine_log.h"
#include "platform/io/safe_file.h"
#include "player/progress_save.h"
#include "player/save_file.h"
#include "player/user_data_file.h"
#include "support/temp_dir.h"

namespace {

// Static state is reset on both sides of a test, so a failure in one cannot count as already told
// in the next. The notifier and the log handler capture this fixture; the handler goes under the
// key `this`, by which the destructor takes it off before `logged` is gone.
struct ProgressSaveTest : ::testing::Test {
  ProgressSaveTest() {
    static_state::ResetAll();
    CProgressSave::SetNotifier([this](const std::string& a_oText) { told.push_back(a_oText); });
    engine_log::SetEcho(false);
    engine_log::AddHandler(this, [this](std::string_view m, std::string_view, ELogType) { logged.emplace_back(m); });
  }
  ~ProgressSaveTest() override {
    engine_log::RemoveHandler(this);
    engine_log::SetEcho(true);
    static_state::ResetAll();
  }
  // Only write is replaced: other calls still reach the real file system, so the save fails
  // midway. The fake sets errno because the logged reason is taken from it.
  static qe::io::Syscalls DiskFull() {
    qe::io::Syscalls s = qe::io::RealSyscalls();
    s.write = [](int, const void*, size_t) -> ssize_t {
      errno = ENOSPC;
      return -1;
    };
    return s;
  }

  TempDir tmp;
  std::string savePath = save_file::SavePath(tmp.path().string());
  std::vector<std::string> told, logged;
};

TEST_F(ProgressSaveTest, AFailedSaveIsToldOnceAndMadeAtTheNextSavePoint) {
  UserData data;
  data.gameGolds = 777;
  {
    qe::io::ScopedSyscalls full(DiskFull());
    EXPECT_FALSE(CProgressSave::Save(&data, savePath));
    // Changed between the failures, so reading 778 later proves that the retry writes the current
    // record, not the 777 that failed first.
    data.gameGolds = 778;
    EXPECT_FALSE(CProgressSave::Save(&data, savePath));
  }
  EXPECT_TRUE(CProgressSave::IsFailing());
  EXPECT_EQ(told, std::vector<std::string>{CProgressSave::kToastFallback});
  ASSERT_EQ(logged.size(), 2u);
  for (const std::string& line : logged) {
    EXPECT_NE(line.find("No space left on device"), std::string::npos) << line;
    // "Success" would be the text for errno 0, a sign that the reason was lost before it was
    // logged.
    EXPECT_EQ(line.find("Success"), std::string::npos) << line;
  }

  // Room again: the next save point keeps the progress.
  EXPECT_TRUE(CProgressSave::Save(&data, savePath));
  EXPECT_FALSE(CProgressSave::IsFailing());
  auto read = user_save::LoadGameData(savePath);
  ASSERT_TRUE(read.data);
  EXPECT_EQ(read.data->gameGolds, 778);

  // A new failure later is told again.
  qe::io::ScopedSyscalls full(DiskFull());
  EXPECT_FALSE(CProgressSave::Save(&data, savePath));
  EXPECT_EQ(told.size(), 2u);
}

}  // namespace
