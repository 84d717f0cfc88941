#pragma once
// The stored form of the player record: a MessagePack array of its 32 fields in order (no
// keys), written as its JSON text without white space. The default record reads
//   [null,-1,300,0,0,0,false,false,false,false,false,1,1,0,0,null,false,false,false,false,{},-1,1,-1,[],[],0,0,0,0,[],[]]
// Reading goes by position: extra elements are skipped, missing ones give 0, false or none,
// and then the record is repaired (InitInvalidFromLoad) and its coins, item stocks, open stage
// and every level's stars are taken into their ranges (the rest of the game relies on them: a
// stock is never negative, a level's stars never pass 3). A record the game wrote is left as it
// is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/user_data.h"

namespace user_data_codec {

// "null" for no record.
std::string ToJsonText(const UserData* a_pData);

struct DecodeResult {
  bool ok = false;               // false: the text is not a record (the reason is in error)
  std::optional<UserData> data;  // none when the text is "null" (which no save file may hold)
  std::string error;
  // The numbers that were outside their field's range, one line per field:
  // "element 2: -5 is outside 0..999999999, 0 is used".
  std::vector<std::string> outOfRange;
};
DecodeResult FromJsonText(std::string_view a_oText);

// The repair after a load: a missing logPassList or appOpenTimeList becomes an empty list.
// Nothing else is repaired (a missing star map stays missing).
void InitInvalidFromLoad(UserData& a_oLoad);

}  // namespace user_data_codec
