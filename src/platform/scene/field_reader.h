#pragma once
// How a component reads its fields from scene or template data, without seeing the file format.
// Getters return nothing when the field is absent; a field of the wrong type, a missing
// resource or a reference that leads nowhere is reported through error(), which makes the
// whole load fail with a message naming the file and the object path.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/res/sprite.h"

namespace qe {

class FieldReader {
 public:
  virtual ~FieldReader() = default;
  virtual bool has(std::string_view key) const = 0;
  virtual std::optional<float> getFloat(std::string_view key) const = 0;
  virtual std::optional<int> getInt(std::string_view key) const = 0;
  virtual std::optional<bool> getBool(std::string_view key) const = 0;
  virtual std::optional<std::string> getString(std::string_view key) const = 0;
  virtual std::optional<std::vector<float>> getFloats(std::string_view key) const = 0;
  virtual std::optional<std::vector<std::string>> getStrings(std::string_view key) const = 0;
  // A resource named by a string field; null (and an error) when it does not load.
  virtual SpritePtr getSprite(std::string_view key) const = 0;
  virtual AudioClipPtr getAudio(std::string_view key) const = 0;
  // A reference to another object, written as its path from the file's top level ("Canvas/Ok").
  // Only valid in resolveReferences(); null (and an error) when it leads nowhere.
  virtual GameObject* getObject(std::string_view key) const = 0;
  virtual std::vector<GameObject*> getObjects(std::string_view key) const = 0;
  virtual void error(const std::string& message) const = 0;

  // A reference to an object's component of type T (`what` names the type in the message): null
  // when the field is absent, null and an error when the object has no such component.
  template <class T>
  T* getComponentRef(std::string_view key, std::string_view what) const {
    GameObject* o = has(key) ? getObject(key) : nullptr;
    T* c = o ? o->getComponent<T>() : nullptr;
    if (o && !c) error(std::string(key) + ": \"" + o->path() + "\" has no " + std::string(what));
    return c;
  }

  // Convenience: assign when present.
  void read(std::string_view key, float& v) const {
    if (auto x = getFloat(key)) v = *x;
  }
  void read(std::string_view key, int& v) const {
    if (auto x = getInt(key)) v = *x;
  }
  void read(std::string_view key, bool& v) const {
    if (auto x = getBool(key)) v = *x;
  }
  void read(std::string_view key, std::string& v) const {
    if (auto x = getString(key)) v = std::move(*x);
  }
  void read(std::string_view key, Vec2& v) const {
    if (auto x = getFloats(key)) {
      if (x->size() == 2)
        v = {(*x)[0], (*x)[1]};
      else
        error(std::string(key) + ": expected [x, y]");
    }
  }
  void read(std::string_view key, Vec3& v) const {
    if (auto x = getFloats(key)) {
      if (x->size() == 3)
        v = {(*x)[0], (*x)[1], (*x)[2]};
      else if (x->size() == 2)
        v = {(*x)[0], (*x)[1], 0};
      else
        error(std::string(key) + ": expected [x, y, z]");
    }
  }
  void read(std::string_view key, Color& v) const {
    if (auto x = getFloats(key)) {
      if (x->size() == 4)
        v = {(*x)[0], (*x)[1], (*x)[2], (*x)[3]};
      else if (x->size() == 3)
        v = {(*x)[0], (*x)[1], (*x)[2], 1};
      else
        error(std::string(key) + ": expected [r, g, b, a]");
    }
  }
};

}  // namespace qe
