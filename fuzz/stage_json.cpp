// The JSON text form of a stage record, as the stage tools and the text layer hand it over.
#include "board/stage_codec.h"
#include "fuzz_check.h"
#include "stage_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const StageCodec::Decoded d = StageCodec::FromJsonText(fuzz::Text(data, size));
  if (!d.ok()) {
    // Refused: nothing handed out, and a reason given.
    FUZZ_CHECK(!d.record.has_value() && !d.isNil);
    return 0;
  }
  FUZZ_CHECK(d.record.has_value() != d.isNil);
  // Accepted: its text reads back as the same record or null (once repeated keys are merged),
  // and that text is stable.
  const std::string text = StageCodec::ToJsonText(d.record);
  const StageCodec::Decoded again = StageCodec::FromJsonText(text);
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(again.isNil == d.isNil);
  if (d.record) {
    FUZZ_CHECK(!fuzz::RepeatsLayerKey(*again.record));
    if (!fuzz::RepeatsLayerKey(*d.record)) FUZZ_CHECK(again.record == d.record);
  }
  FUZZ_CHECK(StageCodec::ToJsonText(again.record) == text);
  FUZZ_CHECK(!StageCodec::ToMsgPack(d.record).empty());
  return 0;
}
