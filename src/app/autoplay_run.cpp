#include "app/autoplay_run.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/autoplay_bridge.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "player/user_data.h"

namespace quenlode {
namespace {

// The start-up chain (splash, gauge, set-up, intro) takes a few seconds of game time; a chain
// that has not reached a game scene after two minutes is stuck.
constexpr double kMaxStartupSeconds = 120;
// The tutorial pages are numbered 0 to 3; a player who has seen the last has seen them all.
constexpr int kLastTutorialPage = 3;

bool InGameScene(qe::Engine& e) {
  const qe::Scene* s = e.scenes().activeScene();
  return s && (s->name() == "01.TitleScene" || s->name() == MyPlaySceneManager::kSceneName);
}

int Order(int chapter, int level) { return chapter * GData::stageLimit + level; }

}  // namespace

bool ListStages(const StageSpan& span, std::vector<std::pair<int, int>>& stages, std::string& error) {
  stages.clear();
  int chapter = span.fromChapter, level = span.fromLevel;
  while (Order(chapter, level) <= Order(span.toChapter, span.toLevel)) {
    if (!GTile::IsExistStage(chapter, level)) {
      error = fmt::format("--stages: there is no stage {}-{} in this build", chapter, level);
      return false;
    }
    stages.emplace_back(chapter, level);
    const StageNumber next = GData::GetNormalStageLevel(chapter, level + 1, GData::stageLimit);
    if (next.chapter <= 0 || next.level <= 0) break;
    chapter = next.chapter;
    level = next.level;
  }
  return true;
}

bool StartStage(qe::Engine& engine, PolicyBridge& bridge, const qe::ScriptDriver::FrameFn& frame, int chapter,
                int level, uint64_t seed, std::string& error) {
  // As the list starts a level: the stage is open, its chapter and level are the current ones.
  // The tutorial pages count as seen, so none stands over the board.
  UserData& user = GData::userData();
  if (Order(user.openChapter, user.openLevel) < Order(chapter, level)) {
    user.openChapter = chapter;
    user.openLevel = level;
  }
  user.watchTutorial = std::max(user.watchTutorial, kLastTutorialPage);
  GData::current_chapter() = chapter;
  GData::current_lv() = level;
  // The build is the first draw of the random source in the new scene, so the board is the
  // deal of this seed, and the simulated player draws from the simulator's source of that deal.
  engine.random().seed(seed);
  bridge.setDealSeed(seed);
  if (!engine.scenes().loadScene(std::string(MyPlaySceneManager::kSceneName), qe::LoadSceneMode::Single, &error))
    return false;
  frame();
  return true;
}

bool PlayStage(qe::Engine& engine, qe::ScriptDriver& driver, PolicyBridge& bridge,
               const qe::ScriptDriver::FrameFn& frame, const std::string& policy, int chapter, int level, uint64_t seed,
               StagePlay& play, std::string& error) {
  play = {};
  play.chapter = chapter;
  play.level = level;
  play.seed = seed;
  if (!StartStage(engine, bridge, frame, chapter, level, seed, error)) return false;
  qe::ScriptDriver::AutoplayResult result;
  if (!driver.autoplay(engine, frame, policy, std::numeric_limits<int>::max(), result, error)) return false;
  play.won = result.end == qe::AutoplayPort::Phase::kWon;
  play.taps = result.taps;
  play.seconds = result.seconds;
  play.stars = play.won ? GData::GetStarCnt(chapter, level) : 0;
  return true;
}

bool WaitForGameScene(qe::Engine& engine, const qe::ScriptDriver::FrameFn& frame) {
  const double until = engine.time().realtimeSinceStartup() + kMaxStartupSeconds;
  while (!InGameScene(engine) && engine.time().realtimeSinceStartup() < until && !engine.quitRequested()) frame();
  return InGameScene(engine);
}

int RunAutoplay(qe::Engine& engine, qe::ScriptDriver& driver, PolicyBridge& bridge,
                const qe::ScriptDriver::FrameFn& frame, const GameOptions& options, std::FILE* out) {
  if (!WaitForGameScene(engine, frame)) {
    std::fprintf(stderr, "quenlode: --autoplay: the start-up never reached a game scene\n");
    return 1;
  }
  std::vector<std::pair<int, int>> stages;
  std::string error;
  if (!ListStages(options.stages, stages, error)) {
    std::fprintf(stderr, "quenlode: %s\n", error.c_str());
    return 2;
  }
  std::fprintf(out, "# %s, deal seed %llu\n", options.autoplay.c_str(), static_cast<unsigned long long>(options.seed));
  std::fprintf(out, "%-7s %-5s %5s %5s %8s\n", "stage", "won", "taps", "stars", "seconds");
  int won = 0;
  for (const auto& [chapter, level] : stages) {
    StagePlay play;
    if (!PlayStage(engine, driver, bridge, frame, options.autoplay, chapter, level, options.seed, play, error)) {
      std::fprintf(stderr, "quenlode: stage %d-%d: %s\n", chapter, level, error.c_str());
      return 1;
    }
    won += play.won;
    const std::string stage = fmt::format("{}-{}", chapter, level);
    std::fprintf(out, "%-7s %-5s %5d %5d %8.1f\n", stage.c_str(), play.won ? "won" : "lost", play.taps, play.stars,
                 play.seconds);
    std::fflush(out);
  }
  std::fprintf(out, "# won %d of %zu\n", won, stages.size());
  return 0;
}

}  // namespace quenlode
