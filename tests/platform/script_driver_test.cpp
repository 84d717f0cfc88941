// The scripted driver refuses numbers it cannot honour when it reads a script, reads a script
// saved with a byte-order mark, and reports a screenshot or dump it could not write.
#include "platform/driver/script_driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/ui/graphic.h"
#include "support/fixed_step_engine.h"
#include "support/temp_dir.h"

namespace {

struct ScriptCase {
  const char* line;
  const char* error;  // empty: the line is read
};

TEST(ScriptDriverParse, RefusesNumbersOutOfRangeNamingCommandLineAndRange) {
  const ScriptCase cases[] = {
      {"wait 0", ""},
      {"wait 3600", ""},
      {"wait 0.25", ""},
      {"wait inf", "script line 2: wait: expected seconds from 0 to 3600, got \"inf\""},  // never ended
      {"wait 1e30", "script line 2: wait: expected seconds from 0 to 3600, got \"1e30\""},
      {"wait nan", "script line 2: wait: expected seconds from 0 to 3600"},
      {"wait -1", "script line 2: wait: expected seconds from 0 to 3600"},
      {"wait 3600.5", "script line 2: wait: expected seconds from 0 to 3600"},
      {"wait 1s", "script line 2: wait: expected seconds from 0 to 3600"},
      {"frames 0", ""},
      {"frames 3600000", ""},
      {"frames 4294967296",  // ran 0 frames
       "script line 2: frames: expected a whole number of frames from 0 to 3600000, got \"4294967296\""},
      {"frames 3600001", "script line 2: frames: expected a whole number of frames from 0 to 3600000"},
      {"frames -1", "script line 2: frames: expected a whole number"},
      {"frames 2.5", "script line 2: frames: expected a whole number"},
      {"tap 360 640", ""},
      {"tap -50 2000", ""},  // off the design area: taps nothing, but is honoured
      {"tap nan 640", "script line 2: tap: expected a design x from -100000 to 100000, got \"nan\""},
      {"press 0 inf", "script line 2: press: expected a design y from -100000 to 100000, got \"inf\""},
      {"move 1e9 0", "script line 2: move: expected a design x"},
      {"release 0 x", "script line 2: release: expected a design y"},
      {"autoplay greedy", ""},
      {"autoplay greedy 0", ""},
      {"autoplay greedy 10000", ""},
      {"autoplay greedy 10001", "script line 2: autoplay: expected a whole number of taps from 0 to 10000"},
      {"autoplay greedy -1", "script line 2: autoplay: expected a whole number of taps"},
      {"autoplay greedy 2.5", "script line 2: autoplay: expected a whole number of taps"},
      {"autoplay", "script line 2: \"autoplay\" takes 1 to 2 argument(s)"},
      {"autoplay greedy 1 2", "script line 2: \"autoplay\" takes 1 to 2 argument(s)"},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.line);
    qe::ScriptDriver driver;
    std::string error;
    const bool read = driver.parse(std::string("# first\n") + c.line + "\n", error);
    if (*c.error == '\0') {
      EXPECT_TRUE(read) << error;
    } else {
      EXPECT_FALSE(read);
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
  }
}

TEST(ScriptDriverParse, SkipsAByteOrderMarkOnTheFirstLine) {
  qe::ScriptDriver driver;
  std::string error;
  ASSERT_TRUE(
      driver.parse("\xEF\xBB\xBF"
                   "frames 2\nquit\n",
                   error))
      << error;
  ASSERT_EQ(driver.commands().size(), 2u);
  EXPECT_EQ(driver.commands()[0].verb, "frames");
  // Only in front of the first line: anywhere else it is part of an unknown command.
  EXPECT_FALSE(
      driver.parse("frames 2\n\xEF\xBB\xBF"
                   "quit\n",
                   error));
}

// Reading a script is bounded: a device, a folder or a file far larger than any script is
// refused with its reason before anything runs (/dev/zero used to be read until the kernel
// killed the game).
TEST(ScriptDriverLoad, RefusesDevicesFoldersAndOversizedScripts) {
  TempDir dir;
  const std::string big = dir.file("big.qscript");
  {
    std::ofstream out(big, std::ios::binary);
    out << std::string((size_t{16} << 20) + 1, '\n');  // one byte past the 16 MB
  }
  const std::string tall = dir.file("tall.qscript");
  {
    std::ofstream out(tall, std::ios::binary);
    out << std::string(1'000'000, '\n') << "frames 1\n";  // fits the bytes, not the lines
  }
  const std::string fits = dir.file("fits.qscript");
  {
    std::ofstream out(fits, std::ios::binary);
    out << std::string(999'999, '\n') << "frames 1\n";
  }
  const ScriptCase cases[] = {
      {"/dev/zero", "cannot read script /dev/zero: it is a device or a folder, not a script file"},
      {"/dev/null", "cannot read script /dev/null: it is a device or a folder, not a script file"},
      {"/tmp", "cannot read script /tmp: it is a device or a folder, not a script file"},
      {"/no/such/script", "cannot read script /no/such/script: No such file or directory"},
      {big.c_str(), "it is larger than 16 MB"},
      {tall.c_str(), "script line 1000001: expected at most 1000000 lines, got more"},
      {fits.c_str(), ""},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.line);
    qe::ScriptDriver driver;
    std::string error;
    const bool read = driver.load(c.line, error);
    if (*c.error == '\0') {
      EXPECT_TRUE(read) << error;
      EXPECT_EQ(driver.commands().size(), 1u);
    } else {
      EXPECT_FALSE(read);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

class ScriptDriverRun : public FixedStepEngineTest {
 protected:
  ScriptDriverRun() : FixedStepEngineTest("script_driver") {}

  // Plays the script; the exit status, with the message in `error`.
  int play(const std::string& script) {
    qe::ScriptDriver driver;
    if (!driver.parse(script, error)) return -1;
    return driver.run(
        engine, [this] { steps(1); }, error);
  }

  std::string error;
};

TEST_F(ScriptDriverRun, WaitsAndCountsFramesAsAsked) {
  ASSERT_EQ(play("frames 3\nwait 0.5\n"), 0) << error;
  EXPECT_EQ(frame, 3 + 30);
}

TEST_F(ScriptDriverRun, KeyPressesTheNamedKeyForOneFrame) {
  const std::pair<const char*, qe::Key> keys[] = {
      {"back", qe::Key::Back}, {"undo", qe::Key::Undo}, {"return", qe::Key::Return}, {"backspace", qe::Key::Backspace}};
  for (const auto& [name, key] : keys) {
    ASSERT_EQ(play(std::string("key ") + name + "\n"), 0) << error;
    for (const auto& [otherName, other] : keys) EXPECT_EQ(engine.events().keyDown(other), other == key) << name;
  }
  EXPECT_EQ(play("key redo\n"), 1);
  EXPECT_EQ(error, "script line 1: expected key back, undo, return or backspace, got \"redo\"");
}

TEST_F(ScriptDriverRun, ExpectTextReadsBackslashNAsALineBreak) {
  engine.createObject("Readout")->addComponent<qe::Text>()->text = "Tiles 72\nEasy";
  EXPECT_EQ(play("expect-text Readout Tiles 72\\nEasy\n"), 0) << error;
  EXPECT_EQ(play("expect-text Readout Tiles 72 Easy\n"), 1);
  EXPECT_EQ(error, "script line 1: expected text \"Tiles 72 Easy\" at Readout, got \"Tiles 72\nEasy\"");
}

TEST_F(ScriptDriverRun, AFailedDumpOrShotIsAnErrorWithItsReason) {
  std::string err;
  auto renderer = qe::sdl::OffscreenRenderer::create(err);
  ASSERT_NE(renderer, nullptr) << err;
  engine.setRenderer(renderer.get());
  TempDir dir;
  const std::string readOnly = dir.file("locked");
  std::filesystem::create_directory(readOnly);
  std::filesystem::create_directory(dir.file("folder"));
  std::ofstream(dir.file("plain")) << "a file";
  chmod(readOnly.c_str(), 0500);
  const bool canWriteAnyway = access(readOnly.c_str(), W_OK) == 0;  // as root

  struct WriteCase {
    std::string command;
    std::string reason;
  };
  std::vector<WriteCase> cases = {
      {"dump /dev/full", "No space left on device"},  // reported success before
      {"shot /dev/full", "No space left on device"},
      // A file where the folder should be.
      {"dump " + dir.file("plain/out.json"), "a file is in the way"},
      {"shot " + dir.file("plain/out.png"), "a file is in the way"},
      // A folder that is not there is not made (a typo would leave folders nobody looks in).
      {"dump " + dir.file("missing/out.json"), "there is no folder " + dir.file("missing")},
      {"shot " + dir.file("missing/deeper/out.png"), "there is no folder " + dir.file("missing/deeper")},
      // A folder where the file should be is never replaced.
      {"dump " + dir.file("folder"), "not a regular file"},
  };
  if (!canWriteAnyway) {
    cases.push_back({"dump " + readOnly + "/out.json", "Permission denied"});
    cases.push_back({"shot " + readOnly + "/out.png", "Permission denied"});
  }
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.command);
    error.clear();
    EXPECT_EQ(play("frames 1\n" + c.command + "\n"), 1);
    EXPECT_NE(error.find("script line 2: expected to write"), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
  // The same commands write where they can.
  EXPECT_EQ(play("dump " + dir.file("out.json") + "\nshot " + dir.file("out.png") + "\n"), 0) << error;
  EXPECT_GT(std::filesystem::file_size(dir.file("out.json")), 0u);
  EXPECT_GT(std::filesystem::file_size(dir.file("out.png")), 0u);
  chmod(readOnly.c_str(), 0700);
  engine.setRenderer(nullptr);
}

// A stand-in for the game: `tiles` tiles, a chosen one taken by the frames of the tap, then busy
// for a few polls before the next may be chosen; won when the last has gone. With `takes` false a
// tap takes nothing.
class FakeStage : public qe::AutoplayPort {
 public:
  FakeStage(qe::Engine& engine, int tiles, bool takes) : engine_(engine), tiles_(tiles), takes_(takes) {}
  bool knowsPolicy(std::string_view policy) const override { return policy == "fake"; }
  std::string policies() const override { return "fake"; }
  bool begin(std::string_view, std::string&) override { return true; }
  Phase phase() override {
    if (busyPolls_ > 0) {
      --busyPolls_;
      return Phase::kBusy;
    }
    return tilesOnBoard() == 0 ? Phase::kWon : Phase::kReady;
  }
  std::optional<Choice> choose() override {
    busyPolls_ = 5;
    chosenAt_ = engine_.time().frameCount();
    return Choice{{100, 200}, "0:0"};
  }
  int tilesOnBoard() override {
    if (chosenAt_ >= 0 && engine_.time().frameCount() > chosenAt_) {
      tiles_ -= takes_ ? 1 : 0;
      chosenAt_ = -1;
    }
    return tiles_;
  }

 private:
  qe::Engine& engine_;
  int tiles_;
  bool takes_;
  int busyPolls_ = 0;
  int64_t chosenAt_ = -1;
};

TEST_F(ScriptDriverRun, AutoplayPlaysUntilTheStageEndsOrTheTapsRunOut) {
  struct Case {
    int tiles;
    bool takes;
    std::string script;
    int status;
    const char* error;  // the start of the message, when the run fails
  } cases[] = {
      {4, true, "autoplay fake\n", 0, ""},
      {4, true, "autoplay fake 2\n", 0, ""},
      {4, false, "autoplay fake\n", 1,
       "script line 1: autoplay: expected tap 1 on tile 0:0 at (100, 200) to take it, got nothing taken"},
      {0, true, "autoplay fake\n", 0, ""},  // a stage already over plays no tap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    qe::ScriptDriver driver;
    auto stage = std::make_unique<FakeStage>(engine, c.tiles, c.takes);
    FakeStage& fake = *stage;
    driver.setAutoplay(std::move(stage));
    ASSERT_TRUE(driver.parse(c.script, error)) << error;
    error.clear();
    EXPECT_EQ(driver.run(
                  engine, [this] { steps(1); }, error),
              c.status);
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    if (c.status == 0) {
      EXPECT_EQ(fake.tilesOnBoard(), c.script.find(" 2") != std::string::npos ? 2 : 0);
    }
  }
  // The player's name is checked when the script is read; with no game, when the line runs.
  qe::ScriptDriver withGame;
  withGame.setAutoplay(std::make_unique<FakeStage>(engine, 1, true));
  EXPECT_FALSE(withGame.parse("frames 1\nautoplay best\n", error));
  EXPECT_EQ(error, "script line 2: autoplay: expected a player (fake), got \"best\"");
  EXPECT_EQ(play("autoplay best\n"), 1);
  EXPECT_EQ(error, "script line 1: autoplay: expected a game to play, got none");
}

}  // namespace
