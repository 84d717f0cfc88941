// Toasts: they never take the back key or touch the game clock, close by themselves after
// their duration, and the manager shows them one at a time in the order asked for.
#include <string>
#include <vector>

#include "framework/core/c_schedule_manager.h"
#include "framework/ui/c_toast_popup.h"
#include "framework/ui/c_toast_popup_manager.h"
#include "framework/ui/popup_factory.h"
#include "popup_test_support.h"

namespace {

class ToastPopupTest : public popup_test::UITest {
 protected:
  // The base fixture has already built the canvas, so it can be named here as the topmost UI root;
  // toasts end up as its children, which the tests rely on when they search the canvas.
  ToastPopupTest() {
    CScheduleManager::Create();
    CSceneManager::SetScreenTopmostUIRoot(canvas);
    toasts = CToastPopupManager::Create();
  }
  CToastPopupManager* toasts = nullptr;
};

TEST_F(ToastPopupTest, ToastStaysOffTheStackAndLeavesTheClockAlone) {
  // Half speed differs from both a paused clock (0) and a normal one (1), so a toast that paused
  // or restored the time scale would show up in the checks below.
  engine.time().setTimeScale(0.5f);
  CToastPopup* toast = CToastPopupManager::CreateToastPopup("Saved", 1.0f);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->gameObject()->name(), "ToastPopup");
  EXPECT_EQ(toast->gameObject()->parent(), canvas);
  EXPECT_EQ(toast->gameObject()->anchoredPosition(), (qe::Vec2{360, 640}));
  EXPECT_EQ(toast->MsgText()->text, "Saved");
  EXPECT_FLOAT_EQ(toast->Duration(), 1.0f);
  EXPECT_EQ(toast->ContentRoot()->rect().size(), (qe::Vec2{720, 1280}));
  EXPECT_FALSE(nav->Contains(toast));
  EXPECT_TRUE(toast->IsIgnoreNavigationEvent());

  // The toast destroys itself when it is done, so the raw pointer must not be used after that; the
  // handle turns false instead, and the wait below depends on it.
  qe::Handle<CToastPopup> handle(toast);
  toast->ShowPopup();
  StepSeconds(0.5f);
  nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  EXPECT_FALSE(toast->IsClose());
  EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
  EXPECT_TRUE(StepUntil([&] { return !handle; }, 120));
  EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
}

TEST_F(ToastPopupTest, QueuedToastsShowOneAfterAnotherEachForItsDuration) {
  const std::vector<std::pair<std::string, float>> asked{{"first", 0.5f}, {"second", 1.0f}, {"third", 0.25f}};
  for (const auto& [msg, duration] : asked) toasts->ShowToastPopup(msg, duration);
  EXPECT_EQ(toasts->QueuedCount(), 3u);

  // Per toast: the real time at which it was fully shown and at which it began to close.
  struct Seen {
    std::string msg;
    double shownAt = -1, closingAt = -1;
  };
  std::vector<Seen> seen;
  qe::Handle<CToastPopup> current;
  // The bound is <= so that an unwanted fourth toast would still be recorded and fail the size
  // check afterwards; 600 frames are 10 s against 1.75 s of asked durations.
  for (int frame = 0; frame < 600 && seen.size() <= asked.size(); ++frame) {
    engine.step(0);
    const double now = engine.time().realtimeSinceStartup();
    std::vector<CToastPopup*> visible;
    // Passing false leaves out inactive objects, which matters because a queued toast may already
    // exist as a hidden child.
    canvas->getComponentsInChildren(visible, false);
    ASSERT_LE(visible.size(), 1u) << "never two toasts on screen";
    if (visible.empty()) {
      // An empty frame between two toasts is normal; the watch ends only when all three were seen
      // and the last one is gone.
      if (seen.size() == asked.size() && !current) break;
      continue;
    }
    CToastPopup* toast = visible.front();
    if (current.get() != toast) {
      current = toast;
      seen.push_back({toast->MsgText()->text});
    }
    // Only the first frame at full scale counts, since -1 marks a time not yet taken.
    if (seen.back().shownAt < 0 && toast->ContentRoot()->localScale().x == 1) seen.back().shownAt = now;
    if (seen.back().closingAt < 0 && toast->IsClose()) seen.back().closingAt = now;
  }
  ASSERT_EQ(seen.size(), asked.size());
  for (size_t i = 0; i < asked.size(); ++i) {
    SCOPED_TRACE(asked[i].first);
    EXPECT_EQ(seen[i].msg, asked[i].first);
    // Both times are sampled once a frame, hence a tolerance of 2.5 frames, about 0.04 s; the
    // durations lie at least 0.25 s apart, so a mixed-up one still fails.
    EXPECT_NEAR(seen[i].closingAt - seen[i].shownAt, asked[i].second, 2.5 * popup_test::kStep);
  }
  EXPECT_FALSE(toasts->IsShowToastPopup());
  EXPECT_EQ(toasts->QueuedCount(), 0u);
}

TEST_F(ToastPopupTest, ToastDestroyedWhileShownDoesNotStallTheQueue) {
  toasts->ShowToastPopup("first", 5.0f);
  toasts->ShowToastPopup("second", 0.5f);
  Steps(2);
  ASSERT_TRUE(toasts->IsShowToastPopup());
  std::vector<CToastPopup*> visible;
  canvas->getComponentsInChildren(visible, false);
  ASSERT_EQ(visible.size(), 1u);
  // Destroying the object directly skips the toast's own closing, and its 5 s are far from over,
  // so the queue can move on only if the manager copes with the loss.
  engine.destroy(visible.front()->gameObject());
  Steps(3);
  visible.clear();
  canvas->getComponentsInChildren(visible, false);
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible.front()->MsgText()->text, "second");
}

TEST_F(ToastPopupTest, CreatorCanBeReplaced) {
  std::vector<std::string> made;
  toasts->ToastPopupCreator = [&](const std::string& msg, float duration) {
    made.push_back(msg);
    return popup_factory::CreateToastPopup("Custom", canvas, {0, 0}, msg, duration);
  };
  // The creator runs inside this call, before any frame: its message is already recorded below,
  // while showing the toast takes the next step.
  toasts->ShowToastPopup("hi");
  EXPECT_EQ(made, (std::vector<std::string>{"hi"}));
  ASSERT_EQ(canvas->childCount(), 1u);
  EXPECT_EQ(canvas->child(0)->name(), "Custom");
  EXPECT_FALSE(canvas->child(0)->activeSelf()) << "waits hidden for its turn";
  Steps(1);
  EXPECT_TRUE(canvas->child(0)->activeSelf());
}

}  // namespace
