#pragma once
// The app-open history inside the player record: how often the app reached the title scene,
// and the last (at most three) days on which it was opened. Updated once per app run; it
// drives three retention events, sent through the function the analytics layer provides.
#include <functional>
#include <string>

#include "framework/storage/date_time.h"
#include "player/user_data.h"

namespace app_open_history {

// Sends one analytics event with its "option1" parameter.
using SendLog = std::function<void(const std::string& a_oEventName, const std::string& a_oOption1)>;

constexpr int kMaxOpenDays = 3;
constexpr int kAppOpenEventCount = 10;

// One app opening at a_stNow (local time):
//  - appOpenCnt + 1 and the event "user" ("A"); on the 10th opening "i_app_open";
//  - today's date is appended when it differs from the last entry by a day or more in either
//    direction (a clock set back to an earlier day appends that day), keeping three entries;
//  - when the last three opening days are consecutive calendar days, "user_3day" is sent once
//    per record and remembered in logPassList.
// The caller runs it once per run (the first title scene) and saves at the next save point.
void OnAppOpen(UserData& a_oData, const STDateTime& a_stNow, const SendLog& a_oSendLog);

}  // namespace app_open_history
