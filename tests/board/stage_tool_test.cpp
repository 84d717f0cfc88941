// quenlode-stage on hostile files: what it prints is escaped, text after a NUL is refused, a
// repeated layer key fails the check and builds merged, and a name that names another stage
// is warned about.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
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

  ToolRun tool(const std::string& args) {
    const std::string errFile = dir.file("stderr.txt");
    const std::string command =
        std::string(QUENLODE_BINARY_DIR) + "/tools/stage/quenlode-stage " + args + " 2>" + errFile;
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

}  // namespace
