#pragma once
// The stored form of a stage record, three layers deep: the record as a MessagePack array of six
// elements, that MessagePack as compact JSON text, and the text as UTF-16 little-endian bytes.
//
//   [layerInfo, chapter, stageLevel, totalPlay, totalWin, limitTileMaxTypes]
//
// e.g. [{"0":[0,1,2,9,10,11],"1":[0,1]},1,3,0,0,7]. Reading is forgiving about the length of the
// array (extra elements are skipped, missing ones leave their field at 0) and strict about the
// rest: anything of the wrong kind fails the whole read, so no half-filled record ever comes out.
// A NUL anywhere in the text fails the read too. A layer key that occurs twice in the map is
// read as two entries in file order (the build merges their cells, the check flags it); writing
// such a record stores the key once with the cells of both.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/save_data.h"
#include "framework/core/c_extension.h"

class StageCodec {
 public:
  struct Decoded {
    std::optional<StageSaveData> record;  // set only when the whole stored form was read
    bool isNil = false;                   // the file stores a null record: no record, no error
    std::string error;                    // why it did not decode; empty when it did
    bool ok() const { return error.empty(); }
  };

  // A stage holds at most 720 cells, a few kilobytes of text; anything far larger is not a stage
  // and is refused before it is parsed.
  static constexpr size_t kMaxStoredBytes = 1 << 20;

  // The MessagePack bytes of a record (nil for no record). Integers take their shortest form.
  static std::vector<uint8_t> ToMsgPack(const std::optional<StageSaveData>& record);
  // The JSON text of that MessagePack, compact, with no white space.
  static std::string ToJsonText(const std::optional<StageSaveData>& record);
  static Decoded FromJsonText(std::string_view text);

  // The bytes of a stage file.
  static std::vector<uint8_t> Encode(const StageSaveData& record);
  // Packaged stages are read with BOM::IGNORE, files on disk with BOM::HONOUR.
  static Decoded Decode(std::span<const uint8_t> bytes, CExtension::BOM bom);
  // Only the text layer: the stored JSON text exactly as the file holds it.
  static std::optional<std::string> DecodeText(std::span<const uint8_t> bytes, CExtension::BOM bom,
                                               std::string* error = nullptr);
};
