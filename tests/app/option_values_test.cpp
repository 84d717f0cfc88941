// The command line refuses values the game cannot honour, naming the option and its range.
#include "app/option_values.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace {

struct OptionCase {
  const char* option;
  const char* text;
  bool accepted;
};

TEST(OptionValues, RefuseWhatTheGameCannotHonour) {
  const OptionCase cases[] = {
      {"--data-dir", "", false},  // empty stood for the user's real data folder
      {"--data-dir", "/tmp/q", true},
      {"--assets", "", false},
      {"--seed", "0", true},
      {"--seed", "18446744073709551615", true},
      {"--seed", "18446744073709551616", false},
      {"--seed", "-1", false},  // wrapped to 2^64 - 1
      {"--seed", "+1", false},
      {"--seed", "7x", false},
      {"--seed", "", false},
      {"--seed", "1.5", false},
      {"--fixed-dt", "0.001", true},
      {"--fixed-dt", "1", true},
      {"--fixed-dt", "0.0166667", true},
      {"--fixed-dt", "nan", false},
      {"--fixed-dt", "inf", false},
      {"--fixed-dt", "1e-300", false},  // became 0 as a float, and 0 means "no fixed step"
      {"--fixed-dt", "1e-9", false},    // a run that never ends
      {"--fixed-dt", "0.0009", false},
      {"--fixed-dt", "1.01", false},
      {"--fixed-dt", "0", false},
      {"--fixed-dt", "-0.01", false},
      {"--fixed-dt", "1/60", false},
      {"--safe-area", "0,0,0,0", true},
      {"--safe-area", "10.5,88,10.5,34", true},
      {"--safe-area", "180,320,180,320", true},  // half of each side, the most allowed
      {"--safe-area", "inf,0,0,0", false},       // gave NaN positions
      {"--safe-area", "nan,0,0,0", false},
      {"--safe-area", "-1,0,0,0", false},
      {"--safe-area", "361,0,0,0", false},
      {"--safe-area", "0,0,0,641", false},
      {"--safe-area", "0,0,0", false},
      {"--safe-area", "0,0,0,0,0", false},
      {"--safe-area", "0,0,,0", false},
      {"--safe-area", "0, 0,0,0", false},
      {"--safe-area", "", false},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " \"" + c.text + "\"");
    quenlode::GameOptions options;
    const quenlode::GameOptions before = options;
    std::string error;
    EXPECT_EQ(quenlode::SetOption(c.option, c.text, options, error), c.accepted) << error;
    if (c.accepted) continue;
    // The message names the option and the range; nothing was taken over.
    EXPECT_EQ(error.rfind(std::string(c.option) + ": expected " + quenlode::OptionRange(c.option), 0), 0u) << error;
    EXPECT_EQ(options.seed, before.seed);
    EXPECT_EQ(options.fixedDt, before.fixedDt);
    EXPECT_EQ(options.hasSafeArea, before.hasSafeArea);
    EXPECT_EQ(options.dataDir, before.dataDir);
  }
}

TEST(OptionValues, AcceptedValuesAreTakenOver) {
  quenlode::GameOptions o;
  std::string error;
  ASSERT_TRUE(quenlode::SetOption("--seed", "18446744073709551615", o, error));
  EXPECT_EQ(o.seed, UINT64_MAX);
  ASSERT_TRUE(quenlode::SetOption("--fixed-dt", "0.001", o, error));
  EXPECT_FLOAT_EQ(o.fixedDt, 0.001f);
  ASSERT_TRUE(quenlode::SetOption("--safe-area", "1,2,3,4", o, error));
  EXPECT_TRUE(o.hasSafeArea);
  EXPECT_EQ(o.safeArea[3], 4.f);
}

// The real game, given a bad value, says so and exits nonzero before it starts, so it writes
// nothing into the data folder it was given.
// Runs the game with these arguments; its exit status, and what it printed.
std::pair<int, std::string> RunGame(const std::string& a_oArgs) {
  const std::string command = std::string(QUENLODE_BINARY_DIR) + "/quenlode --headless " + a_oArgs + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "cannot start " + command};
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A bad option or a bad script stops the game before it touches its data folder.
TEST(OptionValues, TheGameRefusesABadValueBeforeItStarts) {
  TempDir dir;
  const std::string quit = dir.file("quit.qscript"), endless = dir.file("endless.qscript");
  std::ofstream(quit) << "quit\n";
  std::ofstream(endless) << "wait inf\n";
  const std::string data = dir.file("data");
  struct Case {
    std::string args;
    int status;
    const char* message;
  } cases[] = {
      {"--seed -1 --script " + quit, 2, "--seed: expected an integer from 0 to 18446744073709551615, got \"-1\""},
      {"--script " + endless, 1, "script line 1: wait: expected seconds from 0 to 3600, got \"inf\""},
  };
  for (const Case& c : cases) {
    const auto [status, output] = RunGame("--data-dir " + data + " " + c.args);
    EXPECT_EQ(status, c.status) << c.args << ": " << output;
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(data)) << c.args;
  }
}

}  // namespace
