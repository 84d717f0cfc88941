#pragma once
// Turns parsed scene and template data into object trees, outside every scene.
//
// A build makes the whole tree first (objects, components, readFields), then resolves every
// reference (resolveReferences); nothing is active until the caller places the finished tree,
// so awake and onEnable run on complete, resolved objects. The first error stops the build;
// the caller drops what was made and nothing is left behind.
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/handle.h"
#include "platform/scene/data_field_reader.h"
#include "platform/scene/scene_data.h"

namespace qe {

class Component;
class GameObject;
class Resources;
class Scene;
struct BuildSource;
struct OverrideRef;
struct ScopeRecord;

class SceneBuilder {
 public:
  explicit SceneBuilder(Resources& resources);
  ~SceneBuilder();
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // The top-level objects of a scene file, meant for `scene` (null when only validating).
  bool buildScene(const std::shared_ptr<const SceneData>& data, Scene* scene,
                  std::vector<std::unique_ptr<GameObject>>& out);
  // One copy of a template.
  std::unique_ptr<GameObject> buildTemplate(const std::shared_ptr<const TemplateData>& data);
  // A copy of a live object (see instantiate() in scene_file.h for what is copied).
  std::unique_ptr<GameObject> buildCopy(const GameObject& original);
  // Second phase, after the builds: every component's resolveReferences, then the check for
  // fields no component read.
  bool resolveReferences();

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  struct Ctx;
  struct Pending {
    Handle<Component> component;
    std::unique_ptr<DataFieldReader> reader;
  };

  // `scopePath` is the object's path in the scope of ctx, by the names in the data.
  GameObject* buildObject(const Ctx& ctx, const ObjectData& node, const std::vector<OverrideRef>& inherited,
                          GameObject* parent, std::unique_ptr<GameObject>* top, const std::string& scopePath);
  bool fillPlain(GameObject& obj, const Ctx& ctx, const ObjectData& node, const std::vector<OverrideRef>& inherited,
                 const std::string& scopePath);
  bool fillInstance(GameObject& obj, const Ctx& ctx, const ObjectData& node, const std::vector<OverrideRef>& inherited,
                    const std::string& scopePath);
  bool addComponents(GameObject& obj, const Ctx& ctx, const ObjectData& node, const std::vector<OverrideRef>& mine);
  bool applyProps(GameObject& obj, const ObjectProps& props, const std::string& file);
  std::string dataName(const ObjectData& node);
  GameObject* copyObject(const GameObject& original, GameObject* parent, std::unique_ptr<GameObject>* top);
  void syncCopy(const GameObject& original, GameObject& copy);

  const ObjectScope* scopeFor(const std::shared_ptr<const ScopeRecord>& record);
  const ObjectScope* addScope(const std::shared_ptr<const ScopeRecord>& record, std::unique_ptr<ObjectScope> scope);
  std::shared_ptr<ScopeRecord> newRootScope(GameObject& root);
  void keep(std::shared_ptr<const void> owner);

  // Records the first error: the outer file and the object's path in it, with the file that
  // holds the faulty data when that is another one (a template).
  void fail(const GameObject* obj, const std::string& dataFile, const std::string& message);
  void failAt(const std::string& path, const std::string& dataFile, const std::string& message);

  Resources& resources_;
  std::string outerFile_;
  std::string error_;
  std::vector<Pending> pending_;
  std::vector<const std::string*> templateStack_;  // files of the templates being expanded
  std::unordered_set<const OverrideData*> usedOverrides_;
  std::unordered_map<const ScopeRecord*, const ObjectScope*> scopes_;
  std::deque<std::unique_ptr<ObjectScope>> ownedScopes_;
  std::vector<std::shared_ptr<const void>> kept_;  // data that readers and scopes point into
};

}  // namespace qe
