// The command line refuses values the game cannot honour, naming the option and its range.
#include "app/option_values.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/temp_dir.h"

namespace {

struct OptionCase {
  const char* option;
  const char* text;
  bool accepted;
};

TEST(OptionValues, RefuseWhatTheGameCannotHonour) {
  const OptionCase cases[] = {
      {"--data-dir", "", false},           // empty stood for the user's real data folder
      {"--data-dir", "/tmp/q", true},      // a folder the game makes
      {"--data-dir", "/dev/null", false},  // not a folder: the game ran and could save nothing
      {"--assets", "", false},
      {"--assets", "/dev/null", false},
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
      {"--ads", "fill", true},
      {"--ads", "none", true},
      {"--ads", "fail", true},
      {"--ads", "maybe", false},
      {"--ads", "", false},
      {"--platform", "phone", true},
      {"--platform", "desktop", true},
      {"--platform", "tv", false},
      {"--platform", "", false},
      {"--script", "/dev/null", true},  // any file the driver can open; it reads the lines itself
      {"--script", "/nonexistent/x.qscript", false},
      {"--script", "/", false},  // a folder
      {"--script", "", false},
      {"--country", "KR", true},
      {"--country", "de", true},
      {"--country", "KOR", false},
      {"--country", "", false},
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
    EXPECT_EQ(options.assetsDir, before.assetsDir);
    EXPECT_EQ(options.script, before.script);
    EXPECT_EQ(options.ads, before.ads);
    EXPECT_EQ(options.platform, before.platform);
    EXPECT_EQ(options.country, before.country);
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

// A bad command line stops the game before it touches its data folder: one line that names the
// option, and exit status 2 (CLI11's own refusals exited 105 to 114 with a second line, and a
// file or a missing value stood for the data folder). A script line the driver cannot play
// exits 1.
TEST(OptionValues, TheGameRefusesABadValueBeforeItStarts) {
  TempDir dir;
  const std::string quit = dir.file("quit.qscript"), endless = dir.file("endless.qscript");
  std::ofstream(quit) << "quit\n";
  std::ofstream(endless) << "wait inf\n";
  const std::string data = dir.file("data"), missing = dir.file("missing.qscript");
  const std::string seedRange = "an integer from 0 to 18446744073709551615";
  struct Case {
    std::string args;  // after --data-dir DATA unless they give their own
    int status;
    std::string message;
  } cases[] = {
      {"--seed -1 --script " + quit, 2, "--seed: expected " + seedRange + ", got \"-1\""},
      {"--script " + endless, 1, "script line 1: wait: expected seconds from 0 to 3600, got \"inf\""},
      {"--autoplay greedy --stages 1-21", 2, "--stages: expected C-L or C-L..C-L"},
      {"--autoplay greedy", 2, "--autoplay: expected --stages C-L..C-L with it"},
      {"--autoplay best --stages 1-1", 2, "--autoplay: expected a player: random, greedy, careful, got \"best\""},
      {"--store refund --script " + quit, 2, "--store: expected approve, decline or fail, got \"refund\""},
      {"--bogus --script " + quit, 2, "--bogus: not an option of the game (--help lists them)"},
      {"--script " + quit + " stray", 2, "stray: not an option of the game (--help lists them)"},
      {"--script " + quit + " --seed", 2, "--seed: expected " + seedRange + ", got nothing"},
      {"--script " + quit + " --store", 2, "--store: expected approve, decline or fail, got nothing"},
      {"--store --script " + quit, 2, "--store: expected approve, decline or fail, got nothing"},
      {"--seed --store=fail --script " + quit, 2, "--seed: expected " + seedRange + ", got nothing"},
      {"--ads maybe --script " + quit, 2, "--ads: expected fill, none or fail, got \"maybe\""},
      {"--platform tv --script " + quit, 2, "--platform: expected phone or desktop, got \"tv\""},
      {"--script " + missing, 2, "--script: expected a script file, got \"" + missing + "\" (no such file)"},
      {"--script " + dir.path().string(), 2,
       "--script: expected a script file, got \"" + dir.path().string() + "\" (a folder)"},
      {"--seed 1 --seed=2 --script " + quit, 2, "--seed: expected once, given 2 times"},
      {"--seed= --script " + quit, 2, "--seed: expected " + seedRange + ", got nothing"},
      {"--country KOR --script " + quit, 2, "--country: expected a two-letter country code, got \"KOR\""},
      {"--dev=maybe --script " + quit, 2, "--dev"},
      {"--data-dir " + quit + " --script " + quit, 2,
       "--data-dir: expected a folder (not empty), got \"" + quit + "\" (not a folder)"},
      {"--data-dir --headless --script " + quit, 2, "--data-dir: expected a folder (not empty), got nothing"},
      {"--help", 0, "--store MODE"},
      {"--version", 0, std::string("quenlode ") + QUENLODE_VERSION + "\n"},
  };
  for (const Case& c : cases) {
    const std::string args = c.args.starts_with("--data-dir") ? c.args : "--data-dir " + data + " " + c.args;
    const auto [status, output] = RunGame(args);
    EXPECT_EQ(status, c.status) << args << ": " << output;
    EXPECT_NE(output.find(c.message), std::string::npos) << args << ": " << output;
    if (c.status == 2) {
      EXPECT_TRUE(output.starts_with("quenlode: ")) << output;
      EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }
    EXPECT_FALSE(std::filesystem::exists(data)) << args;
    EXPECT_FALSE(std::filesystem::exists("--headless")) << args;  // a data folder named after the option
    std::filesystem::remove_all("--headless");
  }
  std::ifstream script(quit);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(script), {}), "quit\n");  // not taken for a folder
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
