#include <gtest/gtest.h>

#include "framework/storage/file_io.h"
#include "platform/core/engine_log.h"
#include "player/save_file.h"
#include "player/user_log.h"
#include "player/utf16_text.h"
#include "support/temp_dir.h"

namespace {

TEST(UserLogCodec, StoredFormAndReading) {
  UserLog fresh;
  EXPECT_EQ(user_log::ToJsonText(&fresh), "[-1]");
  UserLog agreed{1};
  EXPECT_EQ(user_log::ToJsonText(&agreed), "[1]");
  EXPECT_EQ(user_log::ToJsonText(nullptr), "null");

  struct Case {
    std::string_view text;
    std::optional<int> mark;  // none: no record
  };
  const Case good[] = {{"[1]", 1}, {"[-1]", -1}, {"[1,5,\"later\"]", 1}, {"[]", 0}, {"null", std::nullopt}};
  for (const auto& c : good) {
    auto read = user_log::FromJsonText(c.text);
    ASSERT_TRUE(read.ok) << c.text;
    EXPECT_EQ(read.log.has_value(), c.mark.has_value()) << c.text;
    if (c.mark) {
      EXPECT_EQ(read.log->isAttAgree, *c.mark);
    }
  }
  for (std::string_view bad : {"", "{}", "[true]", "[1.5]", "[\"1\"]", "[3000000000]"})
    EXPECT_FALSE(user_log::FromJsonText(bad).ok) << bad;
}

TEST(UserLogFile, SavesAndLoadsBesideTheUserData) {
  TempDir tmp;
  std::string savePath = save_file::SavePath(tmp.path().string());
  EXPECT_EQ(user_log::LaodUserLog(savePath), UserLog{-1});  // no file: a fresh log

  ASSERT_TRUE(user_log::SaveUserLog(UserLog{1}, savePath));
  std::string path = savePath + "/User/UserLog.txt";
  EXPECT_EQ(file_io::ReadFileBytes(path), utf16_text::EncodeUtf16Le("[1]"));
  EXPECT_EQ(user_log::LaodUserLog(savePath), UserLog{1});

  // Damaged: set aside and logged, and the last good copy still says the player passed.
  std::vector<std::string> logged;
  engine_log::SetEcho(false);
  engine_log::AddHandler(&logged, [&](std::string_view m, std::string_view, ELogType) { logged.emplace_back(m); });
  ASSERT_TRUE(file_io::WriteFileAtomic(path, *utf16_text::EncodeUtf16Le("[oops")));
  EXPECT_EQ(user_log::LaodUserLog(savePath), UserLog{1});
  EXPECT_TRUE(file_io::FileExists(path + ".damaged"));
  EXPECT_FALSE(logged.empty());

  // A log that reads as null is damaged as well: the game always writes a mark.
  logged.clear();
  ASSERT_TRUE(file_io::WriteFileAtomic(path, *utf16_text::EncodeUtf16Le("null")));
  EXPECT_EQ(user_log::LaodUserLog(savePath), UserLog{1});
  EXPECT_EQ(file_io::ReadFileBytes(path + ".damaged2"), utf16_text::EncodeUtf16Le("null"));
  EXPECT_FALSE(logged.empty());

  // Nothing reads the log before the consent step writes it: a damaged one is kept aside rather
  // than silently overwritten.
  logged.clear();
  ASSERT_TRUE(file_io::WriteFileAtomic(path, *utf16_text::EncodeUtf16Le("[oops again")));
  ASSERT_TRUE(user_log::SaveUserLog(UserLog{1}, savePath));
  EXPECT_EQ(file_io::ReadFileBytes(path + ".damaged3"), utf16_text::EncodeUtf16Le("[oops again"));
  EXPECT_EQ(logged.size(), 1u);

  // Neither copy loads: a fresh log.
  ASSERT_TRUE(file_io::WriteFileAtomic(path, *utf16_text::EncodeUtf16Le("[")));
  ASSERT_TRUE(file_io::WriteFileAtomic(path + ".bak", *utf16_text::EncodeUtf16Le("[")));
  EXPECT_EQ(user_log::LaodUserLog(savePath), UserLog{-1});
  engine_log::RemoveHandler(&logged);
  engine_log::SetEcho(true);
}

}  // namespace
