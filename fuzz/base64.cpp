// The Base64 text of the info files.
#include "framework/storage/base64.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // As text: what decodes encodes to text that decodes to the same bytes, four characters for
  // every three bytes or part of them.
  if (const auto bytes = base64::Decode(fuzz::Text(data, size))) {
    const std::string text = base64::Encode(*bytes);
    FUZZ_CHECK(text.size() == (bytes->size() + 2) / 3 * 4);
    FUZZ_CHECK(base64::Decode(text) == bytes);
    FUZZ_CHECK(base64::Encode(*base64::Decode(text)) == text);
  }
  // As bytes to write: any bytes survive the way out and back.
  const std::vector<uint8_t> raw(data, data + size);
  FUZZ_CHECK(base64::Decode(base64::Encode(raw)) == raw);
  return 0;
}
