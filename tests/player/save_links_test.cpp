// The player's save in a data folder where Save/User is a symbolic link: nothing is saved,
// loaded or deleted where the link points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/engine_log.h"
#include "platform/io/link_free_folder.h"
#include "player/save_file.h"
#include "player/user_data_file.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class SaveLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_log::SetEcho(false);
    fs::create_directories(data / "Save");
    fs::create_directories(outside);
    UserData theirs;
    theirs.gameGolds = 777;
    // Someone's save outside the data folder, which the link reaches.
    ASSERT_TRUE(user_save::SaveGameData(&theirs, save_file::SavePath(outside.string()), ".", "UserData").ok);
    fs::create_symlink(outside / "Save", data / "Save/User");
  }
  void TearDown() override { engine_log::SetEcho(true); }
  std::string savePath() const { return save_file::SavePath(data.string()); }
  std::string Theirs() const {
    std::ifstream in(outside / "Save/UserData.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TempDir tmp;
  fs::path data = tmp.path() / "data", outside = tmp.path() / "elsewhere";
  qe::io::LinkFreeFolder guard{data.string()};
};

TEST_F(SaveLinks, TheSaveStaysInTheDataFolder) {
  const std::string before = Theirs();
  // Nothing is read through the link: a first start.
  EXPECT_EQ(user_save::LoadGameData(savePath()).status, user_save::LoadResult::Status::NO_FILE);
  EXPECT_FALSE(user_save::IsSaveExist(savePath()));
  UserData mine;
  mine.gameGolds = 5;
  ASSERT_TRUE(user_save::SaveGameData(&mine, savePath()).ok);
  EXPECT_EQ(Theirs(), before);
  EXPECT_FALSE(fs::is_symlink(data / "Save/User"));
  EXPECT_TRUE(fs::is_symlink(data / "Save/User.link"));
  EXPECT_EQ(user_save::LoadGameData(savePath()).data->gameGolds, 5);
}

TEST_F(SaveLinks, ACleanDeletesNothingWhereTheLinkPoints) {
  const std::string folder = savePath() + "/User";
  EXPECT_TRUE(user_save::CleanSaveFile(folder, folder + "/UserData.txt"));
  EXPECT_TRUE(fs::exists(outside / "Save/UserData.txt"));
  EXPECT_TRUE(fs::exists(outside / "Save/UserData.txt.bak"));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
}

}  // namespace
