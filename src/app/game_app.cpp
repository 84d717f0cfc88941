#include "app/game_app.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/input/event_system.h"
#include "player/progress_save.h"
#endif

#include "app/autoplay_bridge.h"
#include "app/autoplay_run.h"
#include "app/component_types.h"
#include "app/game_wiring.h"
#include "app/web_hooks.h"
#include "board/g_data.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/log/log_manager.h"
#include "menus/title/my_title_scene_manager.h"
#include "platform/core/engine_log.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/driver/script_driver.h"
#include "platform/engine.h"
#include "platform/io/instance_lock.h"
#include "platform/io/safe_file.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/install.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/window.h"
#include "services/ads/c_ads_manager.h"
#include "services/ads/c_house_ads_sdk.h"
#include "services/native/service_settings.h"

namespace quenlode {
namespace {

#ifdef QUENLODE_SINGLE_THREAD
// The ads stand-in and the background tasks have no threads: their work runs on every frame.
constexpr bool kSingleThread = true;
#else
constexpr bool kSingleThread = false;
#endif
#ifdef __EMSCRIPTEN__
constexpr bool kBrowserPaced = true;  // the browser's frame callbacks keep the pace
#else
constexpr bool kBrowserPaced = false;
#endif

constexpr float kHeadlessStep = 1.0f / 60;  // the default fixed step without a window
// The exit status of an instance that found its data folder taken, or its lock unusable (2 is
// a bad command line).
constexpr int kExitDataFolderInUse = 3;

qe::EngineConfig MakeConfig(const GameOptions& o) {
  qe::EngineConfig c;
  c.headless = o.headless;
  c.assetsDir = o.assetsDir;
  c.dataDir = o.dataDir;
  c.seed = o.seed;
  c.fixedDt = o.fixedDt > 0 ? o.fixedDt : (o.headless ? kHeadlessStep : 0);
  return c;
}

// Keeps a windowed run near the target frame rate: sleeps what is left of the frame's budget
// (all of it but the step when nothing was drawn; after a present that waited for the display,
// next to nothing). After a frame that drew nothing the wait ends early when an event comes (a
// tap, a window event, work posted from another thread): the next frame runs at once, so a
// press on a still screen shows in the frame right after it rather than at the next tick.
// Frames that move keep the even pace, and a fixed-step run never starts a frame early (its
// game time would then run ahead of the clock). Returns whether the wait ended early. A frame
// that itself started early waits out its budget: events that change nothing (a mouse moving
// over the window) then cost at most two frames a tick.
bool Pace(std::chrono::steady_clock::time_point frameStart, int targetFps, qe::sdl::Window* wakeOnEvent) {
  if (targetFps <= 0) return false;
  using Clock = std::chrono::steady_clock;
  const auto end = frameStart + std::chrono::microseconds(1000000 / targetFps);
  if (wakeOnEvent) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left > 0 && wakeOnEvent->waitForEvent(int(left))) return true;
  }
  const auto now = Clock::now();
  if (now < end) std::this_thread::sleep_for(end - now);
  return false;
}

// One instance per data folder, and nothing written before it is ours: the lock first, then
// the temporary files an earlier, killed run left behind. False (the reason printed) when
// another instance has the folder, or when its lock file is there but cannot serve as one (a
// link, a folder): the folder could then hold a second instance unseen. A folder where not
// even the lock can be made (read-only, full) is held by nobody: the game runs, and its saves
// report why they fail.
bool LockDataFolder(const std::string& dataDir, std::unique_ptr<qe::io::InstanceLock>& lock) {
  std::string error;
  qe::io::InstanceLock::Failure failure{};
  lock = qe::io::InstanceLock::acquire(dataDir, error, &failure);
  if (!lock && failure != qe::io::InstanceLock::Failure::NO_LOCK) {
    std::fprintf(stderr, "quenlode: %s; this instance stops without touching it\n", error.c_str());
    return false;
  }
  if (!lock) std::fprintf(stderr, "quenlode: %s; nothing can be saved in this folder\n", error.c_str());
  qe::io::removeStaleTemps(dataDir);
  return true;
}

// An autoplay run with no data folder of its own plays in a fresh temporary one, removed at the
// end: the simulated player's stars and progress must never land in the player's own record.
class AutoplayDataFolder {
 public:
  explicit AutoplayDataFolder(GameOptions& o) {
    if (o.autoplay.empty() || !o.dataDir.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "quenlode-autoplay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    path_ = pattern;
    o.dataDir = path_;
  }
  ~AutoplayDataFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  AutoplayDataFolder(const AutoplayDataFolder&) = delete;
  AutoplayDataFolder& operator=(const AutoplayDataFolder&) = delete;

 private:
  std::string path_;
};

// The game from its first scene to its end (or the end of the script or the autoplay run).
int PlayFromFirstScene(qe::Engine& engine, const GameOptions& options, qe::ScriptDriver& driver,
                       PolicyBridge& autoplayBridge, qe::sdl::Window* window);

// Headless frames run far faster than real time, while the ads stand-in and the background
// tasks (the editor's difficulty read-out) answer on threads of their own: each frame waits for
// the work it gave them, so a headless run (a script, an autoplay) meets the same answers at
// the same frames on any machine, however loaded.
void WaitForWorkerThreads() {
  CAdsManager* ads = CAdsManager::InstanceOrNull();
  if (auto* house = ads ? dynamic_cast<CHouseAdsSdk*>(ads->Sdk()) : nullptr) house->WaitIdle();
  if (CScheduleManager* schedule = CScheduleManager::InstanceOrNull()) schedule->BackgroundTasks().WaitIdle();
}

// The title or a stage: the end of the start-up chain.
bool InGameScene(qe::Engine& engine) {
  const qe::Scene* s = engine.scenes().activeScene();
  return s && (s->name() == "01.TitleScene" || s->name() == "02.PlayScene");
}

#ifdef __EMSCRIPTEN__
// The page could not keep the data folder in the browser's storage (none in private browsing,
// or the quota is used up): the player hears it once, as from a folder that refuses the
// saves, once the game's first scene can show a toast.
void TellStorageFailure(qe::Engine& engine) {
  if (InGameScene(engine) && TakeStorageFailure()) CProgressSave::TellPlayer();
}
#endif

}  // namespace

bool ApplyServiceSettings(const GameOptions& o, std::string& error) {
  STServiceSettings& s = CServiceSettings::Get();
  if (!CServiceSettings::ParsePlatform(o.platform, s.m_ePlatform)) {
    error = "--platform: expected phone or desktop, got " + o.platform;
    return false;
  }
  if (!CServiceSettings::ParseAdsMode(o.ads, s.m_eAdsMode)) {
    error = "--ads: expected fill, none or fail, got " + o.ads;
    return false;
  }
  if (!CServiceSettings::ParseStoreMode(o.store, s.m_eStoreMode)) {
    error = "--store: expected approve, decline or fail, got " + o.store;
    return false;
  }
  if (!o.country.empty() && !CServiceSettings::ParseCountryCode(o.country, s.m_oCountryCode)) {
    error = "--country: expected a two-letter country code, got " + o.country;
    return false;
  }
  return true;
}

int RunGame(const GameOptions& given) {
  GameOptions options = given;
  // The autoplay plays headless, in fixed steps, and in a country that asks for no consent
  // unless told otherwise, so no consent page stands in its way.
  if (!options.autoplay.empty()) {
    options.headless = true;
    if (options.country.empty()) options.country = "US";
  }
  const AutoplayDataFolder autoplayData(options);
  std::string settingsError;
  if (!ApplyServiceSettings(options, settingsError)) {
    std::fprintf(stderr, "quenlode: %s\n", settingsError.c_str());
    return 2;
  }
  // Only a development machine lets the editor write into the packaged stages.
  GData::isRunPC() = options.dev;
  // The script is read before anything starts, so a bad one stops the run before the data
  // folder is touched.
  qe::ScriptDriver driver;
  auto bridge = std::make_unique<PolicyBridge>();
  PolicyBridge& autoplayBridge = *bridge;
  driver.setAutoplay(std::move(bridge));
  std::string err;
  if (!options.script.empty() && !driver.load(options.script, err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 1;
  }
  qe::Engine engine(MakeConfig(options));
  std::unique_ptr<qe::io::InstanceLock> dataFolderLock;
  if (!LockDataFolder(engine.device().persistentDataPath(), dataFolderLock)) return kExitDataFolderInUse;
#ifdef __EMSCRIPTEN__
  // The page keeps the data folder in the browser's storage (see web/index.html): each save
  // asks it to copy what changed, so a closed tab or a reload loses no progress.
  qe::io::setWrittenHook([](const std::string&) {
    EM_ASM({
      if (window.Quenlode) window.Quenlode.saved();
    });
  });
#endif
  qe::sdl::installDecoders(engine);
  RegisterComponentTypes();
  InstallGameHooks();
  qe::installSceneLoader(engine);

  std::unique_ptr<qe::sdl::Window> window;
  std::unique_ptr<qe::sdl::OffscreenRenderer> offscreen;
  if (options.headless) {
    offscreen = qe::sdl::OffscreenRenderer::create(err);
    if (!offscreen) {
      std::fprintf(stderr, "quenlode: cannot draw offscreen: %s\n", err.c_str());
      return 1;
    }
    engine.setRenderer(offscreen.get());
  } else {
    window = qe::sdl::Window::open(engine, err);
    if (!window) {
      std::fprintf(stderr, "quenlode: cannot open a window: %s (try --headless)\n", err.c_str());
      return 1;
    }
    engine.setRenderer(&window->renderer());
    qe::sdl::installAudio(engine);
  }
  if (options.hasSafeArea)
    engine.screen().setSafeAreaInsets(options.safeArea[0], options.safeArea[1], options.safeArea[2],
                                      options.safeArea[3]);

  // From the first scene on, an exception that no step of its own caught stops the game.
  return RunStoppingOnException(
      engine, [&] { return PlayFromFirstScene(engine, options, driver, autoplayBridge, window.get()); });
}

namespace {

int PlayFromFirstScene(qe::Engine& engine, const GameOptions& options, qe::ScriptDriver& driver,
                       PolicyBridge& autoplayBridge, qe::sdl::Window* window) {
  std::string err;
  if (!engine.scenes().loadScene(options.scene, qe::LoadSceneMode::Single, &err)) {
    std::fprintf(stderr, "quenlode: cannot load scene %s: %s\n", options.scene.c_str(), err.c_str());
    return 1;
  }

  auto last = std::chrono::steady_clock::now();
  bool running = true;
  // Start-up figures for the log: the first drawn frame, and the first game scene (the end of
  // the start-up chain, whose own waits are most of that time).
  const auto processStart = options.startTime;
  bool firstFrameLogged = false, firstGameSceneLogged = false;
  bool startedEarly = false;  // this frame began when an event ended the last one's wait
  auto sinceStart = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
  };
  // One whole frame: window events, the game's step, drawing. Headless frames draw only when a
  // script asks for a screenshot.
  auto frame = [&] {
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    if (window && !window->pumpEvents(engine)) running = false;
    engine.step(dt);
    if (options.headless || kSingleThread) WaitForWorkerThreads();
    if (window) {
      window->renderer().render(engine);
      if (!firstFrameLogged) {
        firstFrameLogged = true;
        engine_log::Write(ELogType::LOG, fmt::format("first frame drawn {:.0f} ms after start", sinceStart()), "");
      }
      // Every windowed frame sleeps out its budget, fixed step or not: a frame that draws
      // nothing new (see GatedRenderer) neither waits for the display nor spins. After such a
      // frame an event ends the wait (see Pace).
      const bool mayWake = !window->renderer().lastFramePresented() && !engine.time().fixedStep() && !startedEarly;
      if (!kBrowserPaced) startedEarly = Pace(now, engine.time().targetFrameRate(), mayWake ? window : nullptr);
    }
    if (!firstGameSceneLogged && InGameScene(engine)) {
      firstGameSceneLogged = true;
      engine_log::Write(
          ELogType::LOG,
          fmt::format("first game scene {} {:.0f} ms after start ({:.2f} s of game time)",
                      engine.scenes().activeScene()->name(), sinceStart(), engine.time().realtimeSinceStartup()),
          "");
    }
  };

  if (!options.autoplay.empty()) {
    const int status = RunAutoplay(engine, driver, autoplayBridge, frame, options, stdout);
    engine.quit();
    return status;
  }
  if (!options.script.empty()) {
    const int status = driver.run(engine, frame, err);
    if (status != 0) std::fprintf(stderr, "%s\n", err.c_str());
    engine.quit();
    return status;
  }
#ifdef __EMSCRIPTEN__
  // The browser calls each frame from its own loop (a page must never block); this call does
  // not return, and the stack below it, with the engine and the window, stays as it is.
  static std::function<void()> browserFrame;
  InstallWebHooks(engine, window);
  browserFrame = [&, notified = false]() mutable {
    if (engine.quitRequested()) {
      emscripten_cancel_main_loop();
      ClearWebHooks();
      // Taken before the quit: the page's goodbye speaks the language the game spoke.
      const std::string language = MyTitleSceneManager::ShownLanguageCode();
      engine.quit();
      // The game has ended as it would on a phone; the page says so and offers a new start.
      NotifyClosed(language);
      return;
    }
    frame();
    PaceBrowserLoop(window && window->renderer().lastFramePresented());
    TellStorageFailure(engine);
    if (!notified) {
      notified = true;
      NotifyFirstFrame();
    }
  };
  emscripten_set_main_loop([] { browserFrame(); }, 0, 1);
#endif
  while (running && !engine.quitRequested()) frame();
  engine.quit();
  return 0;
}

}  // namespace

int RunStoppingOnException(qe::Engine& engine, const std::function<int()>& run) {
  try {
    return run();
  } catch (...) {
    // The record first, before anything else can fail: an exception before the start-up made
    // the log manager makes it now, so the record still reaches the file.
    if (!CLogManager::InstanceOrNull()) CLogManager::Create();
    engine_log::WriteCurrentException("the frame loop of the game");
  }
  const CLogManager* log = CLogManager::InstanceOrNull();
  std::fprintf(stderr, "quenlode: stopped after an exception; its record is in %s\n",
               log ? log->Filepath().c_str() : "the log");
  // The end of a run as usual (the title writes the player's record), guarded in its turn.
  try {
    engine.quit();
  } catch (...) {
    engine_log::WriteCurrentException("quitting after an exception");
  }
  return kExitStoppedByException;
}

}  // namespace quenlode
