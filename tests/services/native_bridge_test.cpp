// The command channel to the native layer: sending, reply routing by command, the desktop
// native layer's answers and the off-phone behaviour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine_log.h"
#include "services/native/c_desktop_native_layer.h"
#include "services/native/c_device_msg_receiver.h"
#include "services/native/c_native_msg_sender.h"
#include "services/native/desktop_identity.h"
#include "services_fixture.h"
#include "support/temp_dir.h"

namespace {

// A native layer that only records what it is sent.
struct RecordingPlugin : INativePlugin {
  // Pairs of command and message in order of arrival, so a test can compare a whole exchange with
  // one expected vector.
  std::vector<std::pair<std::string, std::string>> sent;
  void handleGameMsg(const std::string& a_oCmd, const std::string& a_oMsg) override {
    sent.emplace_back(a_oCmd, a_oMsg);
  }
};

struct Reply {
  std::string cmd, msg;
};

// Holds both ends of the channel: the sender that takes commands and the receiver that routes
// replies to callbacks. A test either calls Record and feeds replies by hand through
// HandleDeviceMsg, or leaves the desktop layer in place and runs frames until its replies arrive.
struct NativeBridgeTest : ServicesTest {
  NativeBridgeTest() {
    sender = CNativeMsgSender::Create();
    receiver = CDeviceMsgReceiver::Create();
  }
  // Replaces the desktop layer by a recorder.
  RecordingPlugin& Record() {
    auto plugin = std::make_shared<RecordingPlugin>();
    sender->SetPlugin(plugin);
    // The fixture shares ownership, so the returned reference stays good for the whole test
    // whatever the sender does with its own pointer.
    recorder = plugin;
    return *plugin;
  }
  // The callback appends to the caller's vector by reference, so the vector has to outlive every
  // reply that can still arrive.
  NativeMsgCallback Collect(std::vector<Reply>& a_oInto) {
    return [&a_oInto](const std::string& c, const std::string& m) { a_oInto.push_back({c, m}); };
  }
  // Sends a command to the desktop layer and waits for its reply.
  std::optional<Reply> Ask(const std::string& a_oCmd, const std::string& a_oMsg = "") {
    std::vector<Reply> replies;
    sender->SendMsg(a_oCmd, a_oMsg, Collect(replies));
    // The desktop layer does not answer inside SendMsg; its reply comes through the frame loop.
    Frames(2);
    // No answer and a repeated answer both give nullopt, so a test that gets a value also knows
    // the callback ran exactly once.
    if (replies.size() != 1) return std::nullopt;
    return replies.front();
  }
  std::string AskMsg(const std::string& a_oCmd, const std::string& a_oMsg = "") {
    const std::optional<Reply> reply = Ask(a_oCmd, a_oMsg);
    // An empty message is a legitimate answer, so a missing one needs a text of its own.
    return reply ? reply->msg : "<no reply>";
  }

  CNativeMsgSender* sender = nullptr;
  CDeviceMsgReceiver* receiver = nullptr;
  std::shared_ptr<RecordingPlugin> recorder;
};

TEST_F(NativeBridgeTest, OffAPhoneEveryRequestIsAnsweredAtOnceWithNothingAndNothingIsSent) {
  // Freshly reset settings name a phone, so the off-phone path has to be chosen here.
  CServiceSettings::Get().m_ePlatform = EServicePlatform::DESKTOP;
  RecordingPlugin& plugin = Record();
  std::vector<Reply> replies;
  sender->SendGetCountryCodeMsg(Collect(replies));
  ASSERT_EQ(replies.size(), 1u);  // before any frame
  EXPECT_EQ(replies[0].cmd, "GetCountryCode");
  EXPECT_EQ(replies[0].msg, "");
  sender->SendShowToastMsg("hello");
  EXPECT_TRUE(plugin.sent.empty());
  // The callback was called directly and not left registered, so no later reply can reach it a
  // second time.
  EXPECT_FALSE(receiver->IsWaiting("GetCountryCode"));
}

TEST_F(NativeBridgeTest, ReplyReachesTheCallbackOfItsCommandOnly) {
  Record();
  std::vector<Reply> a, b;
  // Without the last argument a callback serves one reply and is then removed; passing false, as
  // for CmdB, keeps it registered.
  sender->SendMsg("CmdA", "", Collect(a));
  sender->SendMsg("CmdB", "", Collect(b), false);  // kept for every reply

  // A reply whose command has no callback is ignored and leaves the other entries alone.
  receiver->HandleDeviceMsg(R"({"Cmd":"CmdC","Msg":"nobody waits"})");
  EXPECT_TRUE(a.empty());
  EXPECT_TRUE(b.empty());

  receiver->HandleDeviceMsg(R"({"Cmd":"CmdA","Msg":"one"})");
  receiver->HandleDeviceMsg(R"({"Cmd":"CmdA","Msg":"two"})");  // a was removed by the first
  receiver->HandleDeviceMsg(R"({"Cmd":"CmdB","Msg":"x"})");
  receiver->HandleDeviceMsg(R"({"Cmd":"CmdB","Msg":"y"})");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].cmd, "CmdA");
  EXPECT_EQ(a[0].msg, "one");
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[1].msg, "y");
  EXPECT_FALSE(receiver->IsWaiting("CmdA"));
  EXPECT_TRUE(receiver->IsWaiting("CmdB"));
  // A kept callback is not removed by replies, so it has to be taken out by name.
  receiver->RemoveCallbackInfo("CmdB");
  EXPECT_FALSE(receiver->IsWaiting("CmdB"));
}

TEST_F(NativeBridgeTest, ABadReplyIsDroppedAndTheCallbackKeepsWaiting) {
  Record();
  std::vector<Reply> replies;
  sender->SendMsg("CmdA", "", Collect(replies));
  // In turn: nothing at all, text that is not JSON, an array instead of an object, no command, a
  // command that is a number, and an object cut off before its closing brace. The last one names
  // CmdA, yet an incomplete message must not count as its reply.
  for (const char* bad : {"", "not json", "[1,2]", R"({"Msg":"x"})", R"({"Cmd":5,"Msg":"x"})", R"({"Cmd":"CmdA")"})
    receiver->HandleDeviceMsg(bad);
  EXPECT_TRUE(replies.empty());
  EXPECT_TRUE(receiver->IsWaiting("CmdA"));
}

TEST_F(NativeBridgeTest, ReplyMessageIsReadAsText) {
  Record();
  // A missing Msg and a null one both read as the empty string, while a nested object is handed on
  // as its compact JSON text for the callback to parse.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"Cmd":"CmdA","Msg":"text"})", "text"},
      {R"({"Cmd":"CmdA"})", ""},
      {R"({"Cmd":"CmdA","Msg":null})", ""},
      {R"({"Cmd":"CmdA","Msg":{"Result":"True"}})", R"({"Result":"True"})"},
  };
  for (const auto& [reply, expected] : cases) {
    std::vector<Reply> replies;
    // The request is sent again in each round because the previous reply removed its callback.
    sender->SendMsg("CmdA", "", Collect(replies));
    receiver->HandleDeviceMsg(reply);
    ASSERT_EQ(replies.size(), 1u) << reply;
    EXPECT_EQ(replies[0].msg, expected) << reply;
  }
}

TEST_F(NativeBridgeTest, ASecondRequestBeforeTheReplyIsNeverAnswered) {
  std::vector<Reply> first, second;
  sender->SendGetDeviceIDMsg(Collect(first));
  // Both requests go out before any frame runs, so the first callback is still registered here. It
  // keeps its place, and the second is dropped rather than queued or swapped in.
  sender->SendGetDeviceIDMsg(Collect(second));
  Frames(3);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(IsWellFormedDeviceID(first[0].msg)) << first[0].msg;
  EXPECT_TRUE(second.empty());
}

TEST_F(NativeBridgeTest, ACallbackMaySendItsOwnCommandAgain) {
  std::vector<Reply> again;
  int calls = 0;
  sender->SendGetCountryCodeMsg([&](const std::string&, const std::string&) {
    ++calls;
    // This works only if the receiver takes the entry out before it runs the callback. Were it
    // still registered, this inner request would count as a second one before the reply and go
    // unanswered, as in the test above.
    sender->SendGetCountryCodeMsg(Collect(again));
  });
  Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(again.size(), 1u);
}

TEST_F(NativeBridgeTest, MessagesAreCompactJsonOfStrings) {
  RecordingPlugin& plugin = Record();
  sender->SendSetBuildModeMsg(false);
  // A null callback is accepted and the command still goes out. The number 30 travels as the
  // string "30".
  sender->SendGetStoreVersionMsg("com.example.quenlode", "1.0.3", 30, nullptr);
  sender->SendShowAlertMsg("T", "M \"quoted\"", "Yes", "No", nullptr);
  sender->SendVibrateMsg(EVibrateType::IMPACT, EVibrateStyle::MEDIUM, DefaultVibrateDuration(EVibrateStyle::MEDIUM));
  sender->SendActivityIndicatorMsg(true);
  sender->SendActivityIndicatorMsg(false);
  // Commands with a single value send it as a bare word: false becomes "Release" for the build
  // mode, and the indicator sends "True" or "False". The others send an object whose values are
  // all strings, with quotes escaped and the fields in a fixed order, since the comparison is made
  // on the exact text.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"SetBuildMode", "Release"},
      {"GetStoreVersion", R"({"AppID":"com.example.quenlode","Version":"1.0.3","Timeout":"30"})"},
      {"ShowAlert", R"({"Title":"T","Msg":"M \"quoted\"","OKBtnText":"Yes","CancelBtnText":"No"})"},
      {"Vibrate", R"({"Type":"2","Style":"1","Duration":"0.1","Intensity":"1"})"},
      {"ActivityIndicator", "True"},
      {"ActivityIndicator", "False"},
  };
  EXPECT_EQ(plugin.sent, expected);
}

// --- the desktop native layer

TEST_F(NativeBridgeTest, DeviceIDIsMadeOnceAndKeptInTheDataFolder) {
  const std::optional<Reply> first = Ask("GetDeviceID");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->cmd, "GetDeviceID");
  ASSERT_TRUE(IsWellFormedDeviceID(first->msg));
  // The id must already be on disk when the reply arrives, alone on the first line.
  std::ifstream file(DataPath(CDesktopNativeLayer::kDeviceIDFileName));
  std::string kept;
  std::getline(file, kept);
  EXPECT_EQ(kept, first->msg);

  // A later run (a new native layer) reads the same id back.
  sender->SetPlugin(std::make_shared<CDesktopNativeLayer>());
  // The new layer shares no members with the old one, so an equal id shows that it was stored and
  // read back.
  const std::optional<Reply> again = Ask("GetDeviceID");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->msg, first->msg);
}

TEST_F(NativeBridgeTest, DamagedDeviceIDFileIsReplaced) {
  // Written before the first request, so the layer meets the bad content when it first looks for
  // an id. The text must not be passed on as the device id.
  std::ofstream(DataPath(CDesktopNativeLayer::kDeviceIDFileName)) << "'; rm -rf /\n";
  const std::optional<Reply> reply = Ask("GetDeviceID");
  ASSERT_TRUE(reply);
  EXPECT_TRUE(IsWellFormedDeviceID(reply->msg)) << reply->msg;
  // Loading once more gives the id from the reply, which shows that the replacement was stored and
  // not just returned.
  EXPECT_EQ(LoadOrCreateDeviceID(DataPath(CDesktopNativeLayer::kDeviceIDFileName)), reply->msg);
}

TEST_F(NativeBridgeTest, DeviceIDFileIsNeverWrittenThroughALink) {
  const std::string other = DataPath("someone_elses_file.txt");
  std::ofstream(other) << "precious\n";
  // The id file's name now leads to another file. Opening it for writing in the usual way would
  // follow the link and overwrite that file.
  std::filesystem::create_symlink(other, DataPath(CDesktopNativeLayer::kDeviceIDFileName));
  const std::optional<Reply> reply = Ask("GetDeviceID");
  ASSERT_TRUE(reply);
  EXPECT_TRUE(IsWellFormedDeviceID(reply->msg));
  std::ifstream in(other);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "precious");
  // The link itself was replaced by a plain file, and the file it pointed to kept its line.
  EXPECT_FALSE(std::filesystem::is_symlink(DataPath(CDesktopNativeLayer::kDeviceIDFileName)));
}

TEST(DesktopIdentity, TheIDSurvivesTheLossOfEitherCopy) {
  TempDir dir;
  const std::string path = dir.file("DesktopDeviceID.txt");
  engine_log::SetEcho(false);
  const std::string id = LoadOrCreateDeviceID(path);
  ASSERT_TRUE(IsWellFormedDeviceID(id));
  struct Case {
    const char* name;
    const char* damage;  // what the file holds afterwards (nullptr: removed)
  };
  // Each round spoils only the main file, so the id has to come from the copy kept beside it under
  // ".bak". That copy must survive all three rounds: a load that copied the damaged text over it
  // would lose the id.
  for (const Case& c : {Case{"emptied by a kill", ""}, Case{"cut off", "3F2504E0-4F89"}, Case{"removed", nullptr}}) {
    if (c.damage)
      std::ofstream(path, std::ios::trunc) << c.damage;
    else
      std::filesystem::remove(path);
    EXPECT_EQ(LoadOrCreateDeviceID(path), id) << c.name;
  }
  // Both copies gone: the id the app info holds is taken back.
  std::filesystem::remove(path);
  std::filesystem::remove(path + ".bak");
  EXPECT_EQ(LoadOrCreateDeviceID(path, id), id);
  // The two disagree (left by older runs): the app info's id is the truth, and the file follows.
  const std::string other = MakeDeviceID();
  // A well-formed id in the second argument outranks the stored one. The next call passes no such
  // id and still gets this one, so the file was rewritten.
  EXPECT_EQ(LoadOrCreateDeviceID(path, other), other);
  EXPECT_EQ(LoadOrCreateDeviceID(path), other);
  // An app info without a usable id does not replace the kept one.
  EXPECT_EQ(LoadOrCreateDeviceID(path, "Unknown"), other);
  engine_log::SetEcho(true);
}

TEST(DesktopIdentity, NewIDsAreVersion4UuidsAndDiffer) {
  const std::string a = MakeDeviceID(), b = MakeDeviceID();
  EXPECT_TRUE(IsWellFormedDeviceID(a));
  // The groups have 8, 4, 4, 4 and 12 digits with dashes between, so index 14 (8+1+4+1) starts the
  // third group and holds the version, and index 19 starts the fourth and holds the variant.
  EXPECT_EQ(a[14], '4');
  EXPECT_NE(std::string("89AB").find(a[19]), std::string::npos);
  EXPECT_NE(a, b);
  // This one has 35 characters, one short of the 36 needed; the next has the right length but an x
  // where the first dash belongs.
  EXPECT_FALSE(IsWellFormedDeviceID("3F2504E0-4F89-41D3-9A0C-0305E82C330"));
  EXPECT_FALSE(IsWellFormedDeviceID("3F2504E0x4F89-41D3-9A0C-0305E82C3301"));
}

TEST(DesktopIdentity, CountryFromLocaleName) {
  // The country is the two letters after the underscore, given in upper case, and only when the
  // name ends there or goes on with a dot or an at sign. So "en_us" gives US, "en_USA" gives
  // nothing because a third letter follows, and "x_1Z" fails on its digit.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"ko_KR.UTF-8", "KR"},
      {"de_DE@euro", "DE"},
      {"en_us", "US"},
      {"pt_BR", "BR"},
      {"C", ""},
      {"POSIX", ""},
      {"en", ""},
      {"C.UTF-8", ""},
      {"en_USA", ""},
      {"sr_RS@latin", "RS"},
      {"_", ""},
      {"x_1Z", ""},
  };
  for (const auto& [locale, country] : cases) EXPECT_EQ(CountryFromLocale(locale), country) << locale;
}

// Sets an environment variable for one scope.
struct EnvOverride {
  EnvOverride(const char* a_oName, const char* a_oValue) : name(a_oName) {
    // The old value is copied because the pointer from getenv may not survive the setenv below. If
    // the variable was not set, saved stays empty and the destructor unsets it again.
    if (const char* old = std::getenv(a_oName)) saved = old;
    if (a_oValue) {
      setenv(a_oName, a_oValue, 1);
    } else {
      unsetenv(a_oName);
    }
  }
  ~EnvOverride() {
    if (saved) {
      setenv(name, saved->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // Only the pointer is kept, so the name has to outlive this object; the tests pass string
  // literals.
  const char* name;
  std::optional<std::string> saved;
};

TEST_F(NativeBridgeTest, CountryComesFromTheSettingThenTheLocaleThenUS) {
  // LC_ALL outranks LANG, so a value from the machine running the test would hide the LANG cases
  // below.
  EnvOverride all("LC_ALL", nullptr);
  {
    EnvOverride lang("LANG", "ko_KR.UTF-8");
    EXPECT_EQ(AskMsg("GetCountryCode"), "KR");
    // Overrides are undone in reverse order, so at the end of this block LC_ALL goes back to
    // unset, not to the machine's value.
    EnvOverride override("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(AskMsg("GetCountryCode"), "FR");
    CServiceSettings::Get().m_oCountryCode = "DE";
    EXPECT_EQ(AskMsg("GetCountryCode"), "DE");
  }
  CServiceSettings::Get().m_oCountryCode.clear();
  // "C" names no country, and with the setting cleared as well only the US fallback is left.
  EnvOverride lang("LANG", "C");
  EXPECT_EQ(AskMsg("GetCountryCode"), "US");
}

TEST_F(NativeBridgeTest, StoreVersionReply) {
  const std::string ask = R"({"AppID":"com.example.quenlode","Version":"1.0.3","Timeout":"30"})";
  // With no store version set, the version in the question is echoed, so the caller sees itself as
  // up to date.
  EXPECT_EQ(AskMsg("GetStoreVersion", ask), R"({"Result":"True","Version":"1.0.3"})");
  CServiceSettings::Get().m_oStoreVersion = "1.1.0";
  EXPECT_EQ(AskMsg("GetStoreVersion", ask), R"({"Result":"True","Version":"1.1.0"})");
  // A request that can't be parsed still gets a reply, with Result "False", so the caller is not
  // left waiting.
  EXPECT_EQ(AskMsg("GetStoreVersion", "garbage"), R"({"Result":"False","Version":""})");
}

TEST_F(NativeBridgeTest, CommandsWithoutReplyGetNoneAndTheirCallbackWaitsForEver) {
  // An unknown command behaves like a known one that has no reply: nothing comes back and the
  // callback stays registered.
  for (const char* cmd : {"SetBuildMode", "ShowToast", "Vibrate", "ActivityIndicator", "NoSuchCommand"}) {
    EXPECT_FALSE(Ask(cmd, "True")) << cmd;
    EXPECT_TRUE(receiver->IsWaiting(cmd)) << cmd;
  }
}

TEST_F(NativeBridgeTest, ToastSpinnerAndAlertGoToTheirHooks) {
  std::vector<std::string> toasts;
  std::vector<bool> spinner;
  std::vector<STNativeAlertInfo> alerts;
  std::function<void(const std::string&)> answer;
  auto& hooks = CDesktopNativeLayer::Hooks();
  // The hooks are reached through a static function, not through one layer object. They capture
  // locals by reference, so they must not be called once this test has ended.
  hooks.m_oShowToast = [&](const std::string& t) { toasts.push_back(t); };
  hooks.m_oActivityIndicator = [&](bool on) { spinner.push_back(on); };
  hooks.m_oShowAlert = [&](const STNativeAlertInfo& info, std::function<void(const std::string&)> reply) {
    alerts.push_back(info);
    // Keeping the reply function lets the test answer later, as a player would, instead of inside
    // the hook.
    answer = std::move(reply);
  };

  sender->SendShowToastMsg("Saved");
  sender->SendActivityIndicatorMsg(true);
  sender->SendActivityIndicatorMsg(false);
  std::vector<Reply> replies;
  sender->SendShowAlertMsg("Update", "A new version is out", "Update", "Later", Collect(replies));
  // No frame has run yet: the hooks are called while the command is being sent, and only replies
  // wait for the frame loop.
  EXPECT_EQ(toasts, std::vector<std::string>{"Saved"});
  EXPECT_EQ(spinner, (std::vector<bool>{true, false}));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].m_oTitle, "Update");
  EXPECT_EQ(alerts[0].m_oCancelBtnText, "Later");

  Frames(2);
  EXPECT_TRUE(replies.empty());  // the player has not pressed a button yet
  answer("OK");
  answer("Cancel");  // a second press is not a second answer
  Frames(2);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].cmd, "ShowAlert");
  EXPECT_EQ(replies[0].msg, "OK");
}

TEST_F(NativeBridgeTest, WithoutAnAlertHookTheSafeButtonAnswers) {
  const std::string twoButtons = R"({"Title":"T","Msg":"M","OKBtnText":"Yes","CancelBtnText":"No"})";
  const std::string oneButton = R"({"Title":"T","Msg":"M","OKBtnText":"OK","CancelBtnText":""})";
  // The safe button is Cancel when there is one. With an empty cancel text the alert has only OK,
  // so OK is the answer.
  EXPECT_EQ(AskMsg("ShowAlert", twoButtons), "Cancel");
  EXPECT_EQ(AskMsg("ShowAlert", oneButton), "OK");
}

TEST_F(NativeBridgeTest, VibrationIsWrittenToTheLog) {
  std::vector<std::string> lines;
  CServiceLog::SetSink([&](EServiceLogLevel, const std::string& line) { lines.push_back(line); });
  sender->SendVibrateMsg(EVibrateType::IMPACT, EVibrateStyle::HEAVY, DefaultVibrateDuration(EVibrateStyle::HEAVY));
  // Checked without running a frame: the line is written while the command is being sent.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "[NativeLayer] vibrate IMPACT HEAVY for 0.15 s at intensity 1");
}

TEST_F(NativeBridgeTest, ShareOnTheDesktopReportsNotShared) {
  std::optional<EShareResult> result;
  sender->SendShareMsg("Try this puzzle", [&](EShareResult r, const std::string&) { result = r; });
  // The callback has run by the time SendShareMsg returns, as no frame passes in between.
  EXPECT_EQ(result, EShareResult::NOT_SHARED);
}

}  // namespace
