#include "platform/engine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/anim/timer.h"
#include "platform/anim/tween.h"
#include "platform/audio/audio.h"
#include "platform/core/engine_log.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/input/event_system.h"
#include "platform/res/asset_roots.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"

namespace qe {
namespace {

Engine* g_engine = nullptr;

std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quenlode";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/quenlode";
  return "quenlode-data";
}

std::vector<std::string> assetRoots(const EngineConfig& c) {
  return FindAssetRoots(c.assetsDir, ThisProgramsAssetPlaces());
}

}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
  g_engine = this;
  if (config_.fixedDt > 0) time_.setFixedStep(config_.fixedDt);
  scenes_ = std::make_unique<SceneManager>();
  tweens_ = std::make_unique<TweenManager>();
  timers_ = std::make_unique<TimerManager>();
  events_ = std::make_unique<EventSystem>();
  resources_ = std::make_unique<Resources>(assetRoots(config_));
  audio_ = std::make_unique<Audio>();
  screen_ = std::make_unique<Screen>(config_.screenWidth, config_.screenHeight);
  device_ = std::make_unique<Device>(config_.dataDir.empty() ? defaultDataDir() : config_.dataDir,
                                     resources_->roots().front());
}

Engine::~Engine() {
  quitting_ = true;
  scenes_->clear();
  flushDestroyed();
  tweens_->clear();
  timers_->clear();
  events_->clear();
  audio_->stopAll();
  if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::get() { return *g_engine; }
bool Engine::exists() { return g_engine != nullptr; }

// --- objects

GameObject* Engine::createObject(std::string name, GameObject* parent) {
  if (!parent) return createObjectIn(*scenes_->defaultScene(), std::move(name));
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  raw->scene_ = parent->scene_;
  raw->attachTo(parent, std::move(obj));
  return raw;
}

GameObject* Engine::createObjectIn(Scene& scene, std::string name) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  raw->scene_ = &scene;
  raw->attachTo(nullptr, std::move(obj));
  return raw;
}

void Engine::destroy(GameObject* object) {
  if (!object || object->destroyMarked_) return;
  struct Mark {
    static void run(GameObject* o) {
      o->destroyMarked_ = true;
      for (auto& c : o->components_) c->destroyMarked_ = true;
      for (auto& ch : o->children_) run(ch.get());
    }
  };
  Mark::run(object);
  destroyQueue_.push_back(object);
}

void Engine::destroy(Component* component) {
  if (!component || component->destroyMarked_) return;
  component->destroyMarked_ = true;
  componentDestroyQueue_.push_back(component);
}

void Engine::dontDestroyOnLoad(GameObject* object) { scenes_->dontDestroyOnLoad(object); }

GameObject* Engine::find(std::string_view name) const {
  for (Scene* s : scenes_->allScenes())
    if (auto* o = s->find(name)) return o;
  return nullptr;
}

GameObject* Engine::findPath(std::string_view path) const {
  const size_t slash = path.find('/');
  GameObject* first = find(path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  return first->findPath(path.substr(slash + 1));
}

// --- messages

namespace {
// Delivers to the components of one active object; copes with handlers that destroy things.
template <class Deliver>
void deliver(GameObject* object, Deliver fn) {
  if (!object || !object->activeInHierarchy()) return;
  Handle<GameObject> h(object);
  for (size_t i = 0; h && i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    if (!c->isDestroyMarked()) fn(c);
  }
}

template <class Deliver>
void deliverTree(GameObject* object, Deliver fn) {
  if (!object) return;
  Handle<GameObject> h(object);
  deliver(object, fn);
  // The children as they were: one moved away by a handler is neither skipped nor told twice.
  const std::vector<Handle<GameObject>> children = object->childHandles();
  for (size_t i = 0; h && i < children.size(); ++i)
    if (children[i] && children[i]->parent() == object) deliverTree(children[i].get(), fn);
}
}  // namespace

void Engine::sendMessage(GameObject* object, std::string_view method) {
  WalkScope walk(*this);
  deliver(object, [&](Component* c) { c->onMessage(method); });
}

void Engine::sendMessage(GameObject* object, std::string_view method, int arg) {
  WalkScope walk(*this);
  deliver(object, [&](Component* c) { c->onMessageArg(method, arg); });
}

void Engine::broadcastMessage(GameObject* object, std::string_view method) {
  WalkScope walk(*this);
  deliverTree(object, [&](Component* c) { c->onMessage(method); });
}

void Engine::broadcastMessage(GameObject* object, std::string_view method, int arg) {
  WalkScope walk(*this);
  deliverTree(object, [&](Component* c) { c->onMessageArg(method, arg); });
}

// Every top-level object of every loaded scene, persistent ones last; copes with handlers that
// unload scenes or destroy objects.
template <class Deliver>
void Engine::deliverToAll(Deliver fn) {
  WalkScope walk(*this);
  for (Scene* s : scenes_->allScenes()) {
    Handle<Scene> hs(s);
    for (size_t i = 0; hs && i < s->roots_.size(); ++i) fn(s->roots_[i].get());
  }
}

void Engine::broadcastToAll(std::string_view method) {
  deliverToAll([&](GameObject* root) { broadcastMessage(root, method); });
}

void Engine::broadcastToAll(std::string_view method, int arg) {
  deliverToAll([&](GameObject* root) { broadcastMessage(root, method, arg); });
}

// --- lifecycle

void Engine::onComponentAdded(Component* c) {
  c->registryIndex_ = static_cast<int>(components_.size());
  components_.push_back(c);
  liveFlags_.push_back(liveFlagsOf(c));
  if (c->object_->activeInHierarchy()) awakeAndEnable(c);
}

void Engine::awakeAndEnable(Component* c) {
  if (c->destroyMarked_) return;
  Handle<Component> h(c);
  if (!c->awoken_) {
    c->awoken_ = true;
    c->awake();
    if (!h || c->destroyMarked_ || !c->object_->activeInHierarchy()) return;
  }
  if (c->enabled_ && !c->enableCalled_) {
    c->enableCalled_ = true;
    watchPaint(c, true);
    c->onEnable();
    if (!c->started_) toStart_.push_back(c);
  }
}

void Engine::disable(Component* c) {
  c->stopAllTasks();
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    watchPaint(c, false);
    c->onDisable();
  }
}

uint8_t Engine::liveFlagsOf(const Component* c) {
  return uint8_t((c->object_ && c->object_->activeInHierarchy() ? kObjectActive : 0) | (c->enabled_ ? kEnabled : 0) |
                 (c->taskCount() ? kHasTasks : 0) | (c->hasNoUpdate_ ? 0 : kUpdates) |
                 (c->hasNoLateUpdate_ ? 0 : kLateUpdates));
}

void Engine::refreshLiveFlags(const Component* c) {
  if (c->registryIndex_ >= 0 && c->registryIndex_ < static_cast<int>(components_.size()) &&
      components_[c->registryIndex_] == c)
    liveFlags_[c->registryIndex_] = liveFlagsOf(c);
}

void Engine::onActiveChanged(GameObject* object, bool nowActive) {
  // The flags first: a handler below may flip the object again, and its call then sets them last.
  for (auto& c : object->components_) refreshLiveFlags(c.get());
  // A handler that flips the object back has already told the components that heard so far;
  // the rest must not hear the stale change.
  Handle<GameObject> h(object);
  for (size_t i = 0; h && object->activeInHierarchy() == nowActive && i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (nowActive)
      awakeAndEnable(c);
    else
      disable(c);
  }
}

void Engine::onComponentEnabledChanged(Component* c) {
  refreshLiveFlags(c);
  if (!c->object_ || !c->object_->activeInHierarchy()) return;
  if (c->enabled_)
    awakeAndEnable(c);
  else if (c->enableCalled_) {
    c->enableCalled_ = false;
    watchPaint(c, false);
    c->onDisable();
  }
}

void Engine::forgetComponent(Component* c) {
  if (c->registryIndex_ >= 0 && c->registryIndex_ < static_cast<int>(components_.size()) &&
      components_[c->registryIndex_] == c) {
    components_[c->registryIndex_] = nullptr;
    liveFlags_[c->registryIndex_] = 0;
    compactNeeded_ = true;
  }
  c->registryIndex_ = -1;
  watchPaint(c, false);
  std::erase(toStart_, c);
}

void Engine::runStarts() {
  // Components enabled during these starts wait for the next frame, as engines do.
  std::vector<Component*> batch;
  batch.swap(toStart_);
  std::vector<Handle<Component>> handles(batch.begin(), batch.end());
  for (auto& h : handles) {
    Component* c = h.get();
    if (!c || c->started_ || c->destroyMarked_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
}

void Engine::collectMarked(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (auto& ch : object->children_) collectMarked(ch.get(), out);
}

void Engine::flushDestroyed() {
  if (isWalking()) return;  // the walk's owner flushes when it ends
  flushing_ = true;
  // Top-level objects made in an unloaded scene after it was marked go with it too.
  do flushQueues();
  while (scenes_->markUnloadedRemains());
  scenes_->releaseUnloaded();
  if (compactNeeded_) {
    std::erase(components_, nullptr);
    liveFlags_.resize(components_.size());
    for (size_t i = 0; i < components_.size(); ++i) {
      components_[i]->registryIndex_ = static_cast<int>(i);
      liveFlags_[i] = liveFlagsOf(components_[i]);
    }
    compactNeeded_ = false;
  }
  flushing_ = false;
}

void Engine::flushQueues() {
  // onDestroy handlers may destroy more: loop until nothing is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Handle<Component>> comps(componentDestroyQueue_.begin(), componentDestroyQueue_.end());
    componentDestroyQueue_.clear();
    for (auto& h : comps) {
      Component* c = h.get();
      if (!c) continue;
      disable(c);
      if (c->awoken_) c->onDestroy();
      if (!h) continue;
      GameObject* o = c->object_;
      forgetComponent(c);
      auto it = std::find_if(o->components_.begin(), o->components_.end(), [&](auto& p) { return p.get() == c; });
      if (it != o->components_.end()) o->components_.erase(it);
      paint_marks::mark();
    }

    std::vector<Handle<GameObject>> roots(destroyQueue_.begin(), destroyQueue_.end());
    destroyQueue_.clear();
    for (auto& hr : roots) {
      GameObject* root = hr.get();
      if (!root) continue;  // went with an ancestor
      std::vector<GameObject*> subtree;
      collectMarked(root, subtree);
      std::vector<Handle<Component>> all;
      for (GameObject* o : subtree)
        for (auto& c : o->components_) all.emplace_back(c.get());
      for (auto& h : all)
        if (Component* c = h.get()) disable(c);
      for (auto& h : all)
        if (Component* c = h.get(); c && c->awoken_) c->onDestroy();
      if (!hr) continue;
      if (root->parent_ || root->scene_) root->detach().reset();
    }
  }
}

// --- the frame

void Engine::step(float measuredRealDt) {
  time_.beginFrame(measuredRealDt);
  engine_log::DeliverPending();  // messages other threads logged since the last frame
  runPhases(time_.deltaTime(), time_.unscaledDeltaTime());
  // The frame's one point of tree changes: what the phases destroyed goes, then the scene
  // loads and unloads asked for during the frame run, then what those destroyed goes.
  flushDestroyed();
  scenes_->tick();
  flushDestroyed();
}

void Engine::runPhases(float dt, float realDt) {
  WalkScope walk(*this);
  events_->processInput();
  runStarts();

  // Loops walk the list as it was when they began: what is added meanwhile waits a frame, and
  // what goes meanwhile is only marked (its slot stays, and is skipped) until the flush.
  const size_t n = components_.size();
  // The flags skip what is inactive without touching it (most of a board's pooled tiles); the
  // checks after them are the rule.
  constexpr uint8_t kLive = kObjectActive | kEnabled;
  constexpr uint8_t kTasks = kObjectActive | kHasTasks;
  for (size_t i = 0; i < n; ++i) {
    if ((liveFlags_[i] & (kLive | kUpdates)) != (kLive | kUpdates)) continue;
    Component* c = components_[i];
    if (c && c->started_ && !c->destroyMarked_ && !c->faulted_ && c->isActiveAndEnabled())
      runStep(c, "Update", &Component::update);
  }
  for (size_t i = 0; i < n; ++i) {
    if ((liveFlags_[i] & kTasks) != kTasks) continue;
    Component* c = components_[i];
    if (c && !c->destroyMarked_ && c->object_->activeInHierarchy()) c->stepTasks(dt, realDt);
  }
  tweens_->tick(dt, realDt);
  timers_->tick(dt, realDt);
  for (size_t i = 0; i < n; ++i) {
    if ((liveFlags_[i] & (kLive | kLateUpdates)) != (kLive | kLateUpdates)) continue;
    Component* c = components_[i];
    if (c && c->started_ && !c->destroyMarked_ && !c->faulted_ && c->isActiveAndEnabled())
      runStep(c, "LateUpdate", &Component::lateUpdate);
  }
  for (size_t i = 0; i < n; ++i) {
    if ((liveFlags_[i] & kTasks) != kTasks) continue;
    Component* c = components_[i];
    if (c && c->taskCount() && !c->destroyMarked_ && c->object_->activeInHierarchy()) c->stepTasks(0, 0, true);
  }
  audio_->tick(realDt);
}

void Engine::runStep(Component* c, std::string_view phase, void (Component::*step)()) {
  try {
    (c->*step)();
  } catch (...) {
    // Logged before anything else happens; the frame goes on without this component's steps.
    // Destruction waits for the frame's flush, so the component is still there to mark.
    engine_log::WriteCurrentException(std::string(phase) + " of " + c->describe());
    c->faulted_ = true;
  }
}

// Only what is active and enabled can be drawn; what becomes so marks the frame by that alone,
// and its fields are looked at from then on.
void Engine::watchPaint(Component* c, bool on) {
  if (!c->drawsPicture_ || on == (c->paintIndex_ >= 0)) return;
  if (on) {
    c->paintIndex_ = static_cast<int>(painters_.size());
    painters_.push_back(c);
    return;
  }
  Component* last = painters_.back();
  painters_[c->paintIndex_] = last;
  last->paintIndex_ = c->paintIndex_;
  painters_.pop_back();
  c->paintIndex_ = -1;
}

void Engine::notePaintChanges() {
  bool changed = false;
  for (Component* c : painters_)
    if (c->paintFieldsChanged()) changed = true;  // every one looked at: each keeps what it saw
  if (changed) paint_marks::mark();
}

void Engine::setApplicationPaused(bool paused) {
  WalkScope walk(*this);
  std::vector<Handle<Component>> all(components_.begin(), components_.end());
  for (auto& h : all)
    if (Component* c = h.get(); c && !c->destroyMarked_) c->onApplicationPause(paused);
}

void Engine::quit() {
  if (quitRequested_) return;
  quitting_ = true;
  WalkScope walk(*this);
  std::vector<Handle<Component>> all(components_.begin(), components_.end());
  for (auto& h : all)
    if (Component* c = h.get(); c && !c->destroyMarked_) c->onApplicationQuit();
  quitRequested_ = true;
}

}  // namespace qe
