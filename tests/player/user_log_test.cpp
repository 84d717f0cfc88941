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

  engine_log::SetEcho(false);
  ASSERT_TRUE(file_io::WriteFileAtomic(path, *utf16_text::EncodeUtf16Le("[oops")));
  EXPECT_EQ(user_log::LaodUserLog(savePath), UserLog{-1});
  engine_log::SetEcho(true);
  EXPECT_TRUE(file_io::FileExists(path + ".damaged"));
}

}  // namespace
