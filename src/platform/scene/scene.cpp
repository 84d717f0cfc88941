/*
 * Keeps the list of loaded scenes and moves object trees in and out of them. Immediate, queued and
 * asynchronous loads all end in activate, which lists the new scene first and then lets the
 * builder fill it. Unloading goes through destroyScene, which marks the objects and parks the
 * scene in unloaded_ until the engine's flush has emptied it. Calls made while the engine walks
 * its lists are only queued, and tick carries them out in a fixed order: requested loads, unloads,
 * then at most one asynchronous load.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include "platform/core/engine_log.h"

#include "platform/engine.h"

namespace qe {

namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
// An asynchronous load reads its file on the first frame and reports 0.9 on the next: enough
// for loading screens to show progress without making tests wait.
constexpr int kAsyncLoadFrames = 2;
}  // namespace

Scene::~Scene() { roots_.clear(); }

GameObject* Scene::findRoot(std::string_view name) const {
  for (auto& r : roots_)
    if (r->name() == name) return r.get();
  return nullptr;
}

GameObject* Scene::find(std::string_view name) const {
  for (auto& r : roots_)
    if (auto* f = r->findDescendant(name)) return f;
  return nullptr;
}

GameObject* Scene::addRoot(std::unique_ptr<GameObject> root) {
  GameObject* r = root.get();
  // A refused tree is still owned by the parameter, so it is freed on return.
  if (!r || r->parent_ || r->scene_) return nullptr;
  r->setSceneTree(this);
  r->attachTo(nullptr, std::move(root));
  return r;
}

GameObject* Scene::appendChild(GameObject& parent, std::unique_ptr<GameObject> child) {
  GameObject* c = child.get();
  // Hanging an object under itself or its own descendant would make a loop of objects owning each
  // other.
  if (!c || c->parent_ || c->scene_ || &parent == c || parent.isDescendantOf(c)) return nullptr;
  c->attachTo(&parent, std::move(child));
  return c;
}

std::unique_ptr<GameObject> Scene::removeChild(GameObject& child) {
  // A placed object goes through Engine::destroy, so its components hear about it.
  if (!child.parent_ || child.scene_) return nullptr;
  auto self = child.detach();
  // addRoot and appendChild refuse an object that has a parent, so this must be null before the
  // tree can be placed again.
  self->parent_ = nullptr;
  return self;
}

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(kPersistentSceneName)) {
  // Set by hand, because this scene never passes through activate.
  persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

std::vector<Scene*> SceneManager::allScenes() const {
  std::vector<Scene*> out;
  out.reserve(scenes_.size() + 1);
  for (auto& s : scenes_) out.push_back(s.get());
  out.push_back(persistent_.get());
  return out;
}

Scene* SceneManager::defaultScene() const {
  if (Scene* a = active_.get()) return a;
  return persistent_.get();
}

Scene* SceneManager::sceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

bool SceneManager::setActiveScene(Scene* scene) {
  // The persistent scene is refused, as is one that destroyScene has already marked as not loaded.
  if (!scene || !scene->loaded_ || scene == persistent_.get()) return false;
  active_ = Handle<Scene>(scene);
  return true;
}

void SceneManager::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The whole tree moves, even when the caller passes an object deep inside it.
  GameObject* root = object->root();
  root->moveToScene(persistent_.get());
}

void SceneManager::destroyScene(Scene* scene) {
  Engine& e = Engine::get();
  for (auto& r : scene->roots_) e.destroy(r.get());
  scene->loaded_ = false;
  if (active_.get() == scene) active_.reset();
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == scene; });
  if (it != scenes_.end()) {
    // The scene still owns its objects here, so it is moved aside, not freed. The flush below may
    // release it, so the pointer must not be used after that.
    unloaded_.push_back(std::move(*it));
    scenes_.erase(it);
  }
  e.flushDestroyed();  // at once between frames; inside a walk, when the walk ends
}

bool SceneManager::markUnloadedRemains() {
  bool marked = false;
  for (auto& s : unloaded_)
    for (auto& r : s->roots_)
      if (!r->isDestroyed()) {
        Engine::get().destroy(r.get());
        marked = true;
      }
  // Objects already marked don't count, so repeated calls return false once nothing new has
  // appeared.
  return marked;
}

void SceneManager::releaseUnloaded() {
  std::erase_if(unloaded_, [](const std::unique_ptr<Scene>& s) { return s->roots_.empty(); });
}

bool SceneManager::activate(const std::string& name, LoadSceneMode mode, std::string& error) {
  auto scene = std::make_unique<Scene>(name);
  Scene* raw = scene.get();
  // Checked before a Single load destroys anything, so a missing builder leaves the current scenes
  // in place.
  if (!builder_) {
    error = "no scene loader is set";
    return false;
  }
  if (mode == LoadSceneMode::Single) {
    // destroyScene erases from scenes_, so the loop needs its own copy of the pointers.
    std::vector<Scene*> old;
    for (auto& s : scenes_) old.push_back(s.get());
    for (Scene* s : old) destroyScene(s);
    active_.reset();
  }
  scenes_.push_back(std::move(scene));
  raw->loaded_ = true;
  // After a Single load the new scene is always active; an Additive one becomes active only when
  // no other is. This happens before the build, so callbacks run there already find the scene
  // listed.
  if (!active_) active_ = Handle<Scene>(raw);
  // A scene that fails to build is taken out again; the caller reports the error. Callbacks of
  // the new objects run inside the build: what they load waits for the next tick.
  bool built = false;
  {
    Engine::WalkScope walk(Engine::get());
    built = builder_(*raw, name, error);
  }
  if (!built) {
    destroyScene(raw);
    return false;
  }
  return true;
}

bool SceneManager::loadScene(const std::string& name, LoadSceneMode mode, std::string* error) {
  if (Engine::get().isWalking()) {
    requestLoadScene(name, mode);
    return true;
  }
  std::string err;
  const bool ok = activate(name, mode, err);
  if (!ok && error) *error = err;
  return ok;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({name, mode, op, 0});
  return op;
}

bool SceneManager::unloadScene(const std::string& name) {
  Scene* s = sceneByName(name);
  if (!s) return false;
  if (Engine::get().isWalking()) {
    unloadSceneAsync(name);
    return true;
  }
  // Read first, because destroyScene clears active_ and may free the scene. The oldest remaining
  // scene then takes over.
  const bool wasActive = s == active_.get();
  destroyScene(s);
  if (wasActive) {
    active_.reset();
    if (!scenes_.empty()) active_ = Handle<Scene>(scenes_.front().get());
  }
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  unloads_.emplace_back(name, op);
  return op;
}

void SceneManager::requestLoadScene(const std::string& name, LoadSceneMode mode) {
  requested_.emplace_back(name, mode);
}

void SceneManager::tick() {
  // Requests made during these loads (a controller redirecting at once) wait for the next tick.
  std::vector<std::pair<std::string, LoadSceneMode>> requests;
  requests.swap(requested_);
  for (auto& [name, mode] : requests) {
    std::string err;
    if (!activate(name, mode, err)) engine_log::Write(ELogType::ERROR, "cannot load scene " + name + ": " + err, "");
  }
  std::vector<std::pair<std::string, std::shared_ptr<AsyncOperation>>> unloads;
  unloads.swap(unloads_);
  for (auto& [name, op] : unloads) {
    if (!unloadScene(name)) op->error_ = "no loaded scene " + name;
    op->progress_ = 1;
    op->done_ = true;
  }
  // One load at a time, in request order, as engines do.
  if (pending_.empty()) return;
  Pending& p = pending_.front();
  // With kAsyncLoadFrames at 2, the first tick makes this 1 and reports 0.45; the second makes it
  // 2, reports 0.9 and activates at once if allowed. Otherwise the entry stays in front, holding
  // back later loads, and is checked again each tick.
  ++p.frames;
  if (p.frames < kAsyncLoadFrames) {
    p.op->progress_ = 0.45f;
    return;
  }
  p.op->progress_ = 0.9f;
  if (!p.op->allowSceneActivation) return;
  // Taken out of the queue before activating: a callback during the build may call loadSceneAsync,
  // and growing pending_ would leave p dangling.
  Pending done = std::move(p);
  pending_.erase(pending_.begin());
  std::string err;
  if (!activate(done.name, done.mode, err)) done.op->error_ = err;
  done.op->progress_ = 1;
  done.op->done_ = true;
}

void SceneManager::clear() {
  pending_.clear();
  requested_.clear();
  unloads_.clear();
  while (!scenes_.empty()) destroyScene(scenes_.back().get());
  Engine& e = Engine::get();
  // Only the objects go; the persistent scene itself stays, so persistentScene() remains valid.
  for (auto& r : persistent_->roots_) e.destroy(r.get());
  e.flushDestroyed();
  active_.reset();
}

}  // namespace qe
