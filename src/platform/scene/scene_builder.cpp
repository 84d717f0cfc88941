#include "platform/scene/scene_builder.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/res/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"

namespace qe {

// The scope a file's paths were written in, kept past the build so a copy can resolve the same
// paths again among live objects.
struct ScopeRecord {
  enum class Kind { Scene, Root, Copy };
  Kind kind = Kind::Root;
  Handle<Scene> scene;      // Scene: the scene the objects were built for
  Handle<GameObject> root;  // Root: the instance root; Copy: the copy
  // Copy: a copy's view of the scope its original's data was written in. Paths that lead into
  // the original (they start with its path in that scope) lead into the copy instead.
  std::shared_ptr<const ScopeRecord> base;
  std::string prefix;
};

// Overrides handed down the tree: `path` is relative to the object that receives the entry,
// `scopePath` is that object's path in the scope the override was written in.
struct OverrideRef {
  std::string path;
  const ObjectProps* props = nullptr;
  const std::vector<FieldOverride>* fields = nullptr;
  const OverrideData* data = nullptr;  // null for an instance's own properties
  std::shared_ptr<const ScopeRecord> scope;
  std::string scopePath;
  const std::string* file = nullptr;
  std::shared_ptr<const void> owner;  // keeps props, fields and file alive
};

// What an object was built from; set as the object's sourceData.
struct BuildSource {
  std::shared_ptr<const void> owner;  // the SceneData or TemplateData holding `node`
  const ObjectData* node = nullptr;
  const std::string* file = nullptr;
  std::shared_ptr<const ScopeRecord> scope;
  std::string scopePath;  // the object's path in `scope`, by the names in the data
  std::vector<OverrideRef> inherited;
};

struct SceneBuilder::Ctx {
  std::shared_ptr<const void> owner;
  const std::string* file;
  std::shared_ptr<const ScopeRecord> scope;
};

namespace {

// Some templates name their root only through another template; a chain this long is broken.
constexpr int kMaxNameDepth = 16;

std::pair<std::string_view, std::string_view> firstStep(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

std::string joinPath(const std::string& parent, std::string_view name) {
  return parent.empty() ? std::string(name) : parent + "/" + std::string(name);
}

const BuildSource* sourceOf(const GameObject& o) { return static_cast<const BuildSource*>(o.sourceData().get()); }

GameObject* alive(GameObject* o) { return o && !o->isDestroyed() ? o : nullptr; }

// Resolves a path among live objects. Copies come first: the newest copy that holds the path
// answers, then older ones, then the objects the data was first built as.
GameObject* resolveInRecord(const ScopeRecord* r, std::string_view path) {
  for (; r && r->kind == ScopeRecord::Kind::Copy; r = r->base.get()) {
    GameObject* copy = r->root.get();
    if (r->prefix.empty()) return copy ? alive(copy->findPath(path)) : nullptr;
    if (path == r->prefix) return alive(copy);
    if (path.size() > r->prefix.size() && path.substr(0, r->prefix.size()) == r->prefix &&
        path[r->prefix.size()] == '/')
      return copy ? alive(copy->findPath(path.substr(r->prefix.size() + 1))) : nullptr;
  }
  if (!r) return nullptr;
  if (r->kind == ScopeRecord::Kind::Root) {
    GameObject* root = r->root.get();
    return root ? alive(root->findPath(path)) : nullptr;
  }
  Scene* scene = r->scene.get();
  if (!scene) return nullptr;
  auto [first, rest] = firstStep(path);
  GameObject* top = scene->findRoot(first);
  return top ? alive(top->findPath(rest)) : nullptr;
}

// Paths of a scene file being built start at one of its (not yet placed) top-level objects.
class TopsScope final : public ObjectScope {
 public:
  explicit TopsScope(const std::vector<std::unique_ptr<GameObject>>& tops) : tops_(tops) {}
  GameObject* find(std::string_view path) const override {
    auto [first, rest] = firstStep(path);
    for (auto& t : tops_)
      if (t && t->name() == first) return t->findPath(rest);
    return nullptr;
  }

 private:
  const std::vector<std::unique_ptr<GameObject>>& tops_;
};

class RecordScope final : public ObjectScope {
 public:
  explicit RecordScope(std::shared_ptr<const ScopeRecord> record) : record_(std::move(record)) {}
  GameObject* find(std::string_view path) const override { return resolveInRecord(record_.get(), path); }

 private:
  std::shared_ptr<const ScopeRecord> record_;
};

}  // namespace

SceneBuilder::SceneBuilder(Resources& resources) : resources_(resources) {}
SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::keep(std::shared_ptr<const void> owner) {
  if (owner) kept_.push_back(std::move(owner));
}

void SceneBuilder::failAt(const std::string& path, const std::string& dataFile, const std::string& message) {
  if (failed()) return;
  error_ = outerFile_ + ": " + (path.empty() ? "" : path + ": ") + message;
  if (dataFile != outerFile_) error_ += " (in " + dataFile + ")";
}

void SceneBuilder::fail(const GameObject* obj, const std::string& dataFile, const std::string& message) {
  failAt(obj ? obj->path() : std::string(), dataFile, message);
}

const ObjectScope* SceneBuilder::addScope(const std::shared_ptr<const ScopeRecord>& record,
                                          std::unique_ptr<ObjectScope> scope) {
  const ObjectScope* raw = scope.get();
  scopes_[record.get()] = raw;
  ownedScopes_.push_back(std::move(scope));
  kept_.push_back(record);  // the map's key must not be reused while the builder lives
  return raw;
}

const ObjectScope* SceneBuilder::scopeFor(const std::shared_ptr<const ScopeRecord>& record) {
  if (auto it = scopes_.find(record.get()); it != scopes_.end()) return it->second;
  return addScope(record, std::make_unique<RecordScope>(record));
}

std::shared_ptr<ScopeRecord> SceneBuilder::newRootScope(GameObject& root) {
  auto record = std::make_shared<ScopeRecord>();
  record->kind = ScopeRecord::Kind::Root;
  record->root = Handle<GameObject>(&root);
  addScope(record, std::make_unique<RecordScope>(record));
  return record;
}

bool SceneBuilder::buildScene(const std::shared_ptr<const SceneData>& data, Scene* scene,
                              std::vector<std::unique_ptr<GameObject>>& out) {
  outerFile_ = data->file;
  keep(data);
  auto record = std::make_shared<ScopeRecord>();
  record->kind = ScopeRecord::Kind::Scene;
  record->scene = Handle<Scene>(scene);
  addScope(record, std::make_unique<TopsScope>(out));
  const Ctx ctx{data, &data->file, record};
  for (const ObjectData& node : data->objects) {
    std::unique_ptr<GameObject> top;
    buildObject(ctx, node, {}, nullptr, &top, node.props.name.value_or(""));
    if (top) out.push_back(std::move(top));
    if (failed()) return false;
  }
  return true;
}

std::unique_ptr<GameObject> SceneBuilder::buildTemplate(const std::shared_ptr<const TemplateData>& data) {
  outerFile_ = data->file;
  keep(data);
  auto top = std::make_unique<GameObject>(data->root.props.name.value_or("<" + data->root.templatePath + ">"));
  const Ctx ctx{data, &data->file, newRootScope(*top)};
  templateStack_.push_back(&data->file);
  const bool ok =
      data->root.isInstance() ? fillInstance(*top, ctx, data->root, {}, "") : fillPlain(*top, ctx, data->root, {}, "");
  templateStack_.pop_back();
  if (!ok) return nullptr;
  return top;
}

GameObject* SceneBuilder::buildObject(const Ctx& ctx, const ObjectData& node, const std::vector<OverrideRef>& inherited,
                                      GameObject* parent, std::unique_ptr<GameObject>* top,
                                      const std::string& scopePath) {
  // An unnamed instance is named by its template's root; until then messages show the path.
  auto obj = std::make_unique<GameObject>(node.props.name.value_or("<" + node.templatePath + ">"));
  GameObject* raw = obj.get();
  if (parent)
    Scene::appendChild(*parent, std::move(obj));
  else
    *top = std::move(obj);
  const bool ok = node.isInstance() ? fillInstance(*raw, ctx, node, inherited, scopePath)
                                    : fillPlain(*raw, ctx, node, inherited, scopePath);
  return ok ? raw : nullptr;
}

bool SceneBuilder::applyProps(GameObject& obj, const ObjectProps& p, const std::string& file) {
  if (p.name) obj.setName(*p.name);
  if (p.active) obj.setActive(*p.active);  // outside any scene: no callbacks yet
  if (p.layer) obj.setLayer(*p.layer);
  if (p.rect) {
    RectLayout& l = obj.layout();
    if (p.rect->anchorMin) l.anchorMin = *p.rect->anchorMin;
    if (p.rect->anchorMax) l.anchorMax = *p.rect->anchorMax;
    if (p.rect->pivot) l.pivot = *p.rect->pivot;
    if (p.rect->size) l.sizeDelta = *p.rect->size;
    if (p.rect->pos) l.anchoredPosition = *p.rect->pos;
    if (p.rect->z) {
      // Setting a rect object's position moves its anchored position: keep the one just set.
      const Vec2 pos = l.anchoredPosition;
      obj.setLocalPosition({0, 0, *p.rect->z});
      obj.layout().anchoredPosition = pos;
    }
  }
  if (p.position) {
    if (obj.isRect()) {
      fail(&obj, file, "position: a rect object is placed with rect.pos (and rect.z)");
      return false;
    }
    obj.setLocalPosition(*p.position);
  }
  if (p.rotation) obj.setLocalRotation(*p.rotation);
  if (p.scale) obj.setLocalScale(*p.scale);
  return true;
}

std::string SceneBuilder::dataName(const ObjectData& node) {
  const ObjectData* n = &node;
  for (int depth = 0; depth < kMaxNameDepth; ++depth) {
    if (n->props.name) return *n->props.name;
    if (!n->isInstance()) return {};
    auto t = resources_.loadTemplate(n->templatePath);
    if (!t) return {};  // the build of this object reports why
    keep(t);
    n = &t->root;
  }
  return {};
}

bool SceneBuilder::fillPlain(GameObject& obj, const Ctx& ctx, const ObjectData& node,
                             const std::vector<OverrideRef>& inherited, const std::string& scopePath) {
  if (!applyProps(obj, node.props, *ctx.file)) return false;
  std::vector<OverrideRef> mine;
  std::vector<const OverrideRef*> deeper;
  for (const OverrideRef& o : inherited) {
    if (!o.path.empty()) {
      deeper.push_back(&o);
      continue;
    }
    if (o.data) usedOverrides_.insert(o.data);
    if (o.props && !applyProps(obj, *o.props, *o.file)) return false;
    mine.push_back(o);
  }
  obj.setSourceData(
      std::make_shared<BuildSource>(BuildSource{ctx.owner, &node, ctx.file, ctx.scope, scopePath, inherited}));
  if (!addComponents(obj, ctx, node, mine)) return false;
  if (node.children.empty()) return true;

  // Each override goes down to the first child of the name its path starts with.
  std::vector<std::string> names;
  names.reserve(node.children.size());
  for (const ObjectData& child : node.children) names.push_back(dataName(child));
  std::vector<std::vector<OverrideRef>> routed(node.children.size());
  for (const OverrideRef* o : deeper) {
    auto [first, rest] = firstStep(o->path);
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == first) {
        OverrideRef r = *o;
        r.path = std::string(rest);
        r.scopePath = joinPath(o->scopePath, first);
        routed[i].push_back(std::move(r));
        break;
      }
  }
  for (size_t i = 0; i < node.children.size(); ++i)
    if (!buildObject(ctx, node.children[i], routed[i], &obj, nullptr, joinPath(scopePath, names[i]))) return false;
  return true;
}

bool SceneBuilder::fillInstance(GameObject& obj, const Ctx& ctx, const ObjectData& node,
                                const std::vector<OverrideRef>& inherited, const std::string& scopePath) {
  std::string err;
  auto t = resources_.loadTemplate(node.templatePath, &err);
  if (!t) {
    const std::string what = "template \"" + node.templatePath + "\"";
    fail(&obj, *ctx.file, err.compare(0, what.size(), what) == 0 ? err : what + ": " + err);
    return false;
  }
  for (const std::string* f : templateStack_)
    if (*f == t->file) {
      std::string chain;
      for (const std::string* g : templateStack_) chain += *g + " -> ";
      fail(&obj, *ctx.file, "template cycle: " + chain + t->file);
      return false;
    }
  keep(t);
  const Ctx inner{t, &t->file, newRootScope(obj)};
  // Innermost first, so the overrides written further out win: the template's own data, this
  // instance's overrides and properties, then whatever the files around it override.
  std::vector<OverrideRef> all;
  all.reserve(node.overrides.size() + 1 + inherited.size());
  for (const OverrideData& od : node.overrides)
    all.push_back({od.path, &od.props, &od.fields, &od, ctx.scope, scopePath, ctx.file, ctx.owner});
  all.push_back({"", &node.props, nullptr, nullptr, ctx.scope, scopePath, ctx.file, ctx.owner});
  all.insert(all.end(), inherited.begin(), inherited.end());

  templateStack_.push_back(&t->file);
  const bool ok =
      t->root.isInstance() ? fillInstance(obj, inner, t->root, all, "") : fillPlain(obj, inner, t->root, all, "");
  templateStack_.pop_back();
  if (!ok) return false;
  obj.setSourceData(
      std::make_shared<BuildSource>(BuildSource{ctx.owner, &node, ctx.file, ctx.scope, scopePath, inherited}));
  for (const OverrideData& od : node.overrides)
    if (!usedOverrides_.count(&od)) {
      fail(&obj, *ctx.file, "overrides: no object \"" + od.path + "\" in template \"" + node.templatePath + "\"");
      return false;
    }
  return true;
}

bool SceneBuilder::addComponents(GameObject& obj, const Ctx& ctx, const ObjectData& node,
                                 const std::vector<OverrideRef>& mine) {
  const ObjectScope* scope = scopeFor(ctx.scope);
  Handle<GameObject> handle(&obj);
  auto sink = [this, handle](const std::string& file, const std::string& message) {
    fail(handle.get(), file, message);
  };
  std::vector<std::string_view> typesSeen;
  for (const ComponentData& c : node.components) {
    auto made = ComponentRegistry::create(c.type);
    if (!made) {
      fail(&obj, *ctx.file, "unknown component type \"" + c.type + "\"");
      return false;
    }
    Component* comp = obj.addComponent(std::move(made));
    auto reader = std::make_unique<DataFieldReader>(resources_, c.type, *ctx.file, sink);
    reader->addLayer({&c.fields, nullptr, scope, ctx.file});
    // Overrides address a type; with two components of one type, the first one takes them.
    if (std::find(typesSeen.begin(), typesSeen.end(), c.type) == typesSeen.end()) {
      typesSeen.push_back(c.type);
      for (const OverrideRef& m : mine)
        if (m.fields)
          for (const FieldOverride& f : *m.fields)
            if (f.type == c.type) reader->addLayer({nullptr, &f, scopeFor(m.scope), m.file});
    }
    // "enabled" belongs to every component, so the loader reads it itself.
    if (auto enabled = reader->getBool("enabled")) comp->setEnabled(*enabled);
    comp->readFields(*reader);
    if (failed()) return false;
    pending_.push_back({Handle<Component>(comp), std::move(reader)});
  }
  for (const OverrideRef& m : mine)
    if (m.fields)
      for (const FieldOverride& f : *m.fields)
        if (std::find(typesSeen.begin(), typesSeen.end(), f.type) == typesSeen.end()) {
          fail(&obj, *m.file,
               "override \"" + f.type + "." + f.field + "\": the object has no " + f.type + " component");
          return false;
        }
  return true;
}

bool SceneBuilder::resolveReferences() {
  for (Pending& p : pending_) {
    Component* c = p.component.get();
    if (!c) continue;  // its object was dropped from a copy
    p.reader->setResolving(true);
    c->resolveReferences(*p.reader);
    if (failed()) return false;
    p.reader->reportUnusedFields();
    if (failed()) return false;
  }
  pending_.clear();
  return true;
}

// --- copies

std::unique_ptr<GameObject> SceneBuilder::buildCopy(const GameObject& original) {
  if (const BuildSource* src = sourceOf(original)) outerFile_ = *src->file;
  std::unique_ptr<GameObject> top;
  copyObject(original, nullptr, &top);
  if (failed()) return nullptr;
  return top;
}

GameObject* SceneBuilder::copyObject(const GameObject& original, GameObject* parent, std::unique_ptr<GameObject>* top) {
  GameObject* copy = nullptr;
  if (const BuildSource* src = sourceOf(original)) {
    // The copy reads the same data in scopes that send paths into the original to the copy.
    std::vector<std::shared_ptr<ScopeRecord>> views;
    auto viewOf = [&](const std::shared_ptr<const ScopeRecord>& base, const std::string& prefix) {
      auto v = std::make_shared<ScopeRecord>();
      v->kind = ScopeRecord::Kind::Copy;
      v->base = base;
      v->prefix = prefix;
      views.push_back(v);
      return std::shared_ptr<const ScopeRecord>(v);
    };
    keep(src->owner);
    std::vector<OverrideRef> inherited = src->inherited;
    for (OverrideRef& o : inherited) {
      keep(o.owner);
      o.scope = viewOf(o.scope, o.scopePath);
    }
    const Ctx ctx{src->owner, src->file, viewOf(src->scope, src->scopePath)};
    copy = buildObject(ctx, *src->node, inherited, parent, top, src->scopePath);
    if (!copy) return nullptr;
    for (auto& v : views) v->root = Handle<GameObject>(copy);
  } else {
    auto obj = std::make_unique<GameObject>(original.name());
    copy = obj.get();
    if (parent)
      Scene::appendChild(*parent, std::move(obj));
    else
      *top = std::move(obj);
    for (auto& c : original.components())
      if (!c->isDestroyMarked())
        if (auto made = ComponentRegistry::copy(*c)) copy->addComponent(std::move(made));
  }
  syncCopy(original, *copy);
  return failed() ? nullptr : copy;
}
void SceneBuilder::syncCopy(const GameObject& original, GameObject& copy) {
  copy.setName(original.name());
  copy.setActive(original.activeSelf());
  copy.setLayer(original.layer());
  if (original.isRect()) {
    copy.setLocalPosition({0, 0, original.localPosition().z});
    copy.layout() = original.layout();
  } else {
    copy.setLocalPosition(original.localPosition());
  }
  copy.setLocalRotation(original.localRotation());
  copy.setLocalScale(original.localScale());

  // Children the data made are matched to the original's by the data they came from; the
  // original's other children (made in code, or moved here) are copied on their own.
  const size_t fromData = copy.childCount();
  std::vector<bool> matched(fromData, false);
  std::vector<GameObject*> order;
  for (auto& oc : original.children()) {
    if (oc->isDestroyed()) continue;
    GameObject* counterpart = nullptr;
    if (const BuildSource* os = sourceOf(*oc))
      for (size_t j = 0; j < fromData && !counterpart; ++j) {
        const BuildSource* cs = sourceOf(*copy.child(j));
        if (!matched[j] && cs && cs->node == os->node) {
          matched[j] = true;
          counterpart = copy.child(j);
        }
      }
    if (counterpart) {
      syncCopy(*oc, *counterpart);
    } else {
      counterpart = copyObject(*oc, &copy, nullptr);
    }
    if (failed() || !counterpart) return;
    order.push_back(counterpart);
  }
  // What the original no longer has (destroyed in code) goes from the copy too.
  std::vector<GameObject*> gone;
  for (size_t j = 0; j < fromData; ++j)
    if (!matched[j]) gone.push_back(copy.child(j));
  for (GameObject* g : gone) Scene::removeChild(*g);
  for (size_t i = 0; i < order.size(); ++i) order[i]->setSiblingIndex(static_cast<int>(i));
}

}  // namespace qe
