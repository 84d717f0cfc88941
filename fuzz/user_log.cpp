// The user log's JSON text ([-1] or [1]), as its file holds it after the text layer.
#include "player/user_log.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const user_log::DecodeResult r = user_log::FromJsonText(fuzz::Text(data, size));
  if (!r.ok) {
    FUZZ_CHECK(!r.log.has_value() && !r.error.empty());
    return 0;
  }
  const std::string text = user_log::ToJsonText(r.log ? &*r.log : nullptr);
  const user_log::DecodeResult again = user_log::FromJsonText(text);
  FUZZ_CHECK(again.ok && again.log == r.log);
  FUZZ_CHECK(user_log::ToJsonText(again.log ? &*again.log : nullptr) == text);
  return 0;
}
