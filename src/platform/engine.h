#pragma once
// The engine: owns the scenes, the clock, the random source and the per-frame services, and
// runs one frame at a time. One engine exists at a time; Engine::get() reaches it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace qe {

class SceneManager;
class Scene;
class TweenManager;
class TimerManager;
class EventSystem;
class Resources;
class Audio;
class Screen;
class Device;
class Renderer;

struct EngineConfig {
  bool headless = true;   // no window and no audio device
  int screenWidth = 720;  // the game's screen in pixels (the window's letterboxed area)
  int screenHeight = 1280;
  std::string assetsDir;  // read-only data; empty: the installed game's or the build's (asset_roots.h)
  std::string dataDir;    // persistent data; empty: the platform's preference folder
  uint64_t seed = 1;
  float fixedDt = 0;  // > 0: fixed-step mode
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& get();
  static bool exists();

  const EngineConfig& config() const { return config_; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return *scenes_; }
  TweenManager& tweens() { return *tweens_; }
  TimerManager& timers() { return *timers_; }
  EventSystem& events() { return *events_; }
  Resources& resources() { return *resources_; }
  Audio& audio() { return *audio_; }
  Screen& screen() { return *screen_; }
  Device& device() { return *device_; }
  // The renderer is optional: set by whoever draws frames (window or offscreen).
  Renderer* renderer() const { return renderer_; }
  void setRenderer(Renderer* r) { renderer_ = r; }

  // --- objects
  // A new active object; with no parent it goes to the top level of the active scene.
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  // A new top-level object of a given scene (scene loaders build into the scene they load).
  GameObject* createObjectIn(Scene& scene, std::string name);
  // Marks for destruction; the object and its children go at the end of the frame.
  void destroy(GameObject* object);
  void destroy(Component* component);
  void dontDestroyOnLoad(GameObject* object);
  // First object of that name anywhere (depth first, scenes in load order, persistent last).
  GameObject* find(std::string_view name) const;
  // PATH is names joined by "/": the first is found anywhere, each further one is a child.
  GameObject* findPath(std::string_view path) const;

  // --- messages by method name
  void sendMessage(GameObject* object, std::string_view method);
  void broadcastMessage(GameObject* object, std::string_view method);  // object and descendants
  void sendMessage(GameObject* object, std::string_view method, int arg);
  void broadcastMessage(GameObject* object, std::string_view method, int arg);
  void broadcastToAll(std::string_view method);  // every loaded scene
  void broadcastToAll(std::string_view method, int arg);

  // --- the frame
  // Runs one frame: input, start, update, tasks, tweens and timers, late update, destroy
  // flush, scene loads. `measuredRealDt` is ignored in fixed-step mode.
  void step(float measuredRealDt);
  void setApplicationPaused(bool paused);
  // Compares the public fields of everything that draws with what they were at the last call
  // and marks a change (paint_marks) when any differs. The drawer calls it before it decides
  // whether a frame needs a walk; a flat pass over those components, no tree walk.
  void notePaintChanges();
  void quit();  // notifies components, then ends the run
  bool quitRequested() const { return quitRequested_; }
  bool isQuitting() const { return quitting_; }

  // --- called by objects and components
  void onComponentAdded(Component* c);
  void onActiveChanged(GameObject* object, bool nowActive);
  void onComponentEnabledChanged(Component* c);
  void forgetComponent(Component* c);
  // What the frame's loops need to visit of a component changed (its steps, its tasks).
  void refreshLiveFlags(const Component* c);
  // Destroys what is marked. While the engine walks its lists (a frame's phases, a broadcast, a
  // scene being built, a flush under way) this does nothing: the walk's end is the point where
  // the frame flushes, so no callback ever sees its own object freed under it.
  void flushDestroyed();

  // True while the engine walks its lists: tree changes that free objects or scenes wait.
  bool isWalking() const { return walkDepth_ > 0 || flushing_; }
  // Marks a walk for as long as it lives; walks nest.
  class WalkScope {
   public:
    explicit WalkScope(Engine& e) : engine_(e) { ++engine_.walkDepth_; }
    ~WalkScope() { --engine_.walkDepth_; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

   private:
    Engine& engine_;
  };

 private:
  void awakeAndEnable(Component* c);
  void disable(Component* c);
  void watchPaint(Component* c, bool on);
  static uint8_t liveFlagsOf(const Component* c);
  void runStarts();
  void collectMarked(GameObject* object, std::vector<GameObject*>& out);
  void flushQueues();
  void runPhases(float dt, float realDt);
  // One per-frame step of a component; one that throws is logged and the component faulted.
  void runStep(Component* c, std::string_view phase, void (Component::*step)());
  template <class Deliver>
  void deliverToAll(Deliver fn);

  EngineConfig config_;
  Time time_;
  Random random_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<TimerManager> timers_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<Device> device_;
  Renderer* renderer_ = nullptr;

  std::vector<Component*> components_;  // every live component, in creation order
  // Beside each of components_: whether its object is active, whether it is enabled, whether it
  // has tasks, and which steps it has, so the frame's loops pass over what they would do
  // nothing for without reading it.
  static constexpr uint8_t kObjectActive = 1, kEnabled = 2, kHasTasks = 4, kUpdates = 8, kLateUpdates = 16;
  std::vector<uint8_t> liveFlags_;
  std::vector<Component*> painters_;  // those active and enabled whose fields feed the picture
  std::vector<Component*> toStart_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  bool compactNeeded_ = false;
  int walkDepth_ = 0;
  bool flushing_ = false;
  bool quitRequested_ = false;
  bool quitting_ = false;
};

}  // namespace qe
