// Run-time permissions: the request, the looks every 0.15 s and the 15 s limit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/native/c_permission_manager.h"
#include "services_fixture.h"

namespace {

// Stands in for the system's permission prompt. The backend notes when a request came and reports
// it granted after a chosen delay, while the callback notes each answer and its time, so tests can
// check both how often and how late the manager answers.
struct PermissionTest : ServicesTest {
  PermissionTest() { permissions = CPermissionManager::Create(); }
  static constexpr double kLook = CPermissionManager::kCheckPeriod;
  // Real time rather than game time, as the manager keeps looking while the game clock is stopped.
  double Now() const { return qe::Engine::get().time().realtimeSinceStartup(); }

  // A system whose prompt the player answers a_fAfter seconds after the request (never: < 0).
  void GrantAfter(float a_fAfter) {
    permissions->SetBackend({[this, a_fAfter](const std::string&) {
                               // Nothing is granted before a request was made, and a negative
                               // delay is never granted. The small margin absorbs rounding in the
                               // summed frame times.
                               return requestedAt && a_fAfter >= 0 && Now() - *requestedAt >= a_fAfter - 1e-6;
                             },
                             [this](const std::string& p) {
                               requests.push_back(p);
                               requestedAt = Now();
                             }});
  }
  void Request(const char* a_oPermission = "android.permission.POST_NOTIFICATIONS") {
    permissions->RequestPermission(a_oPermission, [this](CPermissionManager* sender, bool granted) {
      EXPECT_EQ(sender, permissions);
      answers.push_back(granted);
      answeredAt = Now();
    });
  }

  CPermissionManager* permissions = nullptr;
  std::vector<std::string> requests;
  std::optional<double> requestedAt, answeredAt;
  std::vector<bool> answers;
};

TEST_F(PermissionTest, GrantedAfterTwoSecondsIsReportedAtTheNextLook) {
  GrantAfter(2.0f);
  Request();
  EXPECT_EQ(requests, std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
  // 119 frames at 60 a second make about 1.98 s, just short of the grant.
  Frames(60 * 2 - 1);
  EXPECT_TRUE(answers.empty());
  Frames(60);
  ASSERT_EQ(answers, std::vector<bool>{true});
  // The first look after the grant reports it: no later than one look (and a frame) after it.
  const double waited = *answeredAt - *requestedAt;
  EXPECT_GE(waited, 2.0 - 1e-6);
  EXPECT_LE(waited, 2.0 + PermissionTest::kLook + 1.0 / 60 + 1e-6);
}

TEST_F(PermissionTest, NeverGrantedReportsFalseAfterFifteenSecondsOnce) {
  GrantAfter(-1);
  Request();
  // 870 frames are 14.5 s, half a second before the limit; the next 120 go to 16.5 s, well past
  // it.
  Frames(60 * 15 - 30);
  EXPECT_TRUE(answers.empty());
  Frames(60 * 2);
  ASSERT_EQ(answers, std::vector<bool>{false});
  const double waited = *answeredAt - *requestedAt;
  EXPECT_GE(waited, 15.0 - 1e-3);
  EXPECT_LE(waited, 15.0 + PermissionTest::kLook + 1.0 / 60);
  // One more second, long enough for several looks, to show that the answer is not repeated.
  Frames(60);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PermissionTest, TheDesktopGrantsEverythingAtTheFirstLookEvenWithTheClockStopped) {
  engine.time().setTimeScale(0);  // a popup is up
  EXPECT_TRUE(permissions->IsEnablePermission("android.permission.CAMERA"));
  Request("android.permission.CAMERA");
  // 12 frames are 0.2 s, enough for the first look at 0.15 s.
  Frames(12);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(PermissionTest, ADestroyedManagerNeverCallsBack) {
  GrantAfter(1.0f);
  Request();
  // The request is still open at this point. The 2 s that follow run past the grant at 1 s, when a
  // living manager would have answered.
  engine.destroy(permissions->gameObject());
  Frames(120);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
