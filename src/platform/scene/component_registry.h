#pragma once
// Component types by the name scene files use for them ("Image", "Button", ...).
//
//   qe::ComponentRegistry::add<Image>("Image");                    // made from data
//   qe::ComponentRegistry::add<Image>("Image", copyImageFields);   // ... and copyable in code
//
// A copy function `void(const T& from, T& to)` lets instantiate() copy the component of an
// object made in code; without one such components are left out of copies. The engine's own
// types are added by registerEngineComponents(); every other module and the game add theirs
// the same way before loading scenes. Adding a name again replaces the earlier entry.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"

namespace qe {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Copier = std::function<std::unique_ptr<Component>(const Component&)>;

  template <class T>
  static void add(std::string name) {
    addType(
        std::move(name), [] { return std::make_unique<T>(); }, nullptr);
  }

  template <class T, class CopyFields>
  static void add(std::string name, CopyFields copyFields) {
    addType(
        std::move(name), [] { return std::make_unique<T>(); },
        [copyFields](const Component& from) -> std::unique_ptr<Component> {
          // Only the exact type: copying a subclass as its base would lose what it adds.
          if (typeid(from) != typeid(T)) return nullptr;
          auto to = std::make_unique<T>();
          copyFields(static_cast<const T&>(from), *to);
          return to;
        });
  }

  static void addType(std::string name, Factory factory, Copier copier);
  static bool has(std::string_view name);
  // A new component of that type; null for names never added.
  static std::unique_ptr<Component> create(std::string_view name);
  // A copy of a component whose type (by typeName()) was added with a copy function; else null.
  static std::unique_ptr<Component> copy(const Component& component);
  static std::vector<std::string> names();  // sorted
};

// Adds Image, Text, Canvas, Camera, Light and SpriteRenderer (with copy functions).
void registerEngineComponents();

}  // namespace qe
