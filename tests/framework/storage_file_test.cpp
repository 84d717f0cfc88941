/*
 * Tests the file helpers on real files in a temporary folder: whole-file writes, setting damaged
 * files aside, and dated backups. The tests check what is left on disk as well as the results,
 * because a stray temporary file or an overwritten backup would show only there. The backup tests
 * pass in a fixed time, so the names are known beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/storage/file_io.h"
#include "platform/io/link_free_folder.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& path) {
  // A file that can't be read gives a marker text, so it isn't confused with an empty one.
  auto bytes = file_io::ReadFileBytes(path);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// Counts the direct entries, folders included, without going into them.
size_t FileCount(const fs::path& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
  return n;
}

TEST(FileIo, WritesCreateFoldersAndReplaceWholeFiles) {
  TempDir dir;
  std::string path = dir.file("a/b/c.txt");
  ASSERT_TRUE(file_io::WriteFileAtomic(path, std::string_view("first, longer content")));
  // Shorter than the first text, so any of the old content left at the end would show.
  ASSERT_TRUE(file_io::WriteFileAtomic(path, std::string_view("second")));
  EXPECT_EQ(ReadAll(path), "second");
  EXPECT_EQ(FileCount(dir.path() / "a/b"), 1u);  // no temporary file left behind
}

TEST(FileIo, AFailedWriteLeavesTheOldFile) {
  TempDir dir;
  std::string path = dir.file("keep.txt");
  ASSERT_TRUE(file_io::WriteFileAtomic(path, std::string_view("old")));
  fs::create_directories(dir.path() / "blocked");  // a folder where the file should go
  std::string error;
  EXPECT_FALSE(file_io::WriteFileAtomic(dir.file("blocked"), std::string_view("new"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadAll(path), "old");
  // The kept file and the blocking folder. A third entry would be a temporary file left by the
  // failed write.
  EXPECT_EQ(FileCount(dir.path()), 2u);
}

TEST(FileIo, SetAsideKeepsEveryDamagedCopy) {
  TempDir dir;
  std::string path = dir.file("UserData.txt");
  ASSERT_TRUE(file_io::WriteFileAtomic(path, std::string_view("bad 1")));
  EXPECT_EQ(file_io::SetAside(path), path + ".damaged");
  // Setting aside moves the file, so the path is free for a second damaged copy, which then gets a
  // number because ".damaged" is taken.
  ASSERT_TRUE(file_io::WriteFileAtomic(path, std::string_view("bad 2")));
  EXPECT_EQ(file_io::SetAside(path), path + ".damaged2");
  EXPECT_FALSE(file_io::FileExists(path));
  EXPECT_EQ(ReadAll(path + ".damaged"), "bad 1");
  EXPECT_EQ(ReadAll(path + ".damaged2"), "bad 2");
  EXPECT_FALSE(file_io::SetAside(dir.file("none.txt")));
}

TEST(FileIo, BackupCopiesTheOldFileUnderItsTime) {
  TempDir dir;
  std::string path = dir.file("Save.txt");
  STDateTime now{2024, 5, 6, 7, 8, 9};
  ASSERT_TRUE(file_io::WriteFileWithBackup(path, "v1", "", now));  // nothing to back up yet
  EXPECT_FALSE(fs::exists(dir.path() / "Backup"));
  ASSERT_TRUE(file_io::WriteFileWithBackup(path, "v2", "", now));
  // This would back up v2, but the name for that second already holds v1, so v2 is not kept.
  ASSERT_TRUE(file_io::WriteFileWithBackup(path, "v3", "", now));  // same second: the first backup stays
  EXPECT_EQ(ReadAll(path), "v3");
  EXPECT_EQ(ReadAll(dir.file("Backup/Save (2024_05_06 07_08_09).txt")), "v1");
  // A folder name given here is used instead of "Backup", so the same second is free there and v3
  // is stored.
  ASSERT_TRUE(file_io::WriteFileWithBackup(path, "v4", "Old", now));
  EXPECT_EQ(ReadAll(dir.file("Old/Save (2024_05_06 07_08_09).txt")), "v3");
}

TEST(FileIo, BackupFolderKeepsTheFiftyNewest) {
  TempDir dir;
  fs::create_directories(dir.path() / "Backup");
  for (int i = 0; i < 60; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "Backup/Save (2024_01_01 00_00_%02d).txt", i);
    std::ofstream(dir.file(name)) << i;
  }
  std::string path = dir.file("Save.txt");
  ASSERT_TRUE(file_io::WriteFileAtomic(path, std::string_view("old")));
  // The new backup makes 61, so the eleven oldest go, those for seconds 00 to 10. Seconds 11 to 59
  // and the new one make 50.
  ASSERT_TRUE(file_io::WriteFileWithBackup(path, "new", "", STDateTime{2024, 2, 1, 0, 0, 0}));
  EXPECT_EQ(FileCount(dir.path() / "Backup"), 50u);
  EXPECT_TRUE(fs::exists(dir.path() / "Backup/Save (2024_02_01 00_00_00).txt"));
  EXPECT_TRUE(fs::exists(dir.path() / "Backup/Save (2024_01_01 00_00_11).txt"));  // the oldest kept
  EXPECT_FALSE(fs::exists(dir.path() / "Backup/Save (2024_01_01 00_00_10).txt"));
}

// In the data folder a backup folder that is a link is set aside: the pruning never reaches
// the files where it points.
TEST(FileIo, BackupsNeverPruneThroughALinkedFolder) {
  TempDir dir;
  fs::create_directories(dir.path() / "data");
  fs::create_directories(dir.path() / "elsewhere");
  for (int i = 0; i < 60; ++i)
    std::ofstream(dir.file("elsewhere/Save (2024_01_01 00_00_" + std::to_string(10 + i) + ").txt")) << i;
  fs::create_symlink(dir.path() / "elsewhere", dir.path() / "data/Backup");
  // Guards the data folder while it is in scope, so it must exist before the writes below.
  qe::io::LinkFreeFolder guard(dir.file("data"));
  const std::string path = dir.file("data/Save.txt");
  ASSERT_TRUE(file_io::WriteFileAtomic(path, std::string_view("old")));
  ASSERT_TRUE(file_io::WriteFileWithBackup(path, "new", "", STDateTime{2024, 2, 1, 0, 0, 0}));
  // Pruning through the link would have removed files here, and a backup written through it would
  // have added one.
  EXPECT_EQ(FileCount(dir.path() / "elsewhere"), 60u);
  EXPECT_EQ(ReadAll(dir.file("data/Backup/Save (2024_02_01 00_00_00).txt")), "old");
  // The link itself is kept under a new name, and a real folder takes its place.
  EXPECT_TRUE(fs::is_symlink(dir.path() / "data/Backup.link"));
}

}  // namespace
