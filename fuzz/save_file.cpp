// A player save file's bytes: the UTF-16 text layer (a byte order mark of either order or of
// UTF-8 honoured), then the record read from that text, as loading the save does.
#include "fuzz_check.h"
#include "player/user_data_codec.h"
#include "player/utf16_text.h"
#include "record_in_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const std::optional<std::string> text = utf16_text::DecodeToUtf8(bytes);
  if (!text) return 0;
  // The text layer hands out valid UTF-8 only: it writes back, and reads back the same. The
  // writer puts no byte order mark, so a text whose first character's bytes look like one
  // (U+FEFF, U+FFFE, or U+BBEF before a character ending in BF) reads back differently; every
  // text the game saves is JSON and starts with an ASCII character.
  const std::optional<std::vector<uint8_t>> written = utf16_text::EncodeUtf16Le(*text);
  FUZZ_CHECK(written.has_value());
  if (text->empty() || static_cast<unsigned char>(text->front()) < 0x80) {
    FUZZ_CHECK(utf16_text::DecodeToUtf8(*written) == text);
  }

  const user_data_codec::DecodeResult r = user_data_codec::FromJsonText(*text);
  if (!r.ok) {
    FUZZ_CHECK(!r.data.has_value() && !r.error.empty());
    return 0;
  }
  // A loaded record saved the way the game saves it loads as the same record.
  const auto saved = utf16_text::EncodeUtf16Le(user_data_codec::ToJsonText(r.data ? &*r.data : nullptr));
  FUZZ_CHECK(saved.has_value());
  const std::optional<std::string> savedText = utf16_text::DecodeToUtf8(*saved);
  FUZZ_CHECK(savedText.has_value());
  const user_data_codec::DecodeResult again = user_data_codec::FromJsonText(*savedText);
  FUZZ_CHECK(again.ok && again.data == r.data);
  if (r.data) fuzz::CheckRecordInGame(*r.data);
  return 0;
}
