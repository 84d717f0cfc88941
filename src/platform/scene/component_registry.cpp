/*
 * Keeps one process-wide table from component type names to a factory and an optional copier.
 * Registration fills the table; create looks up the name it is given, and copy the name the
 * component reports for itself. The engine's own types are entered by registerEngineComponents,
 * which has to run before those names can be created.
 */
#include "platform/scene/component_registry.h"

#include <map>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace qe {
namespace {

struct Entry {
  ComponentRegistry::Factory factory;
  ComponentRegistry::Copier copier;
};

// Built on first use, so modules may register from anywhere, static set-up included.
std::map<std::string, Entry, std::less<>>& table() {
  static std::map<std::string, Entry, std::less<>> t;
  return t;
}

// The Graphic fields that Image and Text share, kept in one place so both copiers carry them.
void copyGraphic(const Graphic& from, Graphic& to) {
  to.color = from.color;
  to.raycastTarget = from.raycastTarget;
}

}  // namespace

void ComponentRegistry::addType(std::string name, Factory factory, Copier copier) {
  table()[std::move(name)] = Entry{std::move(factory), std::move(copier)};
}

bool ComponentRegistry::has(std::string_view name) { return table().find(name) != table().end(); }

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : it->second.factory();
}

std::unique_ptr<Component> ComponentRegistry::copy(const Component& component) {
  auto it = table().find(component.typeName());
  // Types added without a copy function have an empty copier, and calling an empty std::function
  // throws, so it is tested first.
  if (it == table().end() || !it->second.copier) return nullptr;
  auto out = it->second.copier(component);
  // The enabled state is carried over here, so the copiers below need not do it. The copier itself
  // can return null, when the component is not exactly the registered type.
  if (out) out->setEnabled(component.enabled());
  return out;
}

std::vector<std::string> ComponentRegistry::names() {
  std::vector<std::string> out;
  // The map iterates in key order, which is what makes the result sorted.
  for (auto& [name, entry] : table()) out.push_back(name);
  return out;
}

// Each copier writes into a default-constructed object, so a field it does not list keeps its
// default in the copy. A new field on one of these types needs a line here if copies should keep
// it.
void registerEngineComponents() {
  ComponentRegistry::add<Image>("Image", [](const Image& from, Image& to) {
    copyGraphic(from, to);
    to.sprite = from.sprite;
    to.type = from.type;
    to.fillMethod = from.fillMethod;
    to.fillOrigin = from.fillOrigin;
    to.fillAmount = from.fillAmount;
    to.fillClockwise = from.fillClockwise;
    to.preserveAspect = from.preserveAspect;
    to.fillCenter = from.fillCenter;
  });
  ComponentRegistry::add<Text>("Text", [](const Text& from, Text& to) {
    copyGraphic(from, to);
    to.text = from.text;
    to.fontSize = from.fontSize;
    to.font = from.font;
    to.alignment = from.alignment;
    to.wrap = from.wrap;
    to.bold = from.bold;
    to.lineSpacing = from.lineSpacing;
    to.bestFit = from.bestFit;
    to.minFontSize = from.minFontSize;
  });
  ComponentRegistry::add<Canvas>("Canvas", [](const Canvas& from, Canvas& to) {
    to.renderMode = from.renderMode;
    to.sortingLayerName = from.sortingLayerName;
    to.sortingOrder = from.sortingOrder;
    to.planeDistance = from.planeDistance;
    to.worldCamera = from.worldCamera;
    to.referenceResolution = from.referenceResolution;
  });
  ComponentRegistry::add<Camera>("Camera", [](const Camera& from, Camera& to) {
    to.orthographicSize = from.orthographicSize;
    to.depth = from.depth;
    to.backgroundColor = from.backgroundColor;
    to.clearFlags = from.clearFlags;
    to.cullingMask = from.cullingMask;
    to.nearClip = from.nearClip;
    to.farClip = from.farClip;
  });
  ComponentRegistry::add<Light>("Light", [](const Light& from, Light& to) {
    to.directional = from.directional;
    to.shadows = from.shadows;
  });
  ComponentRegistry::add<SpriteRenderer>("SpriteRenderer", [](const SpriteRenderer& from, SpriteRenderer& to) {
    to.sprite = from.sprite;
    to.color = from.color;
    to.sortingOrder = from.sortingOrder;
  });
}

}  // namespace qe
