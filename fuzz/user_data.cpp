// The player record's JSON text, as the save file holds it after its text layer.
#include "fuzz_check.h"
#include "player/app_open_history.h"
#include "player/user_data_codec.h"
#include "record_in_game.h"

namespace {

// The first thing the game does with a loaded record: count an app opening on its stored days.
void CheckAppOpen(UserData record) {
  const STDateTime today{2024, 2, 29, 12, 0, 0};
  const UserData before = record;
  app_open_history::OnAppOpen(record, today, nullptr);
  FUZZ_CHECK(record.appOpenCnt >= before.appOpenCnt);
  const std::vector<std::string>& days = *record.appOpenTimeList;
  // Today is the newest day afterwards, unless the newest stored day already is today; a list
  // that grew is cut to the last few days.
  FUZZ_CHECK(!days.empty());
  FUZZ_CHECK(days.back() == "20240229" || days == *before.appOpenTimeList);
  if (days.size() > before.appOpenTimeList->size()) FUZZ_CHECK(days.size() <= app_open_history::kMaxOpenDays);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const user_data_codec::DecodeResult r = user_data_codec::FromJsonText(fuzz::Text(data, size));
  if (!r.ok) {
    // Refused: no half record, and a reason given.
    FUZZ_CHECK(!r.data.has_value());
    FUZZ_CHECK(!r.error.empty());
    return 0;
  }
  FUZZ_CHECK(r.error.empty());
  const std::string text = user_data_codec::ToJsonText(r.data ? &*r.data : nullptr);
  const user_data_codec::DecodeResult again = user_data_codec::FromJsonText(text);
  // What the game saves back reads as the same record, and saving that gives the same text.
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.data == r.data);
  FUZZ_CHECK(user_data_codec::ToJsonText(again.data ? &*again.data : nullptr) == text);
  if (r.data) {
    // The repair after a load leaves no missing list behind.
    FUZZ_CHECK(r.data->logPassList.has_value() && r.data->appOpenTimeList.has_value());
    fuzz::CheckRecordInGame(*r.data);
    CheckAppOpen(*r.data);
  }
  return 0;
}
