#include "board/stage_codec.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "board/printable_text.h"

namespace {

using Json = nlohmann::ordered_json;

// Positions in the stored array (not the order the record declares its fields in):
// 0 layerInfo, 1 chapter, 2 stageLevel, 3 totalPlay, 4 totalWin, 5 limitTileMaxTypes.
constexpr size_t kLayerInfo = 0;
constexpr size_t kChapter = 1;
constexpr size_t kElementCount = 6;

// The game never writes a NUL; one in a file is damage, and what follows it is no stage text.
std::string NulError(size_t offset) {
  return "the text holds a NUL character (at character " + std::to_string(offset) + ")";
}

const char* ElementName(size_t index) {
  static const char* const names[kElementCount] = {"layerInfo", "chapter",  "stageLevel",
                                                   "totalPlay", "totalWin", "limitTileMaxTypes"};
  return names[index];
}

Json ToJson(const std::optional<StageSaveData>& record) {
  if (!record) return nullptr;
  Json layers = nullptr;
  if (record->layerInfo) {
    layers = Json::object();
    for (const StageSaveData::Layer& layer : *record->layerInfo) {
      Json& stored = layers[layer.key];
      if (!layer.cells) continue;  // null, or a repeated key's null that adds nothing
      // A key read twice from a file is written once, with the cells of both: what the build
      // makes of such a stage, so writing it again keeps the stage as it plays.
      std::vector<int> cells = stored.is_array() ? stored.get<std::vector<int>>() : std::vector<int>{};
      const bool repeated = stored.is_array();
      cells.insert(cells.end(), layer.cells->begin(), layer.cells->end());
      if (repeated) {
        std::sort(cells.begin(), cells.end());
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
      }
      stored = std::move(cells);
    }
  }
  Json array = Json::array();
  array.push_back(std::move(layers));
  array.push_back(record->chapter);
  array.push_back(record->stageLevel);
  array.push_back(record->totalPlay);
  array.push_back(record->totalWin);
  array.push_back(record->limitTileMaxTypes);
  return array;
}

// Every integer is read as a 32-bit int whatever its stored width; a value that does not fit, a
// fraction or anything that is not a number is a wrong shape.
bool ReadInt(const Json& value, int& out) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
  }
  return false;
}

// Builds the parsed value as the DOM parser does, except that an object keeps a key that occurs
// twice as two entries, in file order: the DOM parser keeps only the last, so a stage whose layer
// map repeats a key would silently lose the first list. The stage reader walks objects with
// items(), which sees both; nothing else reads these values.
class KeepRepeatedKeys : public nlohmann::json_sax<Json> {
 public:
  Json root;

  bool null() override { return Add(nullptr); }
  bool boolean(bool v) override { return Add(v); }
  bool number_integer(number_integer_t v) override { return Add(v); }
  bool number_unsigned(number_unsigned_t v) override { return Add(v); }
  bool number_float(number_float_t v, const string_t&) override { return Add(v); }
  bool string(string_t& v) override { return Add(v); }
  bool binary(binary_t& v) override { return Add(Json::binary(v)); }
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool key(string_t& k) override {
    key_ = k;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // Places the value in the open container (or as the root) and returns where it now lives.
  Json* Place(Json&& value) {
    if (open_.empty()) {
      root = std::move(value);
      return &root;
    }
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    // Appended to the ordered map's entries directly, which keeps a repeated key.
    auto& entries = static_cast<Json::object_t::Container&>(parent.get_ref<Json::object_t&>());
    entries.emplace_back(key_, std::move(value));
    return &entries.back().second;
  }
  bool Add(Json&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json&& container) {
    open_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  std::vector<Json*> open_;  // the containers being filled, innermost last
  std::string key_;
};

StageCodec::Decoded Fail(std::string message) {
  StageCodec::Decoded d;
  d.error = std::move(message);
  return d;
}

StageCodec::Decoded ReadRecord(const Json& root) {
  StageCodec::Decoded result;
  if (root.is_null()) {
    result.isNil = true;
    return result;
  }
  if (!root.is_array()) return Fail(std::string("a stage is an array of six elements, found ") + root.type_name());

  StageSaveData record;
  record.layerInfo.reset();  // a missing element 0 leaves the map null
  if (root.size() > kLayerInfo) {
    const Json& layers = root[kLayerInfo];
    if (layers.is_object()) {
      StageSaveData::LayerMap map;
      map.reserve(layers.size());
      for (const auto& [key, cells] : layers.items()) {
        StageSaveData::Layer layer{key, std::nullopt};
        if (cells.is_array()) {
          std::vector<int> list;
          list.reserve(cells.size());
          for (const Json& cell : cells) {
            int v = 0;
            if (!ReadInt(cell, v))
              return Fail("layer \"" + PrintableText(key) + "\" holds a cell that is not a 32-bit integer");
            list.push_back(v);
          }
          layer.cells = std::move(list);
        } else if (!cells.is_null()) {
          return Fail("layer \"" + PrintableText(key) + "\" is not a list of cells (found " + cells.type_name() + ")");
        }
        map.push_back(std::move(layer));
      }
      record.layerInfo = std::move(map);
    } else if (!layers.is_null()) {
      return Fail(std::string("element 0 (layerInfo) is not a map (found ") + layers.type_name() + ")");
    }
  }

  int* const fields[kElementCount] = {nullptr,           &record.chapter,  &record.stageLevel,
                                      &record.totalPlay, &record.totalWin, &record.limitTileMaxTypes};
  for (size_t i = kChapter; i < kElementCount && i < root.size(); ++i) {
    if (!ReadInt(root[i], *fields[i])) {
      return Fail("element " + std::to_string(i) + " (" + ElementName(i) + ") is not a 32-bit integer");
    }
  }
  result.record = std::move(record);
  return result;
}

}  // namespace

std::vector<uint8_t> StageCodec::ToMsgPack(const std::optional<StageSaveData>& record) {
  return Json::to_msgpack(ToJson(record));
}

std::string StageCodec::ToJsonText(const std::optional<StageSaveData>& record) {
  // Turning the MessagePack above back into JSON maps every value to itself (arrays, string-keyed
  // maps, integers, nil), so the value it is written from dumps to the very same text.
  return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

StageCodec::Decoded StageCodec::FromJsonText(std::string_view text) {
  // The parser (and the reader, with its list of open containers) works with its own stack, so
  // deeply nested outside text cannot overflow ours; the record is then read straight from the
  // parsed value, which is what the MessagePack of that value would read as. The parser would
  // take a NUL for the end of the text and accept whatever follows it, so a NUL is refused.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) return Fail(NulError(nul));
  KeepRepeatedKeys reader;
  if (!Json::sax_parse(text.begin(), text.end(), &reader)) return Fail("the text is not valid JSON");
  return ReadRecord(reader.root);
}

std::vector<uint8_t> StageCodec::Encode(const StageSaveData& record) {
  // The JSON text is valid UTF-8 (the dump replaces anything that is not), so this cannot fail.
  return CExtension::ExToUTF16LE(ToJsonText(record)).value_or(std::vector<uint8_t>{});
}

std::optional<std::string> StageCodec::DecodeText(std::span<const uint8_t> bytes, CExtension::BOM bom,
                                                  std::string* error) {
  if (bytes.size() > kMaxStoredBytes) {
    if (error) *error = "the file is too large to be a stage (" + std::to_string(bytes.size()) + " bytes)";
    return std::nullopt;
  }
  std::optional<std::string> text = CExtension::ExUTF16LEToUTF8(bytes, bom, error);
  if (const size_t nul = text ? text->find('\0') : std::string::npos; nul != std::string::npos) {
    if (error) *error = NulError(nul);
    return std::nullopt;
  }
  return text;
}

StageCodec::Decoded StageCodec::Decode(std::span<const uint8_t> bytes, CExtension::BOM bom) {
  std::string error;
  const std::optional<std::string> text = DecodeText(bytes, bom, &error);
  if (!text) return Fail(error);
  return FromJsonText(*text);
}
