#include "board/stage_codec.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Positions in the stored array (not the order the record declares its fields in):
// 0 layerInfo, 1 chapter, 2 stageLevel, 3 totalPlay, 4 totalWin, 5 limitTileMaxTypes.
constexpr size_t kLayerInfo = 0;
constexpr size_t kChapter = 1;
constexpr size_t kElementCount = 6;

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
      layers[layer.key] = layer.cells ? Json(*layer.cells) : Json(nullptr);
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
            if (!ReadInt(cell, v)) return Fail("layer \"" + key + "\" holds a cell that is not a 32-bit integer");
            list.push_back(v);
          }
          layer.cells = std::move(list);
        } else if (!cells.is_null()) {
          return Fail("layer \"" + key + "\" is not a list of cells (found " + cells.type_name() + ")");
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
  // The parser works with its own stack, so deeply nested outside text cannot overflow ours; the
  // record is then read straight from the parsed value, which is what the MessagePack of that
  // value would read as.
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) return Fail("the text is not valid JSON");
  return ReadRecord(root);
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
  return CExtension::ExUTF16LEToUTF8(bytes, bom, error);
}

StageCodec::Decoded StageCodec::Decode(std::span<const uint8_t> bytes, CExtension::BOM bom) {
  std::string error;
  const std::optional<std::string> text = DecodeText(bytes, bom, &error);
  if (!text) return Fail(error);
  return FromJsonText(*text);
}
