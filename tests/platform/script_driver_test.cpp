// The scripted driver refuses numbers it cannot honour when it reads a script, reads a script
// saved with a byte-order mark, and reports a screenshot or dump it could not write.
#include "platform/driver/script_driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/sdl/offscreen_renderer.h"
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
    const char* reason;
  };
  std::vector<WriteCase> cases = {
      {"dump /dev/full", "No space left on device"},  // reported success before
      {"shot /dev/full", "No space left on device"},
      // A file where the folder should be (missing folders are made).
      {"dump " + dir.file("plain/out.json"), "a file is in the way"},
      {"shot " + dir.file("plain/out.png"), "a file is in the way"},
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
  // The same commands write where they can.
  EXPECT_EQ(play("dump " + dir.file("out.json") + "\nshot " + dir.file("out.png") + "\n"), 0) << error;
  EXPECT_GT(std::filesystem::file_size(dir.file("out.json")), 0u);
  EXPECT_GT(std::filesystem::file_size(dir.file("out.png")), 0u);
  chmod(readOnly.c_str(), 0700);
  engine.setRenderer(nullptr);
}

}  // namespace
