#pragma once
// Scenes: a named list of top-level objects, loaded from data under assets/Scenes/.
// The scene manager keeps them in load order, with one active (root) scene and a hidden scene
// for objects that survive scene changes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace qe {

class Scene : public Tracked {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene() override;
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* findRoot(std::string_view name) const;
  GameObject* find(std::string_view name) const;  // depth first over all roots

  // For loaders: a tree is built outside every scene, where nothing is active, and placed in
  // one go once complete, so awake and onEnable see the finished tree.
  // Puts a tree at the top level of this scene (activating it when its root is active).
  GameObject* addRoot(std::unique_ptr<GameObject> root);
  // Hangs a child under a parent, placed or not (activating it when the parent is active).
  static GameObject* appendChild(GameObject& parent, std::unique_ptr<GameObject> child);
  // Takes a child back out of a tree that is not placed in any scene; null otherwise.
  static std::unique_ptr<GameObject> removeChild(GameObject& child);

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Engine;
  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load. Progress stops at 0.9 until allowSceneActivation is set.
class AsyncOperation : public Tracked {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& error() const { return error_; }

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  std::string error_;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  // Loads now, between frames: the scene appears at once and its objects start with the next
  // update. Returns false with a message on error. Called while the engine walks its lists
  // (from any callback of a frame) it is queued as requestLoadScene, since a single load would
  // free the caller's own scene under it: it then returns true, and a failure is logged.
  bool loadScene(const std::string& name, LoadSceneMode mode, std::string* error = nullptr);
  // Loads at the end of this frame, when no component is in the middle of its update: what a
  // component asks for while its own scene is still running. Requests run in order.
  void requestLoadScene(const std::string& name, LoadSceneMode mode);
  // Loads over a few frames; activation waits for allowSceneActivation.
  std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, LoadSceneMode mode);
  // False when no such scene is loaded. From a callback of a frame the unload is queued to the
  // frame's end, as unloadSceneAsync.
  bool unloadScene(const std::string& name);
  // Unloads at the end of this frame; the operation is done then (with an error when there
  // was no such scene).
  std::shared_ptr<AsyncOperation> unloadSceneAsync(const std::string& name);

  Scene* activeScene() const { return active_.get(); }
  bool setActiveScene(Scene* scene);
  Scene* persistentScene() const { return persistent_.get(); }
  Scene* sceneByName(std::string_view name) const;
  size_t sceneCount() const { return scenes_.size(); }  // loaded scenes, without the persistent one
  Scene* sceneAt(size_t i) const { return i < scenes_.size() ? scenes_[i].get() : nullptr; }
  // Loaded scenes in load order, then the persistent scene last.
  std::vector<Scene*> allScenes() const;
  // The scene new top-level objects go to (the active one, else the persistent one).
  Scene* defaultScene() const;

  void dontDestroyOnLoad(GameObject* object);

  // Advances pending asynchronous loads (called by the engine once a frame).
  void tick();
  // Destroys every scene (engine shutdown).
  void clear();

  // For the engine's flush: unloaded scenes wait, out of the list, until their objects are gone.
  // Marks what is left at their top level (made there after the unload); true when it marked any.
  bool markUnloadedRemains();
  void releaseUnloaded();

  // How a scene's content is made from its name; set by the scene-file loader.
  using Builder = std::function<bool(Scene& scene, const std::string& name, std::string& error)>;
  void setBuilder(Builder b) { builder_ = std::move(b); }

 private:
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    int frames = 0;
  };
  bool activate(const std::string& name, LoadSceneMode mode, std::string& error);
  void destroyScene(Scene* scene);

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<Scene>> unloaded_;  // out of the list, objects not yet flushed
  std::unique_ptr<Scene> persistent_;
  Handle<Scene> active_;
  std::vector<Pending> pending_;
  std::vector<std::pair<std::string, LoadSceneMode>> requested_;
  std::vector<std::pair<std::string, std::shared_ptr<AsyncOperation>>> unloads_;
  Builder builder_;
};

}  // namespace qe
