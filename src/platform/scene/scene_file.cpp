/*
 * Connects data files and live objects to the running scenes. Loading, instantiating and
 * validating share one path: obtain the data or the original, let a SceneBuilder build detached
 * trees, then call resolveReferences. Only after both steps succeed does a tree join a scene, and
 * validation stops short of that. On an early return the unique_ptrs destroy whatever was built.
 */
#include "platform/scene/scene_file.h"

#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_builder.h"

namespace qe {
namespace {

const std::vector<std::string> kDataExtensions = {".json"};

// The view borrows the bytes, so the vector must stay alive until parsing is done.
std::string_view asText(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Places a finished tree; activation (awake, onEnable) happens here.
GameObject* place(std::unique_ptr<GameObject> tree, GameObject* parent) {
  // Ownership moves into the parent or scene, and the returned pointer doesn't own the object. The
  // branch without a parent uses Engine::get(), so callers check Engine::exists() first.
  if (parent) return Scene::appendChild(*parent, std::move(tree));
  return Engine::get().scenes().defaultScene()->addRoot(std::move(tree));
}

void setError(std::string* out, const std::string& message) {
  if (out) *out = message;
}

}  // namespace

bool loadSceneFile(Resources& resources, Scene& scene, std::string_view resourcePath, std::string& error) {
  const std::string what = "scene \"" + std::string(resourcePath) + "\"";
  if (!isSafeResourcePath(resourcePath)) {
    error = what + ": refused (paths are relative, without \"..\")";
    return false;
  }
  auto file = resources.resolve(resourcePath, kDataExtensions);
  if (!file) {
    error = what + ": not found in the assets";
    return false;
  }
  auto bytes = readFileBytes(*file);
  if (!bytes) {
    error = what + ": cannot read " + *file;
    return false;
  }
  // The parser has already written `error`, naming the resolved file, not the resource path.
  auto data = parseSceneData(asText(*bytes), *file, error);
  if (!data) return false;

  std::vector<std::unique_ptr<GameObject>> tops;
  SceneBuilder builder(resources);
  if (!builder.buildScene(data, &scene, tops) || !builder.resolveReferences()) {
    error = builder.error();
    return false;
  }
  // Every top-level object is in the scene before the first awake, so awake can find any of
  // them; then they come alive in file order.
  std::vector<std::pair<Handle<GameObject>, bool>> placed;
  placed.reserve(tops.size());
  for (auto& top : tops) {
    // The flag must be saved before it is cleared, or the second loop could not tell which objects
    // the file wants active.
    const bool active = top->activeSelf();
    top->setActive(false);
    placed.emplace_back(scene.addRoot(std::move(top)), active);
  }
  // Activation can run component code that destroys a later object, so each handle is tested again
  // right before use. Objects inactive in the file stay so.
  for (auto& [handle, active] : placed)
    if (active && handle) handle->setActive(true);
  return true;
}

void installSceneLoader(Engine& engine) {
  registerEngineComponents();
  Resources* resources = &engine.resources();
  // Scene "Title" loads "Scenes/Title". The lambda keeps a plain pointer, so the engine's
  // resources must outlive the scene manager's use of it.
  engine.scenes().setBuilder([resources](Scene& scene, const std::string& name, std::string& error) {
    return loadSceneFile(*resources, scene, "Scenes/" + name, error);
  });
}

GameObject* instantiate(std::string_view templatePath, GameObject* parent, std::string* error) {
  if (!Engine::exists()) {
    setError(error, "instantiate: no engine is running");
    return nullptr;
  }
  Resources& resources = Engine::get().resources();
  // A local string collects the message because `error` may be null.
  std::string err;
  auto data = resources.loadTemplate(templatePath, &err);
  if (!data) {
    setError(error, err);
    return nullptr;
  }
  SceneBuilder builder(resources);
  auto tree = builder.buildTemplate(data);
  if (!tree || !builder.resolveReferences()) {
    setError(error, builder.error());
    return nullptr;
  }
  return place(std::move(tree), parent);
}

GameObject* instantiate(const GameObject& original, GameObject* parent, std::string* error) {
  if (!Engine::exists()) {
    setError(error, "instantiate: no engine is running");
    return nullptr;
  }
  SceneBuilder builder(Engine::get().resources());
  auto tree = builder.buildCopy(original);
  if (!tree || !builder.resolveReferences()) {
    setError(error, builder.error());
    return nullptr;
  }
  return place(std::move(tree), parent);
}

// Takes a file name and reads it directly, without the resource path check or lookup that
// loadSceneFile does.
bool validateSceneFile(const std::string& file, std::string& error) {
  if (!Engine::exists()) {
    error = file + ": validateSceneFile needs a running engine for its resources";
    return false;
  }
  auto bytes = readFileBytes(file);
  if (!bytes) {
    error = file + ": cannot read the file";
    return false;
  }
  ParsedDataFile parsed = parseDataFile(asText(*bytes), file, error);
  if (!parsed.scene && !parsed.templ) return false;
  SceneBuilder builder(Engine::get().resources());
  bool ok = false;
  if (parsed.scene) {
    // resolveReferences works on the components of these objects, so it has to run inside this
    // block, before `tops` is destroyed. The same holds for `tree` below.
    std::vector<std::unique_ptr<GameObject>> tops;
    ok = builder.buildScene(parsed.scene, nullptr, tops) && builder.resolveReferences();
  } else {
    auto tree = builder.buildTemplate(parsed.templ);
    ok = tree && builder.resolveReferences();
  }
  if (!ok) error = builder.error();
  return ok;
}

}  // namespace qe
