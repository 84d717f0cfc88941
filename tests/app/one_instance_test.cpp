// One game per data folder: a second instance says so, exits nonzero and writes nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/io/instance_lock.h"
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
  const std::string game = std::string(QUENLODE_BINARY_DIR) + "/quenlode";
  if (!fs::exists(game)) GTEST_SKIP() << "the game is not built";
  TempDir dir;
  const std::string data = dir.file("data");
  fs::create_directories(data);
  std::string error;
  auto first = qe::io::InstanceLock::acquire(data, error);
  ASSERT_TRUE(first) << error;

  // A short script, so that a game which wrongly runs still ends by itself.
  const std::string script = dir.file("short.qscript");
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs("wait 3\nquit\n", f);
    std::fclose(f);
  }
  const std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " + game + " --headless --data-dir " +
                              data + " --script " + script + " 2>&1";
  FILE* out = ::popen(command.c_str(), "r");
  ASSERT_TRUE(out);
  std::string said;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), out)) said += buffer.data();
  const int status = ::pclose(out);
  ASSERT_TRUE(WIFEXITED(status)) << said;
  EXPECT_EQ(WEXITSTATUS(status), 3) << said;
  EXPECT_NE(said.find("in use by another instance"), std::string::npos) << said;
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(data)) files.push_back(e.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{qe::io::InstanceLock::kFileName}) << said;
}

}  // namespace
