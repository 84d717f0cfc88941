// Stage files as they lie on disk or in the package: UTF-16 text (or UTF-8 after its byte order
// mark) holding the JSON form of the record.
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/stage_builder.h"
#include "board/stage_codec.h"
#include "fuzz_check.h"
#include "platform/core/engine_log.h"
#include "stage_keys.h"

namespace {

void CheckOutcome(const StageCodec::Decoded& d) {
  // A refused file hands out nothing; an accepted one a record or a stored null, never both.
  if (!d.ok()) {
    FUZZ_CHECK(!d.record.has_value());
    FUZZ_CHECK(!d.isNil);
  } else {
    FUZZ_CHECK(d.record.has_value() != d.isNil);
  }
}

void CheckRoundTrip(const StageSaveData& record) {
  // What the game writes back reads as the same record (once repeated keys are merged), with or
  // without honouring a mark (the writer puts none), and writing it again gives the same bytes.
  const std::vector<uint8_t> bytes = StageCodec::Encode(record);
  FUZZ_CHECK(!bytes.empty());
  for (CExtension::BOM bom : {CExtension::BOM::HONOUR, CExtension::BOM::IGNORE}) {
    const StageCodec::Decoded again = StageCodec::Decode(bytes, bom);
    FUZZ_CHECK(again.ok() && again.record.has_value());
    FUZZ_CHECK(!fuzz::RepeatsLayerKey(*again.record));
    if (!fuzz::RepeatsLayerKey(record)) FUZZ_CHECK(*again.record == record);
    FUZZ_CHECK(StageCodec::Encode(*again.record) == bytes);
  }
}

// The record loaded as the play scene loads it: its play info into the game's state, then the
// board built from it with a fixed deal. Whatever the file holds, the board is whole: tiles in
// threes, each with a picture of the set, no more kinds than allowed.
void CheckBoardBuilt(const StageSaveData& record) {
  GTile::LoadPlayInfo(record);
  FUZZ_CHECK(GData::current_chapter() >= 1 && GData::current_lv() >= 1);
  FUZZ_CHECK(GData::limitTileMaxTypes() > 0);
  qe::Random random(7);
  const StageBuilder::Build build =
      StageBuilder::BuildStage(record, GData::maxTileSetCnt, GData::limitTileMaxTypes(), random);
  FUZZ_CHECK(build.tiles.size() % 3 == 0);
  FUZZ_CHECK(build.kindLimit >= 0 && build.kindLimit <= GData::maxTileSetCnt);
  for (const StageBuilder::Tile& tile : build.tiles) {
    FUZZ_CHECK(tile.picture >= 0 && tile.picture < GData::maxTileSetCnt);
    FUZZ_CHECK(tile.depth >= 0 && tile.depth < static_cast<int>(build.layers.size()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The build logs what it leaves out of a bad record; the log is not what is fuzzed here.
  static const bool kQuiet = (engine_log::SetEcho(false), true);
  (void)kQuiet;
  const auto bytes = fuzz::Bytes(data, size);
  for (CExtension::BOM bom : {CExtension::BOM::HONOUR, CExtension::BOM::IGNORE}) {
    const StageCodec::Decoded d = StageCodec::Decode(bytes, bom);
    CheckOutcome(d);
    // The text layer alone agrees with the whole read: a file whose text does not decode is
    // refused, and one whose text does reads as that text does.
    std::string error;
    const std::optional<std::string> text = StageCodec::DecodeText(bytes, bom, &error);
    if (!text) {
      FUZZ_CHECK(!d.ok());
      FUZZ_CHECK(!error.empty());
    } else {
      const StageCodec::Decoded fromText = StageCodec::FromJsonText(*text);
      FUZZ_CHECK(fromText.ok() == d.ok() && fromText.isNil == d.isNil && fromText.record == d.record);
    }
    if (d.record) {
      CheckRoundTrip(*d.record);
      CheckBoardBuilt(*d.record);
    }
  }
  return 0;
}
