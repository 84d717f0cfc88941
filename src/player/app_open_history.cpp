#include "player/app_open_history.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "framework/core/saturating.h"
#include "framework/tables/k_define.h"

namespace app_open_history {
namespace {

std::optional<STDateTime> ParseDay(const std::string& day) {
  return date_time::ParseExact(day, KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD);
}

// Whole calendar days between two stored days, without sign; an entry that is not a date
// counts as far away, so it never makes a run of days.
int64_t DaysApart(const std::string& a, const std::string& b) {
  auto da = ParseDay(a);
  auto db = ParseDay(b);
  if (!da || !db) return std::numeric_limits<int64_t>::max();
  int64_t d = date_time::DaysBetween(*da, *db);
  return d < 0 ? -d : d;
}

void Send(const SendLog& send, const char* name, const char* option1) {
  if (send) send(name, option1);
}

}  // namespace

void OnAppOpen(UserData& a_oData, const STDateTime& a_stNow, const SendLog& a_oSendLog) {
  // The count comes from the save file and may already be at the top of its range.
  a_oData.appOpenCnt = SaturatingAdd(a_oData.appOpenCnt, 1);
  Send(a_oSendLog, "user", "A");
  if (a_oData.appOpenCnt == kAppOpenEventCount) Send(a_oSendLog, "i_app_open", "app open 10 times");

  if (!a_oData.appOpenTimeList) a_oData.appOpenTimeList.emplace();
  std::vector<std::string>& days = *a_oData.appOpenTimeList;
  std::string today = date_time::Format(a_stNow, KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD);
  if (days.empty()) {
    days.push_back(today);
  } else {
    auto last = ParseDay(days.back());
    int64_t apart = 1;  // an unreadable last entry is not today
    if (last) {
      apart = date_time::DaysBetween(*last, a_stNow);
      if (apart < 0) apart = -apart;
    }
    if (apart >= 1) {
      days.push_back(today);
      while (static_cast<int>(days.size()) > kMaxOpenDays) days.erase(days.begin());
    }
  }

  // Count the run of consecutive days that ends with the newest entry.
  int n = static_cast<int>(days.size());
  if (n >= kMaxOpenDays) {
    int run = 1;
    for (int i = n - 2;; --i) {
      if (DaysApart(days[i + 1], days[i]) >= 2) break;
      if (i == 0) {
        run = n;
        break;
      }
      run += 1;
    }
    if (!a_oData.logPassList) a_oData.logPassList.emplace();
    std::vector<std::string>& passed = *a_oData.logPassList;
    if (run > 2 && std::find(passed.begin(), passed.end(), "user_3day") == passed.end()) {
      Send(a_oSendLog, "user_3day", "User kept play 3 days continue");
      passed.push_back("user_3day");
    }
  }
}

}  // namespace app_open_history
