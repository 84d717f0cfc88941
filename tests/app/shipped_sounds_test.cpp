// Every sound the game names in its table of sounds is a file the build made: a path in the
// table without its file would play nothing, silently, on the event it belongs to. The paths are
// read from the header itself, so a path added there is checked without a list to keep.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/sdl/install.h"

namespace {

std::vector<std::string> PathsInTheTable() {
  std::ifstream in(std::string(QUENLODE_SOURCE_DIR) + "/src/framework/sound/game_sounds.h");
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  std::vector<std::string> paths;
  const std::regex literal("\"(Sounds/[^\"]+)\"");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it)
    paths.push_back((*it)[1]);
  return paths;
}

TEST(ShippedSounds, EveryPathOfTheSoundTableHasItsGeneratedFile) {
  qe::EngineConfig config;
  config.dataDir = ::testing::TempDir() + "/qe-shipped-sounds";
  qe::Engine engine(config);
  qe::sdl::installDecoders(engine);

  const std::vector<std::string> paths = PathsInTheTable();
  // The table names some twenty events and the two tracks; far fewer means the reading failed.
  ASSERT_GT(paths.size(), 20u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const qe::AudioClipPtr clip = engine.resources().loadAudio(path);
    if (!clip || clip->bytes.size() < 4) {
      ADD_FAILURE() << engine.resources().lastError();
      continue;
    }
    const std::string magic(clip->bytes.begin(), clip->bytes.begin() + 4);
    // Ogg Vorbis, a tenth of the size of a WAV: a WAV of the same name left by an older build
    // would be found first and play the old sound.
    EXPECT_EQ(magic, "OggS");
    // The silent backend of headless runs holds an effect for its length.
    EXPECT_GT(clip->lengthSeconds, 0.04f);
  }
}

}  // namespace
