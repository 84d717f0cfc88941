// Below the data folder nothing is reached through a symbolic link: a planted link never
// carries a save out of the folder, and nothing outside is read, removed or moved through one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/link_free_folder.h"
#include "platform/io/safe_file.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
  auto bytes = qe::io::readFile(path.string());
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    names.push_back(e.path().lexically_relative(dir).string());
  std::sort(names.begin(), names.end());
  return names;
}

// A data folder with a folder outside it that links in the data folder point to.
struct LinkedDataFolder {
  TempDir dir;
  fs::path data = dir.path() / "data";
  fs::path outside = dir.path() / "elsewhere";
  LinkedDataFolder() {
    fs::create_directories(data / "Save");
    fs::create_directories(outside);
  }
};

TEST(LinkFreeFolder, ALinkedFolderIsSetAsideAndARealOneTakesItsPlace) {
  struct Case {
    const char* link;   // the folder that is a link
    const char* write;  // what the game writes
    bool asFolder;      // made as a folder (an editor's stage folder) rather than written as a file
  };
  const Case cases[] = {
      {"Save/User", "Save/User/UserData.txt", false},
      {"Save/Stage", "Save/Stage/Stage_1", true},
      {"Quenlode", "Quenlode/Log.txt", false},
      {"Save", "Save/User/UserLog.txt", false},  // a link higher up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    LinkedDataFolder f;
    fs::remove_all(f.data / c.link);
    fs::create_symlink(f.outside, f.data / c.link);
    qe::io::LinkFreeFolder guard(f.data.string());
    if (c.asFolder)
      ASSERT_TRUE(qe::io::makeFolders((f.data / c.write).string()));
    else
      ASSERT_TRUE(qe::io::writeFile((f.data / c.write).string(), "progress"));
    EXPECT_TRUE(fs::is_empty(f.outside)) << Names(f.outside).front();
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(f.data / c.link)));
    EXPECT_EQ(fs::read_symlink(f.data / (std::string(c.link) + ".link")), f.outside);
    if (!c.asFolder) {
      EXPECT_EQ(ReadAll(f.data / c.write), "progress");
    }
    // Set aside once: the next write finds the real folder.
    ASSERT_TRUE(qe::io::writeFile((f.data / c.link / "second").string(), "x"));
    EXPECT_FALSE(fs::exists(f.data / (std::string(c.link) + ".link2")));
  }
}

TEST(LinkFreeFolder, NothingOutsideIsReadRemovedOrMovedThroughALink) {
  LinkedDataFolder f;
  ASSERT_TRUE(qe::io::writeFile((f.outside / "UserData.txt").string(), "someone else's"));
  fs::create_symlink(f.outside, f.data / "Save" / "User");
  fs::create_symlink(f.outside / "UserData.txt", f.data / "AppInfo.bytes");
  qe::io::LinkFreeFolder guard(f.data.string());
  for (const fs::path& path : {f.data / "Save/User/UserData.txt", f.data / "AppInfo.bytes"}) {
    SCOPED_TRACE(path.string());
    EXPECT_FALSE(qe::io::readFile(path.string()));
    EXPECT_FALSE(qe::io::isFile(path.string()));
  }
  EXPECT_FALSE(qe::io::removeFile((f.data / "Save/User/UserData.txt").string()));
  EXPECT_FALSE(qe::io::setAside((f.data / "Save/User/UserData.txt").string()));
  // A ".." after a linked folder would climb out of where the link points: the path is taken as
  // it reads, inside the data folder.
  ASSERT_TRUE(qe::io::writeFile((f.data / "Save/User/../UserData.txt").string(), "mine"));
  EXPECT_EQ(ReadAll(f.data / "Save/UserData.txt"), "mine");
  EXPECT_FALSE(fs::exists(f.dir.path() / "UserData.txt"));
  // A linked file is replaced by the file itself; what it pointed to stays as it was.
  ASSERT_TRUE(qe::io::writeFile((f.data / "AppInfo.bytes").string(), "info"));
  EXPECT_FALSE(fs::is_symlink(f.data / "AppInfo.bytes"));
  EXPECT_EQ(Names(f.outside), std::vector<std::string>{"UserData.txt"});
  EXPECT_EQ(ReadAll(f.outside / "UserData.txt"), "someone else's");
}

TEST(LinkFreeFolder, LinksAboveTheFolderAndOutsideItAreFollowedAsBefore) {
  TempDir dir;
  fs::create_directories(dir.path() / "real-data");
  fs::create_directories(dir.path() / "shots");
  // The player's data folder behind a link: that is where it was put.
  fs::create_symlink(dir.path() / "real-data", dir.path() / "data");
  qe::io::LinkFreeFolder guard(dir.file("data"));
  ASSERT_TRUE(qe::io::writeFile(dir.file("data/Save/User/UserData.txt"), "progress"));
  EXPECT_EQ(ReadAll(dir.path() / "real-data/Save/User/UserData.txt"), "progress");
  // A screenshot asked for through a linked folder outside the data folder lands where it points.
  fs::create_symlink(dir.path() / "shots", dir.path() / "shots-link");
  ASSERT_TRUE(qe::io::writeFile(dir.file("shots-link/a.png"), "png"));
  EXPECT_EQ(ReadAll(dir.path() / "shots/a.png"), "png");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "shots-link"));
}

}  // namespace
