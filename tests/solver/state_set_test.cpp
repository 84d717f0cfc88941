// The solver's memo against a plain set: inserts, look-ups and removals in any mix, through the
// table's growth and long probe runs, and the room limit.
#include "solver/state_set.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>

namespace {

using Key = std::array<uint64_t, 2>;

TEST(StateSet, AgreesWithASetThroughInsertsRemovalsAndGrowth) {
  // Few distinct keys over many operations: removals punch holes into runs that later inserts
  // and look-ups must still walk correctly, and the table grows several times on the way.
  std::mt19937_64 random(4242);
  StateSet set(2, 1'000'000);
  std::set<Key> model;
  for (int op = 0; op < 200'000; ++op) {
    const Key key{random() % 6000, 7};
    const uint64_t hash = StateSet::Hash(key);
    switch (random() % 3) {
      case 0:
        ASSERT_EQ(set.Insert(key, hash), model.insert(key).second) << "insert, op " << op;
        break;
      case 1:
        set.Remove(key, hash);
        model.erase(key);
        break;
      default:
        ASSERT_EQ(set.Contains(key, hash), model.count(key) == 1) << "look-up, op " << op;
    }
  }
  for (uint64_t k = 0; k < 6000; ++k) {
    const Key key{k, 7};
    ASSERT_EQ(set.Contains(key), model.count(key) == 1) << "key " << k;
  }
}

TEST(StateSet, StopsRememberingWhenFullAndForgetsNothingItHolds) {
  StateSet set(1, 3);
  const std::array<uint64_t, 1> a{1}, b{2}, c{3}, d{4};
  EXPECT_TRUE(set.Insert(a));
  EXPECT_TRUE(set.Insert(b));
  EXPECT_TRUE(set.Insert(c));
  EXPECT_TRUE(set.Insert(d));  // new, but there is no room: reported new, not remembered
  EXPECT_FALSE(set.Contains(d));
  EXPECT_TRUE(set.Contains(a));
  set.Remove(d, StateSet::Hash(d));  // absent: nothing happens
  set.Remove(b, StateSet::Hash(b));
  EXPECT_FALSE(set.Contains(b));
  EXPECT_TRUE(set.Contains(a));
  EXPECT_TRUE(set.Contains(c));
}

}  // namespace
