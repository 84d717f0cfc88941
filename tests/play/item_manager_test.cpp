// The item stock: staged amounts credited and debited against the player record, each with its
// "c_item_get" / "c_item_use" event as the analytics store receives it.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/play_status.h"
#include "play/item_manager.h"
#include "play_test_support.h"
#include "services/analytics/c_firebase_manager.h"
#include "services/analytics/c_local_event_store.h"

namespace {

struct Event {
  std::string name;
  std::vector<std::string> options;  // "option1" .. "option4"
  bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& a_oOut, const Event& a_stEvent) {
  a_oOut << a_stEvent.name;
  for (const std::string& o : a_stEvent.options) a_oOut << " [" << o << "]";
  return a_oOut;
}

class ItemManagerTest : public PlayEngineTest {
 protected:
  ItemManagerTest() {
    bool isInit = false;
    CFirebaseManager::Create()->Init({}, [&](CFirebaseManager*, bool ok) { isInit = ok; });
    for (int i = 0; i < 600 && !isInit; ++i) {
      engine.step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(isInit);
    GData::current_chapter() = 3;
    GData::current_lv() = 7;
  }

  // The item events the analytics service has written so far, in order.
  std::vector<Event> ItemEvents() const {
    std::vector<Event> events;
    sqlite3* db = nullptr;
    const std::string path = CLocalEventStore::DefaultPath();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* q = nullptr;
      sqlite3_prepare_v2(db,
                         "SELECT name, params FROM events WHERE service = 'analytics' AND name LIKE 'c_item_%' "
                         "ORDER BY rowid",
                         -1, &q, nullptr);
      while (q && sqlite3_step(q) == SQLITE_ROW) {
        const auto params = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
        Event e{reinterpret_cast<const char*>(sqlite3_column_text(q, 0)), {}};
        for (const char* key : {"option1", "option2", "option3", "option4"})
          e.options.push_back(params.value(key, "?"));
        events.push_back(std::move(e));
      }
      sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return events;
  }

  UserData& data = GData::userData();
};

TEST_F(ItemManagerTest, UsingOneUndoTakesItAndReportsIt) {
  EnterScene("02.PlayScene");
  data.itemCnt_undo = 5;
  const int golds = data.gameGolds;
  ItemManager::OnAddItems(0, -1, 0, 0, false);
  EXPECT_EQ(data.itemCnt_undo, 4);
  EXPECT_EQ(data.gameGolds, golds);
  EXPECT_EQ(ItemEvents(), (std::vector<Event>{{"c_item_use", {"02.PlayScene", "3-7", "undo_1", " "}}}));
  EXPECT_FALSE(ItemManager::items()) << "the immediate change leaves nothing pending";
}

// A staged reward waits until it is credited; doubled it is paid and reported twice over.
TEST_F(ItemManagerTest, StagedCoinsAreCreditedOnceAndDoubledWhenAsked) {
  EnterScene("01.TitleScene");
  struct Case {
    bool isDouble;
    int credited;
    const char* reported;
  };
  for (const Case& c : {Case{false, 40, "coin_40"}, Case{true, 80, "coin_80"}}) {
    SCOPED_TRACE(c.reported);
    const int golds = data.gameGolds;
    const size_t before = ItemEvents().size();
    ItemManager::SetAddItems(40, 0, 0, 0);
    EXPECT_EQ(data.gameGolds, golds) << "staging pays nothing yet";
    ItemManager::AddItems(c.isDouble);
    ItemManager::UseItems();  // nothing negative: nothing spent
    EXPECT_EQ(data.gameGolds, golds + c.credited);
    const std::vector<Event> events = ItemEvents();
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back(), (Event{"c_item_get", {"01.TitleScene", " ", " ", c.reported}}));
    ItemManager::ClearAddItems();
    ItemManager::AddItems(c.isDouble);  // nothing pending any more
    EXPECT_EQ(data.gameGolds, golds + c.credited);
  }
}

// One purchase credits the item before it debits the coins, each with its own event; a stock
// past what a badge can show is kept in full and only the display stops at 999.
TEST_F(ItemManagerTest, OneItemForCoinsInOneStep) {
  EnterScene("02.PlayScene");
  struct Case {
    int itemType;
    int* stock;
    const char* got;
  };
  const Case cases[] = {
      {user_items::ITM_UNDO, &data.itemCnt_undo, "undo_1"},
      {user_items::ITM_HINT, &data.itemCnt_hint, "hint_1"},
      {user_items::ITM_SHUFFLE, &data.itemCnt_shuffle, "shuffle_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.got);
    data.gameGolds = 100;
    *c.stock = 999;
    const size_t before = ItemEvents().size();
    ItemManager::OnAddItem(c.itemType, 1, -100);
    EXPECT_EQ(data.gameGolds, 0);
    EXPECT_EQ(*c.stock, 1000);
    EXPECT_EQ(GData::GetNormal_itemCnt(c.itemType, 0), 999);
    const std::vector<Event> events = ItemEvents();
    ASSERT_EQ(events.size(), before + 2);
    EXPECT_EQ(events[before], (Event{"c_item_get", {"02.PlayScene", "3-7", c.got, " "}}));
    EXPECT_EQ(events[before + 1], (Event{"c_item_use", {"02.PlayScene", "3-7", " ", "coin_100"}}));
  }
}

TEST_F(ItemManagerTest, ChangesOfNothingChangeNothing) {
  const UserData start = data;
  ItemManager::OnAddItem(3, 5, -100);  // coins are no item of their own
  ItemManager::OnAddItem(-1, 5, -100);
  EXPECT_EQ(data, start);

  // Four zeros neither spend nor drop a reward that is waiting for its ad.
  ItemManager::SetAddItems(200, 0, 0, 0);
  PlayStatus::OnChapterRewardOpened();
  ItemManager::OnAddItems(0, 0, 0, 0, true);
  EXPECT_EQ(data, start);
  ASSERT_TRUE(ItemManager::items());
  EXPECT_EQ(ItemManager::items()->front(), (std::pair<std::string, int>{"coin", 200}));
  EXPECT_TRUE(GAction::IS_SET_REWARD_GUAGE());
  EXPECT_TRUE(ItemEvents().empty());

  // Amounts that only cancel out are a real trade: three undos for three coins.
  ItemManager::OnAddItems(-3, 3, 0, 0, false);
  EXPECT_EQ(data.gameGolds, start.gameGolds - 3);
  EXPECT_EQ(data.itemCnt_undo, start.itemCnt_undo + 3);
  EXPECT_FALSE(ItemManager::items());
  EXPECT_FALSE(GAction::IS_SET_REWARD_GUAGE());
}

}  // namespace
