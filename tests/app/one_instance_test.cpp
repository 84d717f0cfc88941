// One game per data folder: a second instance says so, exits nonzero and writes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/instance_lock.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(InstanceLock, OneHolderPerFolderUntilItLetsGo) {
  TempDir dir;
  std::string error;
  auto first = qe::io::InstanceLock::acquire(dir.path().string(), error);
  ASSERT_TRUE(first) << error;
  auto second = qe::io::InstanceLock::acquire(dir.path().string(), error);
  EXPECT_FALSE(second);
  EXPECT_NE(error.find("in use by another instance"), std::string::npos) << error;
  EXPECT_NE(error.find(std::to_string(::getpid())), std::string::npos) << error;
  first.reset();
  EXPECT_TRUE(qe::io::InstanceLock::acquire(dir.path().string(), error)) << error;
}

// The game started with the data folder already held, as by a first instance that runs.
TEST(InstanceLock, ASecondGameOnTheSameFolderStopsWithoutWriting) {
  ASSERT_TRUE(fs::exists(GameBinary())) << "the game is not built: " << GameBinary();
  TempDir dir;
  const std::string data = dir.file("data");
  fs::create_directories(data);
  std::string error;
  auto first = qe::io::InstanceLock::acquire(data, error);
  ASSERT_TRUE(first) << error;

  // A short script, so that a game which wrongly runs still ends by itself.
  const std::string script = dir.file("short.qscript");
  std::ofstream(script) << "wait 3\nquit\n";
  const GameProcess run = RunGameProcess("--data-dir " + data + " --script " + script);
  const std::string& said = run.output;
  EXPECT_EQ(run.status, 3) << said;
  EXPECT_NE(said.find("in use by another instance"), std::string::npos) << said;
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(data)) files.push_back(e.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{qe::io::InstanceLock::kFileName}) << said;
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A lock file that is there but is no plain file cannot lock anything, while the folder may
// well be writable: the game must stop as for a held lock, or two instances would save side by
// side. A folder without the lock file that cannot be made at all is another matter (nothing
// can be written there either).
struct UnusableLock {
  const char* what;
  void (*make)(const fs::path& lock, const fs::path& outside);
  const char* message;
};
const UnusableLock kUnusableLocks[] = {
    {"a link to a file outside",
     [](const fs::path& lock, const fs::path& outside) {
       std::ofstream(outside / "someone.txt") << "theirs";
       fs::create_symlink(outside / "someone.txt", lock);
     },
     "is a symbolic link, not a plain file"},
    {"a dangling link",
     [](const fs::path& lock, const fs::path& outside) { fs::create_symlink(outside / "nowhere", lock); },
     "is a symbolic link, not a plain file"},
    {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directories(lock); },
     "is a folder, not a plain file"},
    {"a pipe", [](const fs::path& lock, const fs::path&) { ::mkfifo(lock.c_str(), 0644); },
     "is a pipe, not a plain file"},
};

TEST(InstanceLock, ALockFileThatIsNoPlainFileIsRefusedNotSkipped) {
  for (const UnusableLock& c : kUnusableLocks) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::create_directories(dir.path() / "outside");
    c.make(dir.path() / qe::io::InstanceLock::kFileName, dir.path() / "outside");
    std::string error;
    qe::io::InstanceLock::Failure failure{};
    EXPECT_FALSE(qe::io::InstanceLock::acquire(dir.path().string(), error, &failure));
    EXPECT_EQ(failure, qe::io::InstanceLock::Failure::UNUSABLE);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir.path() / "outside/nowhere"));
  }
  // A folder where the lock cannot be made at all is held by nobody: not the same failure.
  TempDir dir;
  std::string error;
  qe::io::InstanceLock::Failure failure{};
  EXPECT_FALSE(qe::io::InstanceLock::acquire(dir.file("missing"), error, &failure));
  EXPECT_EQ(failure, qe::io::InstanceLock::Failure::NO_LOCK) << error;
}

TEST(InstanceLock, TheGameStopsOnAFolderWhoseLockFileIsNoPlainFile) {
  ASSERT_TRUE(fs::exists(GameBinary())) << "the game is not built: " << GameBinary();
  for (const UnusableLock& c : kUnusableLocks) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path data = dir.path() / "data", outside = dir.path() / "outside";
    fs::create_directories(data);
    fs::create_directories(outside);
    c.make(data / qe::io::InstanceLock::kFileName, outside);
    const std::vector<std::string> outsideBefore = Names(outside);
    const std::string script = dir.file("short.qscript");
    std::ofstream(script) << "wait 3\nquit\n";
    const GameProcess run = RunGameProcess("--data-dir " + data.string() + " --script " + script);
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("cannot be locked against a second instance of the game"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("this instance stops without touching it"), std::string::npos) << run.output;
    EXPECT_EQ(Names(data), std::vector<std::string>{qe::io::InstanceLock::kFileName}) << run.output;
    EXPECT_EQ(Names(outside), outsideBefore);
  }
}

}  // namespace
