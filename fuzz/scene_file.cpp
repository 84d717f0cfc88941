// Scene and template files, parsed into their data before any object is built.
#include "fuzz_check.h"
#include "platform/scene/scene_data.h"

namespace {

// The parser refuses trees deeper than this (nesting levels below the top).
constexpr int kMaxDepth = 100;

// What the file format promises of every object handed out: a name that can be a path step
// (instances may take their template's), overrides only on instances, flat field lists.
void CheckObject(const qe::ObjectData& object, int depth) {
  FUZZ_CHECK(depth <= kMaxDepth);
  if (!object.isInstance()) FUZZ_CHECK(object.props.name.has_value());
  if (object.props.name) FUZZ_CHECK(!object.props.name->empty() && object.props.name->find('/') == std::string::npos);
  if (object.isInstance()) FUZZ_CHECK(object.components.empty() && object.children.empty());
  if (!object.isInstance()) FUZZ_CHECK(object.overrides.empty());
  if (object.props.layer) FUZZ_CHECK(*object.props.layer >= 0 && *object.props.layer <= 31);
  for (const qe::ComponentData& component : object.components) {
    FUZZ_CHECK(!component.type.empty());
    for (const auto& [name, value] : component.fields) {
      if (value.kind != qe::FieldValue::Kind::List) FUZZ_CHECK(value.list.empty());
      for (const qe::FieldValue& item : value.list) FUZZ_CHECK(item.kind != qe::FieldValue::Kind::List);
    }
  }
  for (const qe::ObjectData& child : object.children) CheckObject(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  std::string error;
  const qe::ParsedDataFile parsed = qe::parseDataFile(text, "fuzz.json", error);
  if (!parsed.scene && !parsed.templ) {
    // Refused: nothing handed out, and a reason given.
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  // Accepted as exactly one kind: that kind's parser takes it, the other refuses it.
  FUZZ_CHECK((parsed.scene != nullptr) != (parsed.templ != nullptr));
  std::string sceneError;
  std::string templateError;
  const auto scene = qe::parseSceneData(text, "fuzz.json", sceneError);
  const auto templ = qe::parseTemplateData(text, "fuzz.json", templateError);
  if (parsed.scene) {
    FUZZ_CHECK(scene != nullptr && templ == nullptr && !templateError.empty());
    for (const qe::ObjectData& object : parsed.scene->objects) CheckObject(object, 0);
  } else {
    FUZZ_CHECK(templ != nullptr && scene == nullptr && !sceneError.empty());
    CheckObject(parsed.templ->root, 0);
  }
  return 0;
}
