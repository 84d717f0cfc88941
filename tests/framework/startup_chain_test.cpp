// The start-up chain's decisions: which countries are asked for consent, and what the set-up
// scene makes of the device's replies.
#include <gtest/gtest.h>

#include "framework/core/static_state.h"
#include "framework/scene/c_agree_scene_manager.h"
#include "framework/scene/c_setup_scene_manager.h"
#include "framework/storage/app_info_storage.h"
#include "platform/engine.h"
#include "support/fixed_step_engine.h"

namespace {

TEST(StartupChain, CountriesThatNeedConsent) {
  struct Case {
    const char* code;
    bool need;
  };
  const Case cases[] = {{"KR", true},  {"kr", true},  {"DE", true},  {"de", true}, {"EL", true},      {"SE", true},
                        {"GR", false}, {"US", false}, {"GB", false}, {"", false},  {"Unknown", false}};
  for (const Case& c : cases) EXPECT_EQ(CAgreeSceneManager::IsNeedAgreement(c.code), c.need) << c.code;
}

// A set-up controller with the device left out: it records what it would ask next.
class TestSetup : public CSetupSceneManager {
 public:
  bool mobile = true;
  int countryRequests = 0;
  std::string knownCountry;

 protected:
  void RequestCountryCode() override { ++countryRequests; }
  void OnCountryCodeKnown(const std::string&, const std::string& a_oCode) override { knownCountry = a_oCode; }
  bool IsMobilePlatform() const override { return mobile; }
};

struct SetupReplies : ::testing::Test {
  SetupReplies() : engine(FixedStepConfig("startup-chain")) {
    static_state::ResetAll();
    // Built inactive so its controller's start-up does not run: only its reply handling is tested.
    holder = engine.createObject("Holder");
    holder->setActive(false);
    setup = engine.createObject("SceneManager", holder)->addComponent<TestSetup>();
    storage = CAppInfoStorage::Create();
  }
  ~SetupReplies() override { static_state::ResetAll(); }
  qe::Engine engine;
  qe::GameObject* holder = nullptr;
  TestSetup* setup = nullptr;
  CAppInfoStorage* storage = nullptr;
};

TEST_F(SetupReplies, AnEmptyDeviceIdIsStoredAsUnknownThenTheCountryIsAsked) {
  setup->OnReceiveDeviceMsg("GetDeviceID", "");
  EXPECT_EQ(storage->AppInfo().DeviceID(), "Unknown");
  EXPECT_EQ(setup->countryRequests, 1);
  setup->OnReceiveDeviceMsg("GetDeviceID", "ABC-123");  // an unknown id is replaced
  EXPECT_EQ(storage->AppInfo().DeviceID(), "ABC-123");
  setup->OnReceiveDeviceMsg("GetDeviceID", "OTHER");  // a known one stays
  EXPECT_EQ(storage->AppInfo().DeviceID(), "ABC-123");
}

TEST_F(SetupReplies, ALowerCaseCountryIsStoredUpperCased) {
  setup->OnReceiveDeviceMsg("GetCountryCode", "de");
  EXPECT_EQ(storage->CountryCode(), "DE");
  EXPECT_EQ(setup->knownCountry, "DE");
  EXPECT_TRUE(CSceneManager::IsSetup());
  EXPECT_TRUE(CAgreeSceneManager::IsNeedAgreement(storage->CountryCode()));
}

TEST_F(SetupReplies, AMissingCountryIsUnknownOnAPhoneAndKoreaElsewhere) {
  setup->OnReceiveDeviceMsg("GetCountryCode", "");
  EXPECT_EQ(storage->CountryCode(), "Unknown");
  setup->mobile = false;
  setup->OnReceiveDeviceMsg("GetCountryCode", "US");
  EXPECT_EQ(storage->CountryCode(), "KR");
}

TEST_F(SetupReplies, OtherCommandsAreIgnored) {
  setup->OnReceiveDeviceMsg("ShowToast", "hello");
  EXPECT_FALSE(CSceneManager::IsSetup());
  EXPECT_EQ(setup->countryRequests, 0);
}

}  // namespace
