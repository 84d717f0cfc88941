/*
 * Exercises the way a message travels from the coloured ShowLog helpers, through the engine_log
 * handlers, into the text file kept by a CLogManager. A handler registered before each test copies
 * what arrives into `logged`, so delivery can be checked apart from the file. Tests that compare
 * whole records pin the manager's clock first, because each record opens with the time. A manager
 * has to be given its path with Setup before the writes it is meant to record, and it stops
 * listening when it is destroyed or unregistered. The last test does the same with the manager
 * reached through Instance() while an engine runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "framework/log/log_func.h"
#include "framework/log/log_manager.h"
#include "framework/storage/file_io.h"
#include "platform/core/engine_log.h"
#include "platform/engine.h"
#include "support/temp_dir.h"

namespace {

// The strings are copies because the handler is handed string views, which own no characters and
// may not outlive the call.
struct Logged {
  ELogType type;
  std::string message;
  std::string trace;
};

class LogTest : public ::testing::Test {
 protected:
  // The handler captures `this`, and the same address serves as its owner key. TearDown must
  // therefore remove it before the test object goes, or a later write would call into a dead
  // object.
  void SetUp() override {
    engine_log::SetEcho(false);
    engine_log::AddHandler(this, [this](std::string_view m, std::string_view t, ELogType type) {
      logged.push_back({type, std::string(m), std::string(t)});
    });
  }
  void TearDown() override {
    engine_log::RemoveHandler(this);
    engine_log::SetEcho(true);
  }

  // An unreadable file gives "<missing>" instead of an empty string, so a failed comparison tells
  // an absent file from an empty one.
  std::string FileText(const std::string& path) {
    auto bytes = file_io::ReadFileBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
  }
  // With the time fixed, an expected record can be built by MakeLogRecord from the same date and
  // compared byte for byte.
  static void FixClock(CLogManager& m) {
    m.SetClock([] { return STDateTime{2024, 7, 8, 9, 10, 11}; });
  }

  std::vector<Logged> logged;
  TempDir dir;
};

// Two hex digits per channel, red first and alpha last: FFA500FF is red 255, green 165, blue 0,
// alpha 255.
TEST_F(LogTest, ColoursAreWrittenAsRRGGBBAA) {
  EXPECT_EQ(log_func::ColorToHex(KDefine::B_LOG_COLOR_INFO), "00FF00FF");
  EXPECT_EQ(log_func::ColorToHex(KDefine::B_LOG_COLOR_WARNING), "FFA500FF");
  EXPECT_EQ(log_func::ColorToHex(KDefine::B_LOG_COLOR_ERROR), "FF0000FF");
  EXPECT_EQ(log_func::ColorToHex(KDefine::B_LOG_COLOR_SETUP), "0000FFFF");
  EXPECT_EQ(log_func::ColorToHex(KDefine::B_LOG_COLOR_PLUGIN), "FFEB04FF");
  EXPECT_EQ(log_func::ColorToHex(KDefine::B_LOG_COLOR_PLATFORM_INFO), "FF0000FF");
}

TEST_F(LogTest, MessagesAreColouredThenFilled) {
  ShowLogError("Error: Obj {0} not found", "CloseBtn");
  ShowLogWarning("{0} of {1}", 3, 7);
  // A colour as the second argument selects the form that does deliver. It takes no place in the
  // text: {0} is filled by "setup" and {1} by the bool, printed as a word.
  ShowLog("{0} is {1}", KDefine::B_LOG_COLOR_SETUP, "setup", true);
  ShowLog("never shown {0}", 1);  // plain ShowLog is off in this build
  // Stops the test here on a wrong count, since the indexing below would otherwise read past the
  // end.
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged[0].type, ELogType::ERROR);
  EXPECT_EQ(logged[0].message, "<color=#FF0000FF>Error: Obj CloseBtn not found</color>");
  EXPECT_NE(logged[0].trace.find("log_test.cpp"), std::string::npos);  // the caller is the trace
  EXPECT_EQ(logged[1].type, ELogType::WARNING);
  EXPECT_EQ(logged[1].message, "<color=#FFA500FF>3 of 7</color>");
  EXPECT_EQ(logged[2].type, ELogType::LOG);
  EXPECT_EQ(logged[2].message, "<color=#0000FFFF>setup is true</color>");
}

// Too few arguments and an unclosed brace each still give one message. The first is checked to
// hold both the raw format and the complaint, so the caller's text is not lost.
TEST_F(LogTest, ABadFormatIsLoggedNotThrown) {
  ShowLogError("Error: {0} and {1}", "only one");
  ShowLogError("Error: {oops");
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[0].message.find("Error: {0} and {1}"), std::string::npos);
  EXPECT_NE(logged[0].message.find("bad log format"), std::string::npos);
}

TEST_F(LogTest, HandlersRegisterOncePerOwner) {
  int calls = 0;
  engine_log::AddHandler(&calls, [&](std::string_view, std::string_view, ELogType) { ++calls; });
  // The same owner key replaces the earlier handler. One write then adds 10; with both handlers
  // kept it would add 11, and a failed removal would let "y" bring it to 20.
  engine_log::AddHandler(&calls, [&](std::string_view, std::string_view, ELogType) { calls += 10; });
  engine_log::Write(ELogType::LOG, "x", "");
  engine_log::RemoveHandler(&calls);
  engine_log::Write(ELogType::LOG, "y", "");
  EXPECT_EQ(calls, 10);
}

TEST_F(LogTest, OtherThreadsAreHeardOnTheMainThread) {
  // Joining first means the write is over when `logged` is checked. An empty list then shows that
  // the message is queued, not merely late.
  std::thread([] { engine_log::Write(ELogType::ERROR, "from a worker", "t\n"); }).join();
  EXPECT_TRUE(logged.empty());
  engine_log::DeliverPending();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].message, "from a worker");
}

// The date is written month first, so {2024, 7, 8} becomes 07/08/2024, and the type is spelled out
// as a word.
TEST_F(LogTest, RecordHasTheFixedForm) {
  EXPECT_EQ(CLogManager::MakeLogRecord({2024, 7, 8, 9, 10, 11}, ELogType::ERROR, "Boom", "at A\nat B\n"),
            "[07/08/2024 09:10:11]\nLogType: Error\nCondition: Boom\nStackTrace:\nat A\nat B\n"
            "==============================\n\n");
  // A trace without its own final line break gets one, so the separator starts a line.
  EXPECT_EQ(CLogManager::MakeLogRecord({2024, 7, 8, 9, 10, 11}, ELogType::ASSERT, "c", ""),
            "[07/08/2024 09:10:11]\nLogType: Assert\nCondition: c\nStackTrace:\n\n"
            "==============================\n\n");
}

TEST_F(LogTest, OnlyErrorsAssertionsAndExceptionsReachTheFile) {
  // The Quenlode folder is not made here, so the first record that is written has to create it
  // along with the file.
  std::string path = dir.file("Quenlode/Log.txt");
  CLogManager manager;
  FixClock(manager);
  manager.Setup(path);
  engine_log::Write(ELogType::WARNING, "careful", "w\n");
  engine_log::Write(ELogType::LOG, "hello", "l\n");
  // Neither Setup nor the two lesser types may create the file; it first appears with the
  // exception below.
  EXPECT_FALSE(std::filesystem::exists(path));

  engine_log::Write(ELogType::EXCEPTION, "NullReference", "at Update\n");
  std::string text = FileText(path);
  EXPECT_EQ(text,
            CLogManager::MakeLogRecord({2024, 7, 8, 9, 10, 11}, ELogType::EXCEPTION, "NullReference", "at Update\n"));
  // Skips the time line and takes 20 characters: 18 for "LogType: Exception", one line break, and
  // the C of "Condition".
  EXPECT_EQ(text.substr(text.find('\n') + 1, 20), "LogType: Exception\nC");

  ShowLogError("Error: {0} not found", "Bg");
  engine_log::Write(ELogType::ASSERT, "a > b", "");
  // The manager's text in memory and the file must agree after several records, not just after the
  // first.
  EXPECT_EQ(FileText(path), manager.Text());
  EXPECT_NE(manager.Text().find("Condition: <color=#FF0000FF>Error: Bg not found</color>"), std::string::npos);
  EXPECT_NE(manager.Text().find("LogType: Assert"), std::string::npos);
}

TEST_F(LogTest, ARestartAppendsToTheEarlierRecords) {
  std::string path = dir.file("Log.txt");
  {
    // The inner scope plays the part of one run: leaving it destroys the manager and ends its
    // listening.
    CLogManager first;
    FixClock(first);
    first.Setup(path);
    first.Setup(path);  // set up twice, still one handler
    engine_log::Write(ELogType::ERROR, "first run", "");
  }
  engine_log::Write(ELogType::ERROR, "between runs", "");  // nobody listens to the file now
  CLogManager second;
  FixClock(second);
  second.Setup(path);
  engine_log::Write(ELogType::ERROR, "second run", "");
  std::string text = FileText(path);
  // Full equality catches a lost earlier record as well as a doubled one, which a second handler
  // from the repeated Setup would write.
  EXPECT_EQ(text, CLogManager::MakeLogRecord({2024, 7, 8, 9, 10, 11}, ELogType::ERROR, "first run", "") +
                      CLogManager::MakeLogRecord({2024, 7, 8, 9, 10, 11}, ELogType::ERROR, "second run", ""));
}

TEST_F(LogTest, TheFileKeepsOnlyTheNewestCharacters) {
  std::string path = dir.file("Log.txt");
  CLogManager manager;
  FixClock(manager);
  // The limit counts characters from the end. The record closes with the separator and two line
  // breaks, so 30 keeps 28 equals signs and both breaks, and the Korean text falls away.
  manager.Setup(path, 30);
  engine_log::Write(ELogType::ERROR, "오류가 났어요", "");  // Korean: three bytes a character
  std::string full = CLogManager::MakeLogRecord({2024, 7, 8, 9, 10, 11}, ELogType::ERROR, "오류가 났어요", "");
  std::string tail = full.substr(full.size() - 30);  // the end is ASCII, 30 characters
  EXPECT_EQ(FileText(path), tail);

  CLogManager wide;
  FixClock(wide);
  wide.Setup(dir.file("Wide.txt"), 3);
  // Called directly instead of through engine_log, so `manager` does not hear it. A limit of 3
  // leaves one equals sign and the two line breaks.
  wide.OnReceiveLog("x", "가나다라\n", ELogType::ERROR);
  EXPECT_EQ(FileText(dir.file("Wide.txt")), "=\n\n");
  wide.Unregister();
  manager.Unregister();
}

TEST_F(LogTest, AFailedWriteKeepsTheTextForTheNextRecord) {
  std::filesystem::create_directories(dir.path() / "Log.txt");  // a folder where the file should be
  std::string path = dir.file("Log.txt");
  CLogManager manager;
  FixClock(manager);
  manager.Setup(path);
  testing::internal::CaptureStderr();
  // Whatever reaches stderr during the failing write is captured, and the next call ends the
  // capture and drops the text.
  engine_log::Write(ELogType::ERROR, "lost?", "");
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(manager.IsFileUpToDate());
  std::filesystem::remove(path);
  // The path is free again, so this write must bring out the held record together with its own.
  engine_log::Write(ELogType::ERROR, "no", "");
  EXPECT_TRUE(manager.IsFileUpToDate());
  EXPECT_NE(FileText(path).find("Condition: lost?"), std::string::npos);
  EXPECT_NE(FileText(path).find("Condition: no"), std::string::npos);
}

TEST_F(LogTest, TheRunsManagerKeepsItsFileInTheWritableFolder) {
  qe::EngineConfig config;
  config.fixedDt = 1.0f / 60;
  config.dataDir = dir.file("data");
  qe::Engine engine(config);
  CLogManager* manager = CLogManager::Instance();
  const std::string path = dir.file("data/Quenlode/Log.txt");
  EXPECT_EQ(manager->Filepath(), path);

  engine_log::Write(ELogType::WARNING, "careful", "");
  EXPECT_FALSE(std::filesystem::exists(path));
  ShowLogError("Error: Obj {0} not found", "CloseBtn");
  EXPECT_NE(FileText(path).find("Condition: <color=#FF0000FF>Error: Obj CloseBtn not found</color>\n"),
            std::string::npos);

  // Once destroyed it no longer listens; the next run's manager goes on with the same file.
  qe::Handle<CLogManager> first = manager;
  // The object is gone after the step, not at the call, which is why the handle is tested after
  // step(0).
  engine.destroy(manager->gameObject());
  engine.step(0);
  ASSERT_FALSE(first);
  engine_log::Write(ELogType::ERROR, "nobody hears this", "");
  EXPECT_EQ(FileText(path).find("nobody hears this"), std::string::npos);
  // Instance() is asked again because `manager` now points at a destroyed object. Finding CloseBtn
  // shows that the earlier records were carried over.
  EXPECT_NE(CLogManager::Instance()->Text().find("CloseBtn"), std::string::npos);
}

}  // namespace
