// quenlode-stage on hostile files and command lines: what it prints is escaped, text after a NUL
// is refused, a repeated layer key fails the check and builds merged, a name that names another
// stage is warned about, and simulate and report refuse what they cannot do, as quenlode-levels
// does with the same counts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

class StageTool : public ::testing::Test {
 protected:
  // Writes the text as a stage file (UTF-16 little-endian, the text being ASCII) under that name.
  std::string stage(const std::string& name, const std::string& text) {
    const std::string path = dir.file(name);
    std::ofstream f(path, std::ios::binary);
    for (char c : text) f << c << '\0';
    return path;
  }

  ToolRun tool(const std::string& args) { return run("stage/quenlode-stage", args); }
  ToolRun levels(const std::string& args) { return run("levels/quenlode-levels", args); }

  // Runs a program of build/tools with these arguments.
  ToolRun run(const std::string& program, const std::string& args) {
    const std::string errFile = dir.file("stderr.txt");
    const std::string command = std::string(QUENLODE_BINARY_DIR) + "/tools/" + program + " " + args + " 2>" + errFile;
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(e), {});
    return run;
  }

  TempDir dir;
};

TEST_F(StageTool, PrintsControlCharactersEscaped) {
  const std::string path = stage("Stage_1.1", "[{\"0\":[1,2,3]},1,1,0,0,1]\x1b[2J\r");
  const ToolRun decode = tool("decode " + path);
  EXPECT_EQ(decode.status, 0);
  EXPECT_EQ(decode.out, "[{\"0\":[1,2,3]},1,1,0,0,1]\\x1B[2J\\x0D\n");  // was the raw bytes
  EXPECT_NE(decode.err.find("shown as \\xNN"), std::string::npos) << decode.err;

  // A key that holds an escape sequence (valid JSON) is shown escaped by check and build alike.
  const std::string keyed = stage("Stage_1.2", "[{\"0\":[1,2,3],\"\\u001b]0;x\\u0007\":[4]},1,2,0,0,1]");
  const ToolRun check = tool("check " + keyed);
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.out.find('\x1b'), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("\\x1B]0;x\\x07"), std::string::npos) << check.out;
  const ToolRun build = tool("build " + keyed);
  EXPECT_EQ(build.err.find('\x1b'), std::string::npos) << build.err;
  EXPECT_NE(build.err.find("\\x1B]0;x\\x07"), std::string::npos) << build.err;
}

TEST_F(StageTool, RefusesTextAfterANul) {
  const std::string path = stage("Stage_1.1", std::string("[{\"0\":[1,2,3]},1,1,0,0,1]\0{junk", 31));
  for (const char* command : {"decode ", "check ", "build "}) {
    SCOPED_TRACE(command);
    const ToolRun run = tool(command + path);
    EXPECT_EQ(run.status, 1);  // decode printed it, check said ok, build built it
    EXPECT_NE((run.out + run.err).find("NUL"), std::string::npos) << run.out << run.err;
  }
}

TEST_F(StageTool, ARepeatedLayerKeyFailsTheCheckAndBuildsMerged) {
  const std::string path = stage("Stage_1.1", "[{\"0\":[0,1,2],\"1\":[0],\"1\":[1,2]},1,1,0,0,1]");
  const ToolRun check = tool("check " + path);
  EXPECT_EQ(check.status, 1);  // said ok
  EXPECT_NE(check.out.find("key \"1\" is stored 2 times"), std::string::npos) << check.out;

  const ToolRun build = tool("build " + path);
  ASSERT_EQ(build.status, 0) << build.err;
  EXPECT_NE(build.err.find("layer 1 is stored twice; its cells are merged"), std::string::npos) << build.err;
  const nlohmann::json board = nlohmann::json::parse(build.out);
  ASSERT_EQ(board["layers"].size(), 2u);
  std::vector<int> cells;
  for (const auto& tile : board["layers"][1]["tiles"]) cells.push_back(tile["cell"].get<int>());
  EXPECT_EQ(cells, (std::vector<int>{0, 1, 2}));  // only the last list was built before
}

TEST_F(StageTool, WarnsWhenTheStoredStageDiffersFromTheName) {
  const std::string path = stage("Stage_1.3", "[{\"0\":[0,1,2]},1,4,0,0,1]");
  const ToolRun check = tool("check " + path);
  EXPECT_EQ(check.status, 0);  // a warning, not a problem
  EXPECT_NE(check.out.find("holds stage 1-4 but is named Stage_1.3"), std::string::npos) << check.out;
  const ToolRun build = tool("build " + path);
  EXPECT_EQ(build.status, 0);
  EXPECT_NE(build.err.find("warning: the file holds stage 1-4 but is named Stage_1.3"), std::string::npos) << build.err;
  const ToolRun matching = tool("check " + stage("Stage_1.4", "[{\"0\":[0,1,2]},1,4,0,0,1]"));
  EXPECT_EQ(matching.out.find("warning"), std::string::npos) << matching.out;
}

// Before anything is played, simulate and report refuse with status 2 and one line naming the
// option what they cannot do: more deals than the cap (2147483647 deals grew to 10 GB in half a
// minute; the cases stay one past the cap, so that a return of the fault costs seconds) or a
// plot in a folder that is not there (report made every folder on the way). A stage whose
// chapter or level no stage number takes is a problem of the file, status 1 as for the other
// files the tool cannot use (counting its stage overflowed an int).
TEST_F(StageTool, SimulateAndReportRefuseWhatTheyCannotDo) {
  const std::string good = stage("Stage_1.1", "[{\"0\":[0,1,2]},1,1,0,0,1]");
  const std::string farChapter = stage("Stage_far_chapter", "[{\"0\":[0,1,2]},2147483647,20,0,0,1]");
  const std::string farLevel = stage("Stage_far_level", "[{\"0\":[0,1,2]},2,2147483647,0,0,1]");
  const std::filesystem::path chapter = dir.path() / "Chapter_1", farFolder = dir.path() / "Chapter_far";
  std::filesystem::create_directories(chapter);
  std::filesystem::create_directories(farFolder);
  std::filesystem::copy_file(good, chapter / "Stage_1.1");
  std::filesystem::copy_file(farChapter, farFolder / "Stage_1.1");
  const std::string made = (dir.path() / "made").string();
  const std::string report = "report " + chapter.string() + " --deals 10 --solve-deals 1 ";
  const std::string countRange = "expected 1 to 1000000 deals";
  struct Case {
    std::string args;
    int status;
    std::string message;
  } cases[] = {
      {"simulate " + good + " --deals 1000001", 2, "--deals: " + countRange + ", got 1000001"},
      {"simulate " + good + " --deals 0", 2, "--deals: " + countRange + ", got 0"},
      {"simulate " + good + " --deals 99999999999", 2, "--deals"},  // past an int: the parser's refusal
      {"simulate " + good + " --deals 10 --policy best", 2,
       "--policy: expected random, greedy or careful, got \"best\""},
      {"simulate " + good, 2, "--deals is required"},
      {"simulate " + farChapter + " --deals 10", 1,
       "holds stage 2147483647-20; expected chapters 1 to 999 and levels 1 to 20"},
      {"simulate " + farLevel + " --deals 10", 1, "holds stage 2-2147483647; expected chapters 1 to 999"},
      {"report " + chapter.string() + " --deals 1000001", 2, "--deals: " + countRange + ", got 1000001"},
      {"report " + chapter.string() + " --solve-deals 1000001", 2,
       "--solve-deals: expected 0 to 1000000 deals, got 1000001"},
      {"report " + chapter.string() + " --solve-deals -1", 2, "--solve-deals: expected 0 to 1000000 deals, got -1"},
      {"report " + farFolder.string() + " --deals 10 --solve-deals 1 --png " + dir.file("far.png"), 1,
       "holds stage 2147483647-20"},
      {report + "--png " + made + "/deeper/plot.png", 2,
       "--png: expected a file in a folder that is there, got \"" + made + "/deeper/plot.png\" (no folder " + made +
           "/deeper)"},
      {report + "--png " + chapter.string(), 2,
       "--png: expected a file in a folder that is there, got \"" + chapter.string() + "\" (a folder)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = tool(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(made));
  EXPECT_FALSE(std::filesystem::exists(dir.file("far.png")));

  // The largest count is played, and a plot in a folder that is there is written.
  EXPECT_EQ(tool("simulate " + good + " --deals 1000000 --json").status, 0);
  const ToolRun written = tool(report + "--png " + dir.file("plot.png"));
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("plot.png")));
}

// quenlode-levels counts with the same simulator and numbers chapters the same way: deal counts
// past the cap and chapters no stage number takes are refused before anything is measured or
// written (a chapter near 2^31 overflowed the picker's arithmetic).
TEST_F(StageTool, TheLevelToolRefusesWhatItCannotCount) {
  const std::string assets = dir.file("assets"), picks = dir.file("picks.cpp");
  const std::string curve = "curve " + assets + " ";
  const std::string pick = "pick " + assets + " " + picks + " ";
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {curve + "1 --deals 1000001", "--deals: expected 0 to 1000000 deals, got 1000001"},
      {curve + "1 --solve-deals -1", "--solve-deals: expected 0 to 1000000 deals, got -1"},
      {curve + "1 --deals 99999999999", "--deals"},
      {curve + "0", "CHAPTER: expected a chapter from 1 to 999, got 0"},
      {pick + "--from 2147483647 --to 2147483647", "--from: expected a chapter from 2 to 999, got 2147483647"},
      {pick + "--from 12 --to 1000", "--to: expected a chapter from 2 to 999, got 1000"},
      {pick + "--from 1", "--from: expected a chapter from 2 to 999, got 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = levels(c.args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(assets));
  EXPECT_FALSE(std::filesystem::exists(picks));
}

}  // namespace
