/*
 * Answers a component's requests for typed fields from a stack of layers, searching the last added
 * first. The getters go through find, which marks the key as used and remembers the layer it hit;
 * they then check the kind and convert, and a wrong kind is reported to the sink and gives an
 * empty result. Layers are added before reading, resolving is switched on before object references
 * are read, and reportUnusedFields comes after all reads because it relies on the marks they
 * leave.
 */
#include "platform/scene/data_field_reader.h"

#include <cmath>
#include <limits>

#include "platform/res/resources.h"

namespace qe {

// The file name and the resources are held by reference, so both must outlive the reader.
DataFieldReader::DataFieldReader(Resources& resources, std::string type, const std::string& file, ErrorSink sink)
    : resources_(resources), type_(std::move(type)), defaultFile_(file), sink_(std::move(sink)) {}

DataFieldReader::Found DataFieldReader::find(std::string_view key) const {
  // The key is marked even when no layer has it, so asking for an optional field is enough to make
  // it known.
  if (used_.find(key) == used_.end()) used_.emplace(key);
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
    const FieldLayer& layer = *it;
    const FieldValue* v = nullptr;
    if (layer.single) {
      if (layer.single->field == key) v = &layer.single->value;
    } else if (layer.fields) {
      for (auto& [name, value] : *layer.fields)
        if (name == key) v = &value;  // the last of equal keys, as JSON readers do
    }
    if (v) {
      // Points into layers_, so adding a layer after a read could leave it dangling when the
      // vector grows.
      lastLayer_ = &layer;
      // A null ends the search instead of falling through: with 12 in the component and null in an
      // override, the field reads as absent, not as 12.
      return {v->kind == FieldValue::Kind::Null ? nullptr : v, &layer};
    }
  }
  return {};
}

// The error is blamed on the file of the field found last, so report a problem with a field before
// reading the next one.
void DataFieldReader::error(const std::string& message) const {
  const std::string& file = lastLayer_ && lastLayer_->file ? *lastLayer_->file : defaultFile_;
  sink_(file, type_ + ": " + message);
}

void DataFieldReader::fieldError(std::string_view key, const std::string& what) const {
  error(std::string(key) + ": " + what);
}

void DataFieldReader::reportUnusedFields() const {
  for (const FieldLayer& layer : layers_) {
    auto check = [&](const std::string& name) {
      if (used_.find(name) != used_.end()) return true;
      // Makes error() name the file that holds the unknown field. The false returned below then
      // ends the whole report, so one call gives at most one error.
      lastLayer_ = &layer;
      error("unknown field \"" + name + "\"");
      return false;
    };
    if (layer.single && !check(layer.single->field)) return;
    if (layer.fields)
      for (auto& [name, value] : *layer.fields)
        if (!check(name)) return;
  }
}

bool DataFieldReader::has(std::string_view key) const { return find(key).value != nullptr; }

std::optional<float> DataFieldReader::getFloat(std::string_view key) const {
  const FieldValue* v = find(key).value;
  if (!v) return std::nullopt;
  if (v->kind == FieldValue::Kind::Int || v->kind == FieldValue::Kind::Float) return static_cast<float>(v->number);
  fieldError(key, "expected a number");
  return std::nullopt;
}

std::optional<int> DataFieldReader::getInt(std::string_view key) const {
  const FieldValue* v = find(key).value;
  if (!v) return std::nullopt;
  // 3.0 is a whole number too; anything outside int is refused rather than wrapped.
  const bool whole =
      v->kind == FieldValue::Kind::Int ||
      (v->kind == FieldValue::Kind::Float && std::isfinite(v->number) && std::floor(v->number) == v->number);
  // The range is tested before the cast, which is undefined for a floating value that does not
  // fit. 3.0 gives 3, while 2.5 and 3000000000 are refused.
  if (whole && v->number >= std::numeric_limits<int>::min() && v->number <= std::numeric_limits<int>::max())
    return static_cast<int>(v->number);
  fieldError(key, "expected a whole number");
  return std::nullopt;
}

std::optional<bool> DataFieldReader::getBool(std::string_view key) const {
  const FieldValue* v = find(key).value;
  if (!v) return std::nullopt;
  if (v->kind == FieldValue::Kind::Bool) return v->boolean;
  fieldError(key, "expected true or false");
  return std::nullopt;
}

std::optional<std::string> DataFieldReader::getString(std::string_view key) const {
  const FieldValue* v = find(key).value;
  if (!v) return std::nullopt;
  if (v->kind == FieldValue::Kind::String) return v->text;
  fieldError(key, "expected a string");
  return std::nullopt;
}

std::optional<std::vector<float>> DataFieldReader::getFloats(std::string_view key) const {
  const FieldValue* v = find(key).value;
  if (!v) return std::nullopt;
  std::vector<float> out;
  if (v->kind == FieldValue::Kind::List) {
    for (auto& item : v->list) {
      if (item.kind != FieldValue::Kind::Int && item.kind != FieldValue::Kind::Float) {
        // Emptying the result makes the size test below fail: [1, "a"] ends with 0 of 2 and is an
        // error, while an empty list has 0 of 0 and is returned as it is.
        out.clear();
        break;
      }
      out.push_back(static_cast<float>(item.number));
    }
    if (out.size() == v->list.size()) return out;
  }
  fieldError(key, "expected a list of numbers");
  return std::nullopt;
}

std::optional<std::vector<std::string>> DataFieldReader::getStrings(std::string_view key) const {
  const FieldValue* v = find(key).value;
  if (!v) return std::nullopt;
  std::vector<std::string> out;
  if (v->kind == FieldValue::Kind::List) {
    for (auto& item : v->list) {
      // Stopping early leaves the result short, so ["a", 1, "b"] ends with 1 of 3 and is reported
      // below.
      if (item.kind != FieldValue::Kind::String) break;
      out.push_back(item.text);
    }
    if (out.size() == v->list.size()) return out;
  }
  fieldError(key, "expected a list of strings");
  return std::nullopt;
}

SpritePtr DataFieldReader::getSprite(std::string_view key) const {
  auto path = getString(key);
  // A wrong kind has already been reported by getString, so nothing is added here.
  if (!path) return nullptr;
  SpritePtr s = resources_.loadSprite(*path);
  if (!s) fieldError(key, resources_.lastError());
  return s;
}

AudioClipPtr DataFieldReader::getAudio(std::string_view key) const {
  auto path = getString(key);
  if (!path) return nullptr;
  AudioClipPtr c = resources_.loadAudio(*path);
  if (!c) fieldError(key, resources_.lastError());
  return c;
}

GameObject* DataFieldReader::resolvePath(std::string_view key, const FieldValue& v, const FieldLayer& layer) const {
  if (v.kind == FieldValue::Kind::Null) return nullptr;
  if (v.kind != FieldValue::Kind::String) {
    fieldError(key, "expected an object path");
    return nullptr;
  }
  // The path is looked up in the scope of the layer it was written in, so an override's path leads
  // from the override's place and not from the component's.
  GameObject* o = layer.scope ? layer.scope->find(v.text) : nullptr;
  if (!o) fieldError(key, "no object \"" + v.text + "\"");
  return o;
}

GameObject* DataFieldReader::getObject(std::string_view key) const {
  Found f = find(key);
  if (!f.value) return nullptr;
  // Tested after the lookup, so an absent or null field stays silent even when it is read too
  // early.
  if (!resolving_) {
    fieldError(key, "object references are read in resolveReferences()");
    return nullptr;
  }
  return resolvePath(key, *f.value, *f.layer);
}

std::vector<GameObject*> DataFieldReader::getObjects(std::string_view key) const {
  Found f = find(key);
  std::vector<GameObject*> out;
  if (!f.value) return out;
  if (!resolving_) {
    fieldError(key, "object references are read in resolveReferences()");
    return out;
  }
  if (f.value->kind != FieldValue::Kind::List) {
    fieldError(key, "expected a list of object paths");
    return out;
  }
  for (auto& item : f.value->list) {
    GameObject* o = resolvePath(key, item, *f.layer);
    // One path that leads nowhere empties the whole list, but a written null keeps its place:
    // ["A", null, "B"] gives three entries with a null in the middle.
    if (!o && item.kind != FieldValue::Kind::Null) return {};
    out.push_back(o);
  }
  return out;
}

}  // namespace qe
