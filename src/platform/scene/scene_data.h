#pragma once
// Scene and template files as parsed, before any object exists (the format is described in
// scene_file.h). Parsing checks the shape of the whole file, so building objects only has to
// deal with what needs the world: component types, resources, templates and references.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace qe {

// A component field's value: the scalars and flat lists that FieldReader hands out.
struct FieldValue {
  enum class Kind { Null, Bool, Int, Float, String, List };
  Kind kind = Kind::Null;
  bool boolean = false;
  int64_t integer = 0;
  double number = 0;  // also set for Int
  std::string text;
  std::vector<FieldValue> list;  // items are never lists
};
using Fields = std::vector<std::pair<std::string, FieldValue>>;

struct RectProps {
  std::optional<Vec2> anchorMin, anchorMax, pivot, size, pos;
  std::optional<float> z;
};

// The properties of an object itself; unset ones keep what the object already has.
struct ObjectProps {
  std::optional<std::string> name;
  std::optional<bool> active;
  std::optional<int> layer;
  std::optional<Vec3> position;
  std::optional<float> rotation;
  std::optional<Vec3> scale;
  std::optional<RectProps> rect;
};

struct ComponentData {
  std::string type;
  Fields fields;
};

struct FieldOverride {
  std::string type;   // component type
  std::string field;  // field name
  FieldValue value;
};

// What an instance changes on one of its objects, addressed by path from the instance root.
struct OverrideData {
  std::string path;  // "" for the instance root
  ObjectProps props;
  std::vector<FieldOverride> fields;
};

struct ObjectData {
  ObjectProps props;
  std::string templatePath;  // set: an instance of that template
  std::vector<ComponentData> components;
  std::vector<ObjectData> children;
  std::vector<OverrideData> overrides;  // instances only
  bool isInstance() const { return !templatePath.empty(); }
};

struct SceneData {
  std::string file;  // where it was read from, for messages
  std::vector<ObjectData> objects;
};

struct TemplateData {
  std::string file;
  ObjectData root;
};

// Parses a scene or template file; `file` names it in messages. Exactly one of the two results
// is set on success; on failure both are null and `error` says where and what.
struct ParsedDataFile {
  std::shared_ptr<const SceneData> scene;
  std::shared_ptr<const TemplateData> templ;
};
ParsedDataFile parseDataFile(std::string_view text, const std::string& file, std::string& error);
std::shared_ptr<const SceneData> parseSceneData(std::string_view text, const std::string& file, std::string& error);
std::shared_ptr<const TemplateData> parseTemplateData(std::string_view text, const std::string& file,
                                                      std::string& error);

}  // namespace qe
