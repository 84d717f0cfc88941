/*
 * Turns the text of a scene or template file into plain structs and checks its shape on the way,
 * without touching live objects. The top-level key decides between the two file kinds, then
 * parseObject walks the tree depth first, offering each key to parseProp before it tries the
 * structural ones. The first fault writes one message into the caller's error string, and the
 * failure travels up unchanged until an empty result comes out. A result pointer is set only once
 * its whole tree has parsed, so callers never receive half a file.
 */
#include "platform/scene/scene_data.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace qe {
namespace {

using Json = nlohmann::ordered_json;

// Deeper trees than this are surely broken data; the limit keeps recursion bounded.
constexpr int kMaxDepth = 100;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Holds references to the file name and the error string, so both must outlive the parser. A
// method that got false from `failed` must return at once: a further call to `fail` would
// overwrite the first message.
class Parser {
 public:
  Parser(const std::string& file, std::string& error) : file_(file), error_(error) {}

  bool parseText(std::string_view text, Json& out) {
    // On text shorter than the mark, substr yields a shorter view that simply compares unequal, so
    // empty text passes through here and is reported as malformed below.
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
    // nlohmann reports the place of a syntax error only through its exception; it stays here.
    try {
      out = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
      error_ = file_ + ": malformed JSON: " + e.what();
      return false;
    }
    return true;
  }

  ParsedDataFile parseTop(const Json& j) {
    ParsedDataFile out;
    if (!j.is_object()) return fail("", "expected an object with \"objects\" (a scene) or \"object\" (a template)");
    for (auto& [key, value] : j.items()) {
      if (key != "objects" && key != "object") return fail("", "unknown key \"" + key + "\"");
    }
    const bool isScene = j.contains("objects"), isTemplate = j.contains("object");
    // Equal flags mean both keys or neither, so this one test refuses `{}` as well as a file that
    // has both.
    if (isScene == isTemplate) return fail("", "expected either \"objects\" (a scene) or \"object\" (a template)");
    if (isScene) {
      const Json& list = *j.find("objects");
      if (!list.is_array()) return fail("", "\"objects\": expected a list of objects");
      auto scene = std::make_shared<SceneData>();
      scene->file = file_;
      // Sized once up front: parseObject fills the elements in place, and its references into the
      // vector stay valid because it does not grow afterwards.
      scene->objects.resize(list.size());
      for (size_t i = 0; i < list.size(); ++i)
        if (!parseObject(list[i], "", 0, scene->objects[i])) return {};
      out.scene = std::move(scene);
    } else {
      auto templ = std::make_shared<TemplateData>();
      templ->file = file_;
      if (!parseObject(*j.find("object"), "", 0, templ->root)) return {};
      out.templ = std::move(templ);
    }
    return out;
  }

 private:
  // Returns an empty result so parseTop can pass it straight on. With `at` empty the path part is
  // dropped: "Demo.json: message" instead of "Demo.json: Canvas/Ok: message".
  ParsedDataFile fail(const std::string& at, const std::string& message) {
    error_ = file_ + ": " + (at.empty() ? "" : at + ": ") + message;
    return {};
  }
  bool failed(const std::string& at, const std::string& message) {
    fail(at, message);
    return false;
  }

  // An empty parent adds no slash: "" and "Canvas" give "Canvas", then "Canvas" and "Ok" give
  // "Canvas/Ok".
  static std::string join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
  }

  // Accepts whole numbers too. It reports nothing itself, since only the caller knows which key to
  // name in the message.
  bool number(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
  }

  // Both size limits are inclusive. On failure `out` may hold the items read so far, so callers
  // must not use it then.
  bool vec(const Json& j, size_t minSize, size_t maxSize, std::vector<float>& out) {
    if (!j.is_array() || j.size() < minSize || j.size() > maxSize) return false;
    out.clear();
    for (auto& v : j) {
      float f = 0;
      if (!number(v, f)) return false;
      out.push_back(f);
    }
    return true;
  }

  bool parseVec2(const Json& j, const std::string& at, const std::string& key, std::optional<Vec2>& out) {
    std::vector<float> v;
    if (!vec(j, 2, 2, v)) return failed(at, "\"" + key + "\": expected [x, y]");
    out = Vec2{v[0], v[1]};
    return true;
  }

  // Keys missing from the file stay unset in `r`, so an empty object is valid and still leaves the
  // object with a rect.
  bool parseRect(const Json& j, const std::string& at, RectProps& r) {
    if (!j.is_object()) return failed(at, "\"rect\": expected an object");
    for (auto& [key, value] : j.items()) {
      float z = 0;
      if (key == "anchorMin") {
        if (!parseVec2(value, at, "rect.anchorMin", r.anchorMin)) return false;
      } else if (key == "anchorMax") {
        if (!parseVec2(value, at, "rect.anchorMax", r.anchorMax)) return false;
      } else if (key == "pivot") {
        if (!parseVec2(value, at, "rect.pivot", r.pivot)) return false;
      } else if (key == "size") {
        if (!parseVec2(value, at, "rect.size", r.size)) return false;
      } else if (key == "pos") {
        if (!parseVec2(value, at, "rect.pos", r.pos)) return false;
      } else if (key == "z") {
        if (!number(value, z)) return failed(at, "\"rect.z\": expected a number");
        r.z = z;
      } else {
        return failed(at, "\"rect\": unknown key \"" + key + "\"");
      }
    }
    return true;
  }

  // One of the object's own properties; false with `known` unset for keys that are not one.
  bool parseProp(const std::string& key, const Json& value, const std::string& at, ObjectProps& p, bool& known) {
    // Stays true for every key handled below, so false with `known` set means the message is
    // already written. Only the last branch clears it, telling the caller to try the key as
    // something else.
    known = true;
    std::vector<float> v;
    if (key == "name") {
      // The type test has to come first: get<std::string>() throws on other types, and the only
      // try block is the one around Json::parse.
      if (!value.is_string() || value.get<std::string>().empty())
        return failed(at, "\"name\": expected a non-empty string");
      std::string name = value.get<std::string>();
      if (name.find('/') != std::string::npos) return failed(at, "\"name\": \"/\" separates path steps");
      p.name = std::move(name);
    } else if (key == "active") {
      if (!value.is_boolean()) return failed(at, "\"active\": expected true or false");
      p.active = value.get<bool>();
    } else if (key == "layer") {
      // 5.0 is refused because it is stored as a floating-point number. An unsigned value beyond
      // int64_t turns negative in the conversion (18446744073709551615 reads as -1), so the lower
      // bound catches it.
      if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 31)
        return failed(at, "\"layer\": expected a whole number from 0 to 31");
      p.layer = value.get<int>();
    } else if (key == "position") {
      if (!vec(value, 2, 3, v)) return failed(at, "\"position\": expected [x, y] or [x, y, z]");
      // A missing z means 0 here but 1 for "scale" below, so that a scale of [2, 3] becomes (2, 3,
      // 1) and does not flatten the object's depth.
      p.position = Vec3{v[0], v[1], v.size() == 3 ? v[2] : 0};
    } else if (key == "rotation") {
      float r = 0;
      if (!number(value, r)) return failed(at, "\"rotation\": expected degrees");
      p.rotation = r;
    } else if (key == "scale") {
      if (!vec(value, 2, 3, v)) return failed(at, "\"scale\": expected [x, y] or [x, y, z]");
      p.scale = Vec3{v[0], v[1], v.size() == 3 ? v[2] : 1};
    } else if (key == "rect") {
      RectProps r;
      if (!parseRect(value, at, r)) return false;
      p.rect = r;
    } else {
      known = false;
      return false;
    }
    return true;
  }

  // Fills only the members that belong to the kind found. Lists and objects give false without a
  // message, which parseValue supplies. Integers must be tested before is_number(), which is true
  // for them as well.
  bool parseScalar(const Json& j, FieldValue& out) {
    if (j.is_null()) {
      out.kind = FieldValue::Kind::Null;
    } else if (j.is_boolean()) {
      out.kind = FieldValue::Kind::Bool;
      out.boolean = j.get<bool>();
    } else if (j.is_number_integer()) {
      out.kind = FieldValue::Kind::Int;
      // nlohmann stores non-negative literals as unsigned, so an ordinary 5 gets here too and
      // needs the range check. 9223372036854775807 stays an Int; one more becomes a Float and
      // leaves `integer` at 0.
      if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) {
        out.kind = FieldValue::Kind::Float;  // too big for a whole number: keep it as a number
        out.number = static_cast<double>(j.get<uint64_t>());
      } else {
        out.integer = j.get<int64_t>();
        // Above 2^53 this double may be rounded, while `integer` stays exact.
        out.number = static_cast<double>(out.integer);
      }
    } else if (j.is_number()) {
      out.kind = FieldValue::Kind::Float;
      out.number = j.get<double>();
    } else if (j.is_string()) {
      out.kind = FieldValue::Kind::String;
      out.text = j.get<std::string>();
    } else {
      return false;
    }
    return true;
  }

  // List items go through parseScalar, which refuses lists and objects, so a list is never more
  // than one level deep. An empty list is accepted.
  bool parseValue(const Json& j, const std::string& at, const std::string& what, FieldValue& out) {
    if (j.is_array()) {
      out.kind = FieldValue::Kind::List;
      out.list.resize(j.size());
      for (size_t i = 0; i < j.size(); ++i)
        if (!parseScalar(j[i], out.list[i]))
          return failed(at, what + ": list items must be numbers, strings, true/false or null");
      return true;
    }
    if (!parseScalar(j, out)) return failed(at, what + ": expected a number, string, true/false, null or a list");
    return true;
  }

  bool parseComponent(const Json& j, const std::string& at, ComponentData& c) {
    // Exactly one key is required, which also makes begin() below valid to dereference.
    if (!j.is_object() || j.size() != 1) return failed(at, "components: each entry is {\"Type\": {fields}}");
    auto it = j.begin();
    c.type = it.key();
    if (!it.value().is_object()) return failed(at, c.type + ": expected an object of fields");
    for (auto& [key, value] : it.value().items()) {
      // A null value is kept as an entry of kind Null, not dropped from the fields.
      FieldValue v;
      if (!parseValue(value, at, c.type + "." + key, v)) return false;
      c.fields.emplace_back(key, std::move(v));
    }
    return true;
  }

  bool parseOverride(const std::string& path, const Json& j, const std::string& at, OverrideData& o) {
    const std::string where = "overrides \"" + path + "\"";
    // The empty path is the instance root and must be let through first, as front() and back() are
    // undefined on an empty string. "/A", "A/" and "A//B" are refused. Whether the path leads to
    // an object can't be told here, because the template isn't loaded yet.
    if (!path.empty() && (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos))
      return failed(at, where + ": a path is names joined by \"/\"");
    if (!j.is_object()) return failed(at, where + ": expected an object");
    o.path = path;
    for (auto& [key, value] : j.items()) {
      // Paths and references address objects by the names in the data: renaming them here
      // would leave two names for one object.
      if (key == "name") return failed(at, where + ": objects keep their names (an instance takes its own \"name\")");
      bool known = false;
      if (parseProp(key, value, at, o.props, known)) continue;
      if (known) return false;
      // Splits at the first dot: "Text.text" gives type "Text" and field "text", while "A.b.c"
      // gives "A" and "b.c". A dot at either end would leave one half empty and is refused.
      const size_t dot = key.find('.');
      if (dot == std::string::npos || dot == 0 || dot + 1 == key.size())
        return failed(at, where + ": unknown key \"" + key + "\" (component fields are written \"Type.field\")");
      FieldOverride f;
      f.type = key.substr(0, dot);
      f.field = key.substr(dot + 1);
      if (!parseValue(value, at, where + ": " + key, f.value)) return false;
      o.fields.push_back(std::move(f));
    }
    return true;
  }

  bool parseObject(const Json& j, const std::string& parentPath, int depth, ObjectData& o) {
    // Top-level objects have depth 0, so an object at depth 100 still parses and its child at 101
    // fails.
    if (depth > kMaxDepth) return failed(parentPath, "objects nested deeper than " + std::to_string(kMaxDepth));
    if (!j.is_object()) return failed(parentPath, "expected an object");
    // The name first, so every later message can say which object it is about.
    if (auto it = j.find("name"); it != j.end()) {
      bool known = false;
      if (!parseProp("name", *it, join(parentPath, "?"), o.props, known)) return false;
    }
    // Read ahead of the loop because isInstance() decides which structural keys are allowed, and
    // "template" may stand after them in the file.
    if (auto it = j.find("template"); it != j.end()) {
      if (!it->is_string() || it->get<std::string>().empty())
        return failed(join(parentPath, o.props.name.value_or("?")), "\"template\": expected a resource path");
      o.templatePath = it->get<std::string>();
    }
    if (!o.props.name && !o.isInstance()) return failed(join(parentPath, "?"), "an object needs a \"name\"");
    // An unnamed instance shows its template instead, as in "Canvas/<Templates/Button>". Children
    // receive this path as their parent path.
    const std::string at = join(parentPath, o.props.name.value_or("<" + o.templatePath + ">"));

    for (auto& [key, value] : j.items()) {
      if (key == "name" || key == "template") continue;
      bool known = false;
      if (parseProp(key, value, at, o.props, known)) continue;
      if (known) return false;
      if (key == "components" && !o.isInstance()) {
        if (!value.is_array()) return failed(at, "\"components\": expected a list");
        o.components.resize(value.size());
        for (size_t i = 0; i < value.size(); ++i)
          if (!parseComponent(value[i], at, o.components[i])) return false;
      } else if (key == "children" && !o.isInstance()) {
        if (!value.is_array()) return failed(at, "\"children\": expected a list of objects");
        // Sized before the recursion, so the reference each nested call holds to its child stays
        // valid.
        o.children.resize(value.size());
        for (size_t i = 0; i < value.size(); ++i)
          if (!parseObject(value[i], at, depth + 1, o.children[i])) return false;
      } else if (key == "overrides" && o.isInstance()) {
        if (!value.is_object()) return failed(at, "\"overrides\": expected an object of paths");
        for (auto& [path, props] : value.items()) {
          OverrideData od;
          if (!parseOverride(path, props, at, od)) return false;
          o.overrides.push_back(std::move(od));
        }
      } else if ((key == "components" || key == "children") && o.isInstance()) {
        return failed(at, "\"" + key + "\": a template instance changes its objects through \"overrides\"");
      } else {
        // "overrides" on a plain object ends up here too, since only instances accept it.
        return failed(at, "unknown key \"" + key + "\"");
      }
    }
    return true;
  }

  const std::string& file_;
  std::string& error_;
};

}  // namespace

// The result holds copies of everything it needs, so `text` may go away after the call. On success
// `error` is left as it was.
ParsedDataFile parseDataFile(std::string_view text, const std::string& file, std::string& error) {
  Parser p(file, error);
  Json j;
  if (!p.parseText(text, j)) return {};
  return p.parseTop(j);
}

// For a template file `f.scene` is null, so the caller gets null plus this message. After a parse
// failure both pointers are null and the parser's own message stands.
std::shared_ptr<const SceneData> parseSceneData(std::string_view text, const std::string& file, std::string& error) {
  ParsedDataFile f = parseDataFile(text, file, error);
  if (f.templ) error = file + ": a template file (\"object\") where a scene (\"objects\") was expected";
  return f.scene;
}

std::shared_ptr<const TemplateData> parseTemplateData(std::string_view text, const std::string& file,
                                                      std::string& error) {
  ParsedDataFile f = parseDataFile(text, file, error);
  if (f.scene) error = file + ": a scene file (\"objects\") where a template (\"object\") was expected";
  return f.templ;
}

}  // namespace qe
