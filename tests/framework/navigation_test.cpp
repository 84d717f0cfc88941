// The navigation stack: the back key reaches the top only; removing an entry takes everything
// pushed after it; destroyed components leave by themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/c_navigation_manager.h"
#include "framework/wiring/framework_wiring.h"
#include "platform/engine.h"
#include "support/fixed_step_engine.h"

namespace {

// Checks the navigation stack by the order in which its entries hear of events. Every Entry
// appends its tag and the kind of event to this one shared list, so a single comparison shows who
// was told what, and in which sequence. Tests that compare the list clear it after their pushes,
// leaving only the events of the step being checked.
std::vector<std::string> g_events;

struct Entry : CComponent {
  std::string tag;
  void OnReceiveNavigationEvent(ENavigationEventType e) override {
    g_events.push_back(tag + (e == ENavigationEventType::TOP      ? ".top"
                              : e == ENavigationEventType::REMOVE ? ".remove"
                                                                  : ".back"));
    // The event is noted before the base class handles it, so whatever that handling sets off
    // comes later in the list.
    CComponent::OnReceiveNavigationEvent(e);
  }
};

struct NavigationTest : ::testing::Test {
  NavigationTest() : engine(FixedStepConfig("navigation")) {
    // The list is global and outlives the fixture, so it would otherwise still hold the previous
    // test's events.
    g_events.clear();
    InstallFrameworkHooks();
    nav = CNavigationManager::Create();
  }
  Entry* entry(const std::string& tag) {
    auto* e = engine.createObject(tag)->addComponent<Entry>();
    e->tag = tag;
    return e;
  }
  qe::Engine engine;
  CNavigationManager* nav = nullptr;
};

TEST_F(NavigationTest, BackKeyRemovesOnlyTheTop) {
  Entry* a = entry("A");
  Entry* b = entry("B");
  nav->AddComponent(a);
  nav->AddComponent(b);
  nav->AddComponent(b);  // already there: nothing
  g_events.clear();
  nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  // A hears only that it is the top again, not the back key: one press takes away one entry.
  EXPECT_EQ(g_events, (std::vector<std::string>{"B.back", "B.remove", "A.top"}));
  EXPECT_EQ(nav->Top(), a);
}

TEST_F(NavigationTest, RemovingAnEntryTakesEverythingAboveIt) {
  Entry* a = entry("A");
  Entry* b = entry("B");
  Entry* c = entry("C");
  for (Entry* e : {a, b, c}) nav->AddComponent(e);
  g_events.clear();
  nav->RemoveComponent(b);
  // Removal is reported from the named entry upwards, and A is told once, after both are gone.
  EXPECT_EQ(g_events, (std::vector<std::string>{"B.remove", "C.remove", "A.top"}));
  EXPECT_EQ(nav->Count(), 1u);
  EXPECT_FALSE(c->NavigationCallback);
}

TEST_F(NavigationTest, IgnoringEntrySwallowsTheBackKey) {
  Entry* a = entry("A");
  a->SetIsIgnoreNavigationEvent(true);
  nav->AddComponent(a);
  nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  EXPECT_TRUE(nav->Contains(a));
}

TEST_F(NavigationTest, DestroyedEntryLeavesWithoutRemoveEvent) {
  Entry* a = entry("A");
  Entry* b = entry("B");
  nav->AddComponent(a);
  nav->AddComponent(b);
  g_events.clear();
  engine.destroy(b->gameObject());
  // The destruction is carried through in this step; B gets no event, and A still learns that it
  // is the top.
  engine.step(0);
  EXPECT_EQ(g_events, (std::vector<std::string>{"A.top"}));
  EXPECT_EQ(nav->Count(), 1u);
}

}  // namespace
