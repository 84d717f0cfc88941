// The real game on a data folder with symbolic links planted in it: its saves, its log, its
// device id and its events stay in the data folder, and nothing where the links point changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DataFolderLinks, NoSaveLogIdOrEventLandsWhereALinkInTheDataFolderPoints) {
  ASSERT_TRUE(fs::exists(GameBinary())) << "the game is not built: " << GameBinary();
  TempDir dir;
  const fs::path data = dir.path() / "data", outside = dir.path() / "elsewhere";
  fs::create_directories(data / "Save");
  fs::create_directories(outside);
  std::ofstream(outside / "keep.txt") << "someone else's";
  fs::create_symlink(outside, data / "Save/User");
  fs::create_symlink(outside, data / "Quenlode");
  fs::create_symlink(outside / "events.db", data / "Events.db");
  fs::create_symlink(outside / "keep.txt", data / "DesktopDeviceID.txt");
  // Through the consent page (a country that asks), so that the user log is saved as well.
  const std::string script = dir.file("consent.qscript");
  std::ofstream(script) << "wait 1.5\nwait 1.6\nwait 3\n"
                           "tapobj AgreePopup/AgreeKor/ServiceAgreeBtn\ntapobj AgreePopup/AgreeKor/PolicyAgreeBtn\n"
                           "wait 2.5\nquit\n";
  const GameProcess run = RunGameProcess("--country KR --seed 1 --data-dir " + data.string() + " --script " + script);
  ASSERT_EQ(run.status, 0) << run.output;

  std::vector<std::string> outsideNow;
  for (const auto& e : fs::directory_iterator(outside)) outsideNow.push_back(e.path().filename().string());
  EXPECT_EQ(outsideNow, std::vector<std::string>{"keep.txt"}) << run.output;
  EXPECT_EQ(Text(outside / "keep.txt"), "someone else's");
  for (const char* file :
       {"Save/User/UserLog.txt", "Quenlode/AppInfo.bytes", "Quenlode/Log.txt", "Events.db", "DesktopDeviceID.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / file))) << file << "\n" << run.output;
    EXPECT_FALSE(fs::is_symlink(fs::path(data / file).parent_path())) << file;
  }
  // The links themselves are kept aside, pointing where they did.
  for (const char* link : {"Save/User.link", "Quenlode.link", "Events.db.link"})
    EXPECT_TRUE(fs::is_symlink(data / link)) << link;
  EXPECT_NE(Text(data / "Quenlode/Log.txt").find((data / "Save/User").string() + " is a symbolic link to"),
            std::string::npos);
}

}  // namespace
