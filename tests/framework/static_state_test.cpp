/*
 * Checks that state kept once per type goes back to its defaults in place, and that hooks compare
 * by being set or empty, not by what they call.
 */
#include "framework/core/static_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Probe {
  int count = 3;
  std::string name = "fresh";
  std::vector<int> items;
  CHook<void()> hook;
  bool operator==(const Probe&) const = default;
};

// First asked for after the reset, so it shows that such a type still starts from its own
// defaults.
struct NeverUsed {
  int value = 7;
  bool operator==(const NeverUsed&) const = default;  // every state keeps one
};

TEST(StaticState, ResetAllGivesBackAFreshStructInTheSamePlace) {
  Probe& p = CStaticState<Probe>::Get();
  p.count = 9;
  p.name = "dirty";
  p.items = {1, 2};
  p.hook = [] {};
  ASSERT_FALSE(p == Probe{});
  static_state::ResetAll();
  EXPECT_TRUE(CStaticState<Probe>::Get() == Probe{});
  EXPECT_EQ(&CStaticState<Probe>::Get(), &p);  // references taken before stay good
  EXPECT_EQ(CStaticState<NeverUsed>::Get().value, 7);
}

TEST(StaticState, HooksAreEqualWhenBothAreSetOrBothEmpty) {
  // Two std::function objects can't be compared, so this rule lets Probe have a defaulted
  // comparison.
  CHook<int()> empty, one = [] { return 1; }, two = [] { return 2; };
  EXPECT_TRUE(empty == CHook<int()>{});
  EXPECT_TRUE(one == two);
  EXPECT_FALSE(one == empty);
  EXPECT_EQ(two(), 2);
  std::function<int()> plain = [] { return 3; };
  empty = plain;
  EXPECT_EQ(empty(), 3);
}

}  // namespace
