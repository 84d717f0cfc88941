#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "player/app_open_history.h"

namespace {

using Days = std::vector<std::string>;

class AppOpen : public ::testing::Test {
 protected:
  // Opens the app on the given day at the given hour and returns the events it sent.
  std::vector<std::string> Open(int y, int m, int d, int hour = 12) {
    std::vector<std::string> events;
    app_open_history::OnAppOpen(
        data, STDateTime{y, m, d, hour, 0, 0},
        [&](const std::string& name, const std::string& option1) { events.push_back(name + ":" + option1); });
    return events;
  }
  bool Sent3Day(const std::vector<std::string>& events) {
    return std::find(events.begin(), events.end(), "user_3day:User kept play 3 days continue") != events.end();
  }

  UserData data;
};

TEST_F(AppOpen, EveryOpeningCountsAndSendsUser) {
  EXPECT_EQ(Open(2024, 5, 1), (std::vector<std::string>{"user:A"}));
  EXPECT_EQ(data.appOpenCnt, 1);
  EXPECT_EQ(*data.appOpenTimeList, (Days{"20240501"}));
}

TEST_F(AppOpen, TwiceOnTheSameDayAddsOneEntry) {
  Open(2024, 5, 1, 0);
  Open(2024, 5, 1, 23);
  EXPECT_EQ(data.appOpenCnt, 2);
  EXPECT_EQ(*data.appOpenTimeList, (Days{"20240501"}));
  Open(2024, 5, 2, 0);  // just after midnight is the next day
  EXPECT_EQ(*data.appOpenTimeList, (Days{"20240501", "20240502"}));
}

TEST_F(AppOpen, ThreeDaysInARowSendTheEventOnce) {
  EXPECT_FALSE(Sent3Day(Open(2024, 5, 1)));
  EXPECT_FALSE(Sent3Day(Open(2024, 5, 2)));
  EXPECT_TRUE(Sent3Day(Open(2024, 5, 3)));
  EXPECT_EQ(*data.logPassList, (Days{"user_3day"}));
  EXPECT_FALSE(Sent3Day(Open(2024, 5, 4)));  // once per record
  EXPECT_EQ(*data.appOpenTimeList, (Days{"20240502", "20240503", "20240504"}));
}

TEST_F(AppOpen, AGapBreaksTheRun) {
  Open(2024, 5, 1);
  Open(2024, 5, 2);
  EXPECT_FALSE(Sent3Day(Open(2024, 5, 4)));
  EXPECT_FALSE(Sent3Day(Open(2024, 5, 5)));  // 2nd, 4th, 5th
  EXPECT_EQ(*data.appOpenTimeList, (Days{"20240502", "20240504", "20240505"}));
  EXPECT_TRUE(Sent3Day(Open(2024, 5, 6)));  // 4th, 5th, 6th
}

TEST_F(AppOpen, MonthAndYearEndsAreOneDay) {
  Open(2024, 1, 30);
  Open(2024, 1, 31);
  EXPECT_TRUE(Sent3Day(Open(2024, 2, 1)));

  UserData other;
  data = other;
  Open(2023, 12, 30);
  Open(2023, 12, 31);
  EXPECT_TRUE(Sent3Day(Open(2024, 1, 1)));

  data = other;
  Open(2023, 2, 27);
  Open(2023, 2, 28);
  EXPECT_TRUE(Sent3Day(Open(2023, 3, 1)));  // no leap day in 2023
  data = other;
  Open(2024, 2, 27);
  Open(2024, 2, 28);
  EXPECT_FALSE(Sent3Day(Open(2024, 3, 1)));  // the 29th lies between
}

TEST_F(AppOpen, TheTenthOpeningSendsItsEvent) {
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(Open(2024, 5, 1).size(), 1u);
  EXPECT_EQ(Open(2024, 5, 1), (std::vector<std::string>{"user:A", "i_app_open:app open 10 times"}));
  EXPECT_EQ(Open(2024, 5, 1), (std::vector<std::string>{"user:A"}));
}

TEST_F(AppOpen, AClockSetBackAppendsTheEarlierDay) {
  Open(2024, 5, 10);
  Open(2024, 5, 9, 23);  // one calendar day back, even less than 24 hours
  EXPECT_EQ(*data.appOpenTimeList, (Days{"20240510", "20240509"}));
  // Back and forth by one day still reads as days in a row.
  EXPECT_TRUE(Sent3Day(Open(2024, 5, 10)));
}

TEST_F(AppOpen, CopesWithListsFromOlderOrDamagedRecords) {
  data.appOpenTimeList.reset();
  data.logPassList.reset();
  Open(2024, 5, 1);
  EXPECT_EQ(*data.appOpenTimeList, (Days{"20240501"}));

  data.appOpenTimeList = Days{"20240101", "20240102", "20240103", "20240104", "junk"};
  data.logPassList = Days{};
  EXPECT_FALSE(Sent3Day(Open(2024, 5, 2)));  // an unreadable entry is another day and ends a run
  EXPECT_EQ(*data.appOpenTimeList, (Days{"20240104", "junk", "20240502"}));
}

TEST_F(AppOpen, ACountAtItsLimitStaysThere) {
  // A save file may hold any 32-bit count; one more opening must not wrap it round.
  data.appOpenCnt = std::numeric_limits<int>::max();
  EXPECT_EQ(Open(2024, 5, 1), (std::vector<std::string>{"user:A"}));
  EXPECT_EQ(data.appOpenCnt, std::numeric_limits<int>::max());
}

TEST_F(AppOpen, AnEarlierMarkStopsTheEvent) {
  data.logPassList = Days{"level_clear_20", "user_3day"};
  Open(2024, 5, 1);
  Open(2024, 5, 2);
  EXPECT_FALSE(Sent3Day(Open(2024, 5, 3)));
  EXPECT_EQ(data.logPassList->size(), 2u);
}

}  // namespace
