// The coin counter climbing to a new total: the shown value never passes the real one, ends on
// it, climbs a share per landed coin, and shows coins spent at once, on the climb's own timing
// and on a counter in a headless engine with its flying coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/g_data.h"
#include "menus/coin_count_up.h"
#include "menus/coin_flight.h"
#include "menus/zo_game_coin.h"
#include "platform/ui/graphic.h"
#include "play/play_test_support.h"

namespace {

TEST(CoinCountUp, ClimbsAShareAPerCoinAndEndsOnTheTotal) {
  struct Case {
    int from, to;
  };
  // A gain of fewer coins than fly, an even share, an uneven one, and the largest counts.
  const Case cases[] = {{300, 302}, {300, 340}, {1000, 1200}, {7, 20}, {0, 2147483647}, {-5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    CoinCountUp climb;
    climb.Start(c.from, c.to, 100.0);
    EXPECT_EQ(climb.ShownAt(100.0), c.from);
    int last = c.from;
    for (double t = 0; t <= CoinCountUp::kLength + 0.05; t += 1.0 / 120) {
      const int shown = climb.ShownAt(100.0 + t);
      ASSERT_GE(shown, last) << "at " << t;
      ASSERT_LE(shown, c.to) << "at " << t;
      // Each landing adds its share: the value tells how many have landed.
      ASSERT_EQ(shown, c.from + static_cast<long long>(c.to - static_cast<long long>(c.from)) *
                                    climb.Landed(100.0 + t) / CoinCountUp::kCoins);
      last = shown;
    }
    EXPECT_EQ(climb.Landed(100.0 + CoinCountUp::kLength), CoinCountUp::kCoins);
    EXPECT_EQ(climb.ShownAt(100.0 + CoinCountUp::kLength), c.to);
  }
  // No gain is no climb.
  CoinCountUp none;
  none.Start(50, 50, 0);
  EXPECT_FALSE(none.IsRunning());
}

class CoinCounterTest : public PlayEngineTest {
 protected:
  // "GameCoin" with its label, and the flight with its coins and where they start.
  void MakeCounter(bool a_bWithFlight) {
    qe::GameObject* flightObj = engine.createObject("CoinFlight");
    flightObj->setActive(false);
    for (int i = 0; i < CoinCountUp::kCoins; ++i) coins.push_back(engine.createObject("FlyCoin", flightObj));
    flight = flightObj->addComponent<CoinFlight>();
    flight->sourceObj = engine.createObject("RwCoin");
    flightObj->setActive(true);
    qe::GameObject* counter = engine.createObject("GameCoin");
    counter->setActive(false);
    label = engine.createObject("CoinTxt", counter)->addComponent<qe::Text>();
    engine.createObject("CoinImg", counter);
    coin = counter->addComponent<ZoGameCoin>();
    if (a_bWithFlight) coin->coinFlight = flight;
    counter->setActive(true);
    Steps(1);
  }
  int Flying() const { return flight->FlyingCount(); }

  qe::Text* label = nullptr;
  ZoGameCoin* coin = nullptr;
  CoinFlight* flight = nullptr;
  std::vector<qe::GameObject*> coins;
  UserData& data = GData::userData();
};

TEST_F(CoinCounterTest, AGainClimbsAsTheCoinsLandAndNeverPassesTheTotal) {
  data.gameGolds = 300;
  MakeCounter(true);
  ASSERT_EQ(label->text, "300");
  data.gameGolds = 1200;
  std::vector<std::string> shown;
  int mostFlying = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Steps(1);
    ASSERT_LE(coin->cachedGold, 1200) << "frame " << frame;
    if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    mostFlying = std::max(mostFlying, Flying());
  }
  // From 300 in a share per coin to the total, no jump straight there.
  const std::vector<std::string> expected = {"300", "480", "660", "840", "1,020", "1,200"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(mostFlying, CoinCountUp::kCoins);
  EXPECT_EQ(Flying(), 0);  // all landed and hidden again
}

TEST_F(CoinCounterTest, CoinsSpentShowAtOnceAlsoDuringAClimb) {
  data.gameGolds = 300;
  MakeCounter(false);
  data.gameGolds = 340;
  Steps(16);  // some coins have landed
  ASSERT_GT(coin->cachedGold, 300);
  ASSERT_LT(coin->cachedGold, 340);
  data.gameGolds = 140;  // a continue paid meanwhile
  Steps(1);
  EXPECT_EQ(label->text, "140");
  Steps(60);
  EXPECT_EQ(label->text, "140");
  // A second gain while coins are in the air climbs on from what is shown.
  data.gameGolds = 180;
  Steps(10);
  data.gameGolds = 380;
  int last = coin->cachedGold;
  for (int frame = 0; frame < 60; ++frame) {
    Steps(1);
    ASSERT_GE(coin->cachedGold, last);
    ASSERT_LE(coin->cachedGold, 380);
    last = coin->cachedGold;
  }
  EXPECT_EQ(label->text, "380");
}

}  // namespace
