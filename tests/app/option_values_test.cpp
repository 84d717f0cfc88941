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
      {"--autoplay", "greedy", true},
      {"--autoplay", "careful", true},
      {"--autoplay", "Greedy", false},
      {"--autoplay", "", false},
      {"--stages", "1-1..1-20", true},
      {"--stages", "1-5", true},
      {"--stages", "1-20..2-1", true},
      {"--stages", "999-20", true},
      {"--stages", "1-2..1-1", false},  // the first after the last
      {"--stages", "1-21", false},      // a chapter has 20 levels
      {"--stages", "1-0", false},
      {"--stages", "0-1", false},
      {"--stages", "1000-1", false},
      {"--stages", "1-1..", false},
      {"--stages", "1-1...1-2", false},
      {"--stages", "1-1-1", false},
      {"--stages", "-1-1", false},
      {"--stages", "1", false},
      {"--stages", "", false},
      {"--store", "approve", true},
      {"--store", "decline", true},
      {"--store", "fail", true},
      {"--store", "Approve", false},
      {"--store", "deny", false},
      {"--store", "", false},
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
    EXPECT_EQ(options.autoplay, before.autoplay);
    EXPECT_EQ(options.store, before.store);
    EXPECT_FALSE(options.stages.IsSet());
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
  ASSERT_TRUE(quenlode::SetOption("--stages", "1-20..2-3", o, error));
  EXPECT_EQ(o.stages.fromChapter, 1);
  EXPECT_EQ(o.stages.fromLevel, 20);
  EXPECT_EQ(o.stages.toChapter, 2);
  EXPECT_EQ(o.stages.toLevel, 3);
  ASSERT_TRUE(quenlode::SetOption("--store", "decline", o, error));
  EXPECT_EQ(o.store, "decline");
}

// --autoplay and --stages only together, and never with a script.
TEST(OptionValues, AutoplayTakesStagesAndNoScript) {
  struct Case {
    const char* autoplay;
    const char* stages;
    const char* script;
    const char* refusal;  // null: accepted
  } cases[] = {
      {"", "", "", nullptr},
      {"greedy", "1-1..1-3", "", nullptr},
      {"greedy", "", "", "--autoplay: expected --stages C-L..C-L with it"},
      {"", "1-1", "", "--stages: expected --autoplay POLICY with it"},
      {"greedy", "1-1", "x.qscript", "--autoplay: expected no --script with it (the run is its own script)"},
  };
  for (const Case& c : cases) {
    quenlode::GameOptions o;
    std::string error;
    if (*c.stages) {
      ASSERT_TRUE(quenlode::SetOption("--stages", c.stages, o, error)) << error;
    }
    o.autoplay = c.autoplay;
    o.script = c.script;
    EXPECT_EQ(quenlode::CheckOptionSet(o, error), c.refusal == nullptr) << c.autoplay << " " << c.stages;
    if (c.refusal) {
      EXPECT_EQ(error, c.refusal);
    }
  }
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
      {"--autoplay greedy --stages 1-21", 2, "--stages: expected C-L or C-L..C-L"},
      {"--autoplay greedy", 2, "--autoplay: expected --stages C-L..C-L with it"},
      {"--autoplay best --stages 1-1", 2, "--autoplay: expected a player: random, greedy, careful, got \"best\""},
      {"--store refund --script " + quit, 2, "--store: expected approve, decline or fail, got \"refund\""},
  };
  for (const Case& c : cases) {
    const auto [status, output] = RunGame("--data-dir " + data + " " + c.args);
    EXPECT_EQ(status, c.status) << c.args << ": " << output;
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(data)) << c.args;
  }
}

// A run of stages prints one line per stage and a total, and plays in a folder of its own when
// given none; a span naming a stage the build lacks is refused once the stage index is read.
TEST(OptionValues, AutoplayPlaysAndPrintsEachStage) {
  TempDir dir;
  const std::string data = dir.file("data");
  {
    const auto [status, output] = RunGame("--data-dir " + data + " --autoplay greedy --stages 1-1..1-2");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("stage   won    taps stars  seconds"), std::string::npos) << output;
    EXPECT_NE(output.find("1-1     won       6     3"), std::string::npos) << output;
    EXPECT_NE(output.find("1-2     won      12     3"), std::string::npos) << output;
    EXPECT_NE(output.find("# won 2 of 2"), std::string::npos) << output;
  }
  {
    const auto [status, output] = RunGame("--data-dir " + data + " --autoplay greedy --stages 1-20..999-1");
    EXPECT_EQ(status, 2) << output;
    EXPECT_NE(output.find("--stages: there is no stage"), std::string::npos) << output;
  }
}

}  // namespace
