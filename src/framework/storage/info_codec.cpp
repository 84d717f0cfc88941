/*
 * Converts info records and the custom type wrapper to MessagePack and back, with a Json value as
 * the step between. Writing builds a positional array and encodes it; reading decodes the bytes
 * first and then checks the type of each element it uses before storing it. The public readers
 * fill a local object and hand it over only once everything has passed, so a failed read leaves no
 * half-filled result. The app info adds a step on both sides: its install time travels as an
 * ordinary entry, written before encoding and parsed after decoding.
 */
#include "framework/storage/info_codec.h"

#include <limits>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace info_codec {
namespace {

constexpr const char* kUnionError = "Invalid Union data was detected. Type:global::CBaseInfo";

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// --- writing

template <class Map>
Json MapToJson(const Map& map) {
  // Starting from an object makes an empty map encode as an empty map; a default Json would encode
  // as nil.
  Json j = Json::object();
  for (const auto& [key, value] : map) j[key] = value;
  return j;
}

Json FloatMapToJson(const std::map<std::string, float, std::less<>>& map) {
  // Stored as the float's own value; the writer picks the 32-bit form because it is exact.
  Json j = Json::object();
  for (const auto& [key, value] : map) j[key] = static_cast<double>(value);
  return j;
}

// The positions are the format: ReadRecord finds each map by its index, so reordering the elements
// breaks stored files, while one added at the end is skipped by a reader that does not know it.
Json RecordToJson(const CBaseInfo& info) {
  Json version = Json::array({info.m_stVersionInfo.m_oVersion, MapToJson(info.m_stVersionInfo.m_oExtraInfoList)});
  return Json::array({version, MapToJson(info.m_oBoolList), MapToJson(info.m_oIntList),
                      FloatMapToJson(info.m_oFloatList), MapToJson(info.m_oStringList)});
}

std::vector<uint8_t> ToBytes(const Json& j) { return Json::to_msgpack(j); }

// --- reading: each reader fills out or says why it cannot

bool ReadBoolMap(const Json& j, std::map<std::string, bool, std::less<>>& out, std::string& why) {
  if (j.is_null()) return true;
  // The comma operator stores the reason and returns false in one statement, as the readers below
  // do too. A failure further down can leave earlier entries in out, so callers pass a map of a
  // local object.
  if (!j.is_object()) return why = "a boolean map is not a map", false;
  for (const auto& [key, value] : j.items()) {
    if (!value.is_boolean()) return why = "entry " + key + " is not a boolean", false;
    out[key] = value.get<bool>();
  }
  return true;
}

bool ReadIntMap(const Json& j, std::map<std::string, int, std::less<>>& out, std::string& why) {
  if (j.is_null()) return true;
  if (!j.is_object()) return why = "an integer map is not a map", false;
  for (const auto& [key, value] : j.items()) {
    // The library keeps unsigned and signed integers apart, so each is range-checked in its own
    // type. 3000000000 arrives as unsigned and is refused, because it is above 2147483647 and
    // would not survive the cast to int.
    bool fits = (value.is_number_unsigned() && value.get<uint64_t>() <= std::numeric_limits<int>::max()) ||
                (value.is_number_integer() && !value.is_number_unsigned() &&
                 value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                 value.get<int64_t>() <= std::numeric_limits<int>::max());
    if (!fits) return why = "entry " + key + " is not a 32-bit integer", false;
    out[key] = static_cast<int>(value.get<int64_t>());
  }
  return true;
}

bool ReadFloatMap(const Json& j, std::map<std::string, float, std::less<>>& out, std::string& why) {
  if (j.is_null()) return true;
  if (!j.is_object()) return why = "a float map is not a map", false;
  for (const auto& [key, value] : j.items()) {
    // is_number also accepts integers, so a value stored as the integer 3 reads as 3.0f.
    if (!value.is_number()) return why = "entry " + key + " is not a number", false;
    out[key] = value.get<float>();
  }
  return true;
}

bool ReadStringMap(const Json& j, std::map<std::string, std::string, std::less<>>& out, std::string& why) {
  if (j.is_null()) return true;
  if (!j.is_object()) return why = "a text map is not a map", false;
  for (const auto& [key, value] : j.items()) {
    if (value.is_null()) {
      out[key] = "";  // a nil text counts as an empty one
      continue;
    }
    if (!value.is_string()) return why = "entry " + key + " is not a text", false;
    out[key] = value.get<std::string>();
  }
  return true;
}

bool ReadRecord(const Json& j, CBaseInfo& out, std::string& why) {
  if (!j.is_array()) return why = "the record is not an array", false;
  CBaseInfo record;
  if (j.size() > 0) {
    const Json& version = j[0];
    if (version.is_null()) return why = "the version info is nil", false;
    if (!version.is_array()) return why = "the version info is not an array", false;
    if (version.size() > 0 && !version[0].is_null()) {
      if (!version[0].is_string()) return why = "the version is not a text", false;
      record.m_stVersionInfo.m_oVersion = version[0].get<std::string>();
    }
    if (version.size() > 1 && !ReadStringMap(version[1], record.m_stVersionInfo.m_oExtraInfoList, why)) return false;
  }
  if (j.size() > 1 && !ReadBoolMap(j[1], record.m_oBoolList, why)) return false;
  if (j.size() > 2 && !ReadIntMap(j[2], record.m_oIntList, why)) return false;
  if (j.size() > 3 && !ReadFloatMap(j[3], record.m_oFloatList, why)) return false;
  if (j.size() > 4 && !ReadStringMap(j[4], record.m_oStringList, why)) return false;
  // Moved field by field because out may be a CAppInfo or a CUserInfo: only the base part is
  // replaced, and whatever the derived type adds is left for the caller to bring up to date.
  out.m_stVersionInfo = std::move(record.m_stVersionInfo);
  out.m_oBoolList = std::move(record.m_oBoolList);
  out.m_oIntList = std::move(record.m_oIntList);
  out.m_oFloatList = std::move(record.m_oFloatList);
  out.m_oStringList = std::move(record.m_oStringList);
  return true;
}

bool FromBytes(const std::vector<uint8_t>& bytes, Json& out, std::string& why) {
  // strict refuses bytes left over after the first value. With exceptions off, malformed input
  // comes back as a discarded value, which has to be caught here before a reader looks at it.
  out = Json::from_msgpack(bytes, /*strict=*/true, /*allow_exceptions=*/false);
  if (out.is_discarded()) return why = "malformed MessagePack", false;
  return true;
}

}  // namespace

std::vector<uint8_t> Serialize(const CBaseInfo& info) { return ToBytes(RecordToJson(info)); }

bool Deserialize(const std::vector<uint8_t>& bytes, CBaseInfo& out, std::string* error) {
  Json j;
  std::string why;
  if (!FromBytes(bytes, j, why) || !ReadRecord(j, out, why)) {
    SetError(error, why);
    return false;
  }
  return true;
}

// Changes the caller's record, since the install time entry is put into info itself;
// SerializeUnion works on a copy instead.
std::vector<uint8_t> SerializeAppInfo(CAppInfo& info) {
  info.WriteInstallTimeEntry();
  return Serialize(info);
}

bool DeserializeAppInfo(const std::vector<uint8_t>& bytes, CAppInfo& out, std::string* error) {
  // Read into a fresh CAppInfo, so that a record whose maps decode but whose install time does not
  // parse never reaches out.
  CAppInfo read;
  if (!Deserialize(bytes, read, error)) return false;
  if (!read.ReadInstallTimeEntry()) {
    SetError(error, "the install time is missing or not in the form yyyyMMdd HH:mm:ss");
    return false;
  }
  out = std::move(read);
  return true;
}

std::vector<uint8_t> SerializeUnion(const CBaseInfo* info) {
  if (!info) return ToBytes(Json(nullptr));
  int key = dynamic_cast<const CUserInfo*>(info) ? 1 : 0;
  Json record;
  if (auto* app = dynamic_cast<const CAppInfo*>(info)) {
    CAppInfo copy = *app;  // the entry is written on a copy: serialising does not change the caller's record
    copy.WriteInstallTimeEntry();
    record = RecordToJson(copy);
  } else {
    record = RecordToJson(*info);
  }
  return ToBytes(Json::array({key, record}));
}

UnionResult DeserializeUnion(const std::vector<uint8_t>& bytes) {
  // ok starts as false, so an early return after an error needs only the reason filled in. Nil
  // input and the end of the function are the two places that set it to true.
  UnionResult result;
  Json j;
  if (!FromBytes(bytes, j, result.error)) return result;
  if (j.is_null()) {
    result.ok = true;
    return result;
  }
  if (!j.is_array() || j.size() != 2) {
    result.error = kUnionError;
    return result;
  }
  if (!j[0].is_number_integer()) {
    result.error = kUnionError;
    return result;
  }
  int64_t key = j[0].get<int64_t>();
  if (key == 0) {
    auto app = std::make_unique<CAppInfo>();
    if (!ReadRecord(j[1], *app, result.error)) return result;
    if (!app->ReadInstallTimeEntry()) {
      result.error = "the install time is missing or not in the form yyyyMMdd HH:mm:ss";
      return result;
    }
    result.info = std::move(app);
  } else if (key == 1) {
    auto user = std::make_unique<CUserInfo>();
    if (!ReadRecord(j[1], *user, result.error)) return result;
    result.info = std::move(user);
  }
  result.ok = true;  // an unknown key reads as no record
  return result;
}

std::vector<uint8_t> SerializeWrapper(const STCustomTypeWrapper& w) {
  Json list = Json::array();
  for (const auto& s : w.m_oStringList) list.push_back(s);
  return ToBytes(Json::array({list, MapToJson(w.m_oBoolMapList), MapToJson(w.m_oIntMapList),
                              FloatMapToJson(w.m_oFloatMapList), MapToJson(w.m_oStringMapList)}));
}

bool DeserializeWrapper(const std::vector<uint8_t>& bytes, STCustomTypeWrapper& out, std::string* error) {
  Json j;
  std::string why;
  if (!FromBytes(bytes, j, why)) return SetError(error, why), false;
  if (!j.is_array()) return SetError(error, "the record is not an array"), false;
  STCustomTypeWrapper w;
  if (j.size() > 0 && !j[0].is_null()) {
    if (!j[0].is_array()) return SetError(error, "the text list is not an array"), false;
    for (const auto& s : j[0]) {
      // Unlike the string maps, which turn a nil text into an empty one, the text list takes no
      // nil entry: one of them fails the whole read.
      if (!s.is_string()) return SetError(error, "the text list holds a non-text"), false;
      w.m_oStringList.push_back(s.get<std::string>());
    }
  }
  // A map beyond the end of the array counts as read, and the first failure stops the chain, so
  // why names the map that failed. With three elements, only the boolean and integer maps are
  // read.
  bool ok = (j.size() <= 1 || ReadBoolMap(j[1], w.m_oBoolMapList, why)) &&
            (j.size() <= 2 || ReadIntMap(j[2], w.m_oIntMapList, why)) &&
            (j.size() <= 3 || ReadFloatMap(j[3], w.m_oFloatMapList, why)) &&
            (j.size() <= 4 || ReadStringMap(j[4], w.m_oStringMapList, why));
  if (!ok) return SetError(error, why), false;
  out = std::move(w);
  return true;
}

}  // namespace info_codec
