/*
 * Checks the file layer that saves go through: a write ends with either the old or the new
 * content, a failure is reported with its reason, and leftovers are cleaned up later. The layer
 * reaches the system through a replaceable table, Syscalls, which a ScopedSyscalls swaps in for
 * one block; the tests use it to stop a write at a numbered step or to make one call fail. Reading
 * back is done after that block, with the real calls. Further tests cover the written hook,
 * folders, devices, links, stale temporary files, set-aside copies and the size limit on reads.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/safe_file.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using qe::io::Syscalls;

namespace {

// A failed read gives the text "<missing>", so a file that is absent is not mistaken for an empty
// one.
std::string ReadAll(const std::string& path) {
  auto bytes = qe::io::readFile(path);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// Sorted because a directory is listed in no fixed order. Only the folder itself is listed, not
// what lies in folders below it.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Stands for the process being killed: thrown from a system call, it skips every clean-up the
// layer would do after that point, as SIGKILL does.
struct Killed {};

// The layer's system calls with a numbered step each; the step `killAt` dies before or after
// doing its work, or (for a write) after writing half of what it was given.
enum class When { BEFORE, AFTER, HALF_WRITTEN };
struct StepRecorder {
  std::vector<std::string> steps;
  // With -1 no step matches, so the recorder only notes the steps and lets the write finish.
  int killAt = -1;
  When when = When::BEFORE;

  template <typename Fn>
  auto Step(const char* name, Fn&& real) {
    // The number is taken before the name is added, so the first call is step 0 and killAt can be
    // used as an index into the steps of an earlier run. The step is noted even if it dies, and
    // for AFTER the real call has already taken effect when Killed is thrown.
    const int n = static_cast<int>(steps.size());
    steps.push_back(name);
    if (n == killAt && when == When::BEFORE) throw Killed{};
    auto result = real();
    if (n == killAt) throw Killed{};
    return result;
  }

  // The returned functions point back to this recorder, so it has to outlive the ScopedSyscalls
  // that uses them. Calls not replaced here go straight to the system and are not counted as
  // steps.
  Syscalls Calls() {
    Syscalls real = qe::io::RealSyscalls();
    Syscalls s = real;
    s.open = [this, real](const char* p, int f, mode_t m) { return Step("open", [&] { return real.open(p, f, m); }); };
    s.write = [this, real](int fd, const void* d, size_t n) -> ssize_t {
      // Looks at the number this write is about to get without taking it, since Step would add the
      // name itself. Of the 7000 new bytes, a write killed this way leaves 3500.
      const int index = static_cast<int>(steps.size());
      if (index == killAt && when == When::HALF_WRITTEN) {
        steps.push_back("write");
        real.write(fd, d, n / 2);
        throw Killed{};
      }
      return Step("write", [&] { return real.write(fd, d, n); });
    };
    s.fsync = [this, real](int fd) { return Step("fsync", [&] { return real.fsync(fd); }); };
    s.close = [this, real](int fd) { return Step("close", [&] { return real.close(fd); }); };
    s.rename = [this, real](const char* a, const char* b) { return Step("rename", [&] { return real.rename(a, b); }); };
    s.mkdir = [this, real](const char* p, mode_t m) { return Step("mkdir", [&] { return real.mkdir(p, m); }); };
    return s;
  }
};

// The next start of the game, long after the killed run.
void NextStart(const TempDir& dir) {
  // The time passed is taken as the start of the running process. A leftover here carries the pid
  // of this very test, which is alive; only a start time later than the file marks it as coming
  // from an earlier run.
  qe::io::removeStaleTemps(dir.path().string(), std::chrono::system_clock::now() + std::chrono::hours(1));
}

TEST(SafeFile, AWriteKilledAtAnyStepLeavesTheOldOrTheNewFile) {
  const std::string oldText(5000, 'o');
  const std::string newText(7000, 'n');
  for (bool hadOldFile : {true, false}) {
    // The steps of one whole write: (mkdir,) open, write, fsync, close, rename, then the
    // folder's open, fsync, close.
    std::vector<std::string> steps;
    {
      TempDir dir;
      if (hadOldFile) {
        // Written before the recorder is in place, so the steps recorded belong to the second
        // write alone.
        ASSERT_TRUE(qe::io::writeFile(dir.file("sub/stage.txt"), oldText));
      }
      StepRecorder recorder;
      qe::io::ScopedSyscalls scoped(recorder.Calls());
      ASSERT_TRUE(qe::io::writeFile(dir.file("sub/stage.txt"), newText));
      steps = recorder.steps;
    }
    // Open, write, fsync, close and rename, then open, fsync and close for the folder make 8.
    // Fewer would mean that a step, such as syncing the folder, is gone.
    ASSERT_GE(steps.size(), 8u);
    for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
      for (When when : {When::BEFORE, When::AFTER, When::HALF_WRITTEN}) {
        if (when == When::HALF_WRITTEN && steps[step] != "write") continue;
        // A fresh folder for each kill, so nothing left by one case can affect the next.
        TempDir dir;
        const std::string path = dir.file("sub/stage.txt");
        if (hadOldFile) {
          ASSERT_TRUE(qe::io::writeFile(path, oldText));
        }
        StepRecorder recorder;
        recorder.killAt = step;
        recorder.when = when;
        {
          qe::io::ScopedSyscalls scoped(recorder.Calls());
          EXPECT_THROW(qe::io::writeFile(path, newText), Killed) << steps[step];
        }
        const std::string where = std::string(hadOldFile ? "over a file" : "first write") + ", killed " +
                                  (when == When::BEFORE ? "before " : "after ") + steps[step] + " #" +
                                  std::to_string(step);
        // Both contents are allowed because the rename decides: killed before it takes effect, the
        // old file stands; killed after, the new one does. A mixture, a shortened file or an empty
        // one fails.
        const std::string got = ReadAll(path);
        if (hadOldFile)
          EXPECT_TRUE(got == oldText || got == newText) << where << ": " << got.size() << " bytes";
        else
          EXPECT_TRUE(got == "<missing>" || got == newText) << where << ": " << got.size() << " bytes";

        NextStart(dir);
        // A first write killed before its mkdir leaves no folder at all, and listing a missing
        // folder would throw.
        if (fs::exists(dir.path() / "sub")) {
          for (const std::string& name : Names(dir.path() / "sub"))
            EXPECT_EQ(name, "stage.txt") << where << ": left behind";
        }
        // The clean-up may remove temporary files only; what the reader saw before it must still
        // be there.
        EXPECT_EQ(ReadAll(path), got) << where;
      }
    }
  }
}

TEST(SafeFile, FailuresKeepTheOldFileAndNameTheSystemsReason) {
  struct Case {
    const char* name;
    const char* failing;  // the call that fails
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {"full disk on write", "write", ENOSPC, "No space left on device"},
      {"full disk on sync", "fsync", ENOSPC, "No space left on device"},
      {"quota reported at close", "close", EDQUOT, "Disk quota exceeded"},
      {"read-only folder", "open", EROFS, "Read-only file system"},
      {"no permission", "open", EACCES, "Permission denied"},
      {"rename refused", "rename", EXDEV, "Invalid cross-device link"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.file("AppInfo.bytes");
    ASSERT_TRUE(qe::io::writeFile(path, "old"));
    Syscalls s = qe::io::RealSyscalls();
    const std::string failing = c.failing;
    const int error = c.error;
    Syscalls real = qe::io::RealSyscalls();
    bool failedOnce = false;
    // Behaves as a failing system call does: errno holds the reason and the result is -1. The flag
    // lets the replacements for fsync and close fail once and succeed afterwards.
    auto fail = [&]() {
      failedOnce = true;
      errno = error;
      return -1;
    };
    if (failing == "write") s.write = [&](int, const void*, size_t) -> ssize_t { return fail(); };
    if (failing == "fsync") s.fsync = [&](int) { return failedOnce ? 0 : fail(); };
    if (failing == "close")
      s.close = [&](int fd) {
        // The descriptor is really closed even though an error is reported; otherwise each such
        // case would leave one open.
        real.close(fd);
        return failedOnce ? 0 : fail();
      };
    if (failing == "open") s.open = [&](const char*, int, mode_t) { return fail(); };
    if (failing == "rename") s.rename = [&](const char*, const char*) { return fail(); };
    qe::io::WriteResult result;
    {
      qe::io::ScopedSyscalls scoped(s);
      result = qe::io::writeFile(path, "new");
    }
    EXPECT_FALSE(result.ok) << c.name;
    // The message must hold the system's own text for the error and, below, the path that was
    // asked for, not just that of a temporary file.
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
    EXPECT_NE(result.error.find(path), std::string::npos) << c.name << ": " << result.error;
    EXPECT_EQ(ReadAll(path), "old") << c.name;
    // The failed write has to remove its temporary file itself, as no later clean-up is run here.
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"AppInfo.bytes"}) << c.name << ": a temporary file stayed";
  }
}

// The hook is how the web page learns that its data folder has something new to keep: every
// replaced file reaches it, and nothing that was not written does.
TEST(SafeFile, TheWrittenHookSeesEachReplacedFileAndNoFailedWrite) {
  TempDir dir;
  std::vector<std::string> seen;
  qe::io::setWrittenHook([&](const std::string& path) { seen.push_back(path); });
  EXPECT_TRUE(qe::io::writeFile(dir.file("UserInfo.bytes"), "1"));
  EXPECT_TRUE(qe::io::writeFile(dir.file("Save/Stage.bytes"), "2"));
  {
    Syscalls s = qe::io::RealSyscalls();
    // Failing at the rename is the hardest case for the hook: the bytes have been written by then,
    // but the file was not replaced, so it must not be called.
    s.rename = [](const char*, const char*) {
      errno = ENOSPC;
      return -1;
    };
    qe::io::ScopedSyscalls scoped(s);
    EXPECT_FALSE(qe::io::writeFile(dir.file("UserInfo.bytes"), "3"));
  }
  // "Save" became a folder when Save/Stage.bytes was written above, so this write is refused.
  EXPECT_FALSE(qe::io::writeFile(dir.file("Save"), "a folder is no file"));
  EXPECT_TRUE(qe::io::writeFile("/dev/null", "a stream is not kept"));
  // The hook is shared by the whole process and refers to the local list, so it has to be taken
  // out before the test ends. The write after it shows that nothing is called any more.
  qe::io::setWrittenHook(nullptr);
  EXPECT_TRUE(qe::io::writeFile(dir.file("UserInfo.bytes"), "4"));
  EXPECT_EQ(seen, (std::vector<std::string>{dir.file("UserInfo.bytes"), dir.file("Save/Stage.bytes")}));
}

TEST(SafeFile, FoldersAreMadeAndAFileInTheirWayIsReported) {
  TempDir dir;
  ASSERT_TRUE(qe::io::writeFile(dir.file("a/b/c.txt"), "deep"));
  EXPECT_EQ(ReadAll(dir.file("a/b/c.txt")), "deep");
  ASSERT_TRUE(qe::io::writeFile(dir.file("Quenlode"), "a file where a folder belongs"));
  // "Quenlode" is a regular file by now, so no folder can be made there; the error has to say so
  // instead of the file being removed.
  auto result = qe::io::writeFile(dir.file("Quenlode/UserInfo.bytes"), "x");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("a file is in the way"), std::string::npos) << result.error;
  fs::create_directories(dir.path() / "folder");
  result = qe::io::writeFile(dir.file("folder"), "x");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("not a regular file"), std::string::npos) << result.error;
  // A device takes the bytes as they come and is never replaced by a file (as root, a rename
  // over /dev/full would succeed).
  result = qe::io::writeFile("/dev/full", "x");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
  // /dev/full refuses each write for lack of space, and it must still be a device afterwards, not
  // a regular file put in its place.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(qe::io::writeFile("/dev/null", "x").ok);
}

TEST(SafeFile, ALinkIsReplacedNeverWrittenThrough) {
  TempDir dir;
  const std::string other = dir.file("precious.txt");
  ASSERT_TRUE(qe::io::writeFile(other, "someone else's file"));
  const std::string path = dir.file("DesktopDeviceID.txt");
  fs::create_symlink(other, path);
  // A rename replaces the name itself, so the link goes and the file it pointed to is not opened
  // for writing.
  ASSERT_TRUE(qe::io::writeFile(path, "the id"));
  EXPECT_EQ(ReadAll(other), "someone else's file");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(ReadAll(path), "the id");
  // A dangling link is replaced the same way, and nothing is created where it pointed.
  fs::create_symlink(dir.file("nowhere.txt"), dir.file("b.txt"));
  ASSERT_TRUE(qe::io::writeFile(dir.file("b.txt"), "b"));
  EXPECT_FALSE(fs::exists(dir.file("nowhere.txt")));
}

// Gives the pid of a process that has already ended. The child leaves through _exit, so it runs
// none of the test program's exit handlers, and waitpid collects it, since an ended child that is
// not waited for still holds its pid.
int DeadPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST(SafeFile, StaleTemporaryFilesOfTheLayerAloneAreRemoved) {
  TempDir dir;
  const std::string dead = std::to_string(DeadPid());
  const std::string self = std::to_string(::getpid());
  // A temporary file is named after its target, then ".tmp", the writer's pid, "_" and a number.
  // The second name lies two folders down, so the search has to go into subfolders.
  const std::vector<std::string> stale = {"AppInfo.bytes.tmp" + dead + "_0",
                                          "Save/User/UserData.txt.tmp" + dead + "_12"};
  // Each name misses the pattern in one way: no digits, no number after the underscore, no pid,
  // trailing text, a negative pid, nothing before ".tmp", or a pid too large to be one. The last
  // one fits the pattern but belongs to a running process.
  const std::vector<std::string> kept = {
      "AppInfo.bytes",
      "notes.tmp",
      "a.tmp12_",
      "b.tmp_3",
      "c.tmp12_3x",
      "d.tmp-1_2",
      "UserLog.txt.damaged",
      ".tmp5_5",
      "Save/x.tmp99999999999_1",
      "live.tmp" + self + "_0",  // this process, written now: a write in progress
  };
  for (const auto& name : stale) ASSERT_TRUE(qe::io::writeFile(dir.file(name), "x"));
  for (const auto& name : kept) ASSERT_TRUE(qe::io::writeFile(dir.file(name), "x"));
  // A link with the pattern's name is left alone, and what it points to as well.
  fs::create_symlink(dir.file("AppInfo.bytes"), dir.file("link.tmp" + dead + "_1"));

  // The count must match exactly, so a wrongly removed file shows up here as well. The live file
  // is spared because it was written after this process started.
  EXPECT_EQ(qe::io::removeStaleTemps(dir.path().string(), qe::io::processStartTime()), stale.size());
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir.file(name))) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir.file(name))) << name;
  EXPECT_TRUE(fs::is_symlink(dir.file("link.tmp" + dead + "_1")));

  // A file of a running pid written before this process started is left over from a run whose
  // pid was reused.
  EXPECT_EQ(qe::io::removeStaleTemps(dir.path().string(), std::chrono::system_clock::now() + std::chrono::hours(1)),
            1u);
  // With the start time set an hour ahead, the live file counts as older than the process and
  // goes. It is the only one: the names that miss the pattern stay whatever their age.
  EXPECT_FALSE(fs::exists(dir.file("live.tmp" + self + "_0")));
}

TEST(SafeFile, SetAsideNeverOverwritesAnEarlierCopy) {
  TempDir dir;
  const std::string path = dir.file("UserInfo.bytes");
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(qe::io::writeFile(path, "bad " + std::to_string(i)));
    auto aside = qe::io::setAside(path);
    ASSERT_TRUE(aside);
    // The copies are named ".damaged", ".damaged2" and ".damaged3": the first has no number, and
    // each later one takes the next free name.
    EXPECT_EQ(*aside, path + (i == 1 ? ".damaged" : ".damaged" + std::to_string(i)));
  }
  EXPECT_EQ(ReadAll(path + ".damaged"), "bad 1");
  EXPECT_EQ(ReadAll(path + ".damaged3"), "bad 3");
  EXPECT_FALSE(qe::io::isFile(path));
  // The file has been moved, not copied, so a second call finds nothing to set aside and returns
  // no name.
  EXPECT_FALSE(qe::io::setAside(path));
}

TEST(SafeFile, ReadsRefuseFoldersAndFilesAboveTheLimit) {
  TempDir dir;
  ASSERT_TRUE(qe::io::writeFile(dir.file("f"), "12345"));
  // The limit is inclusive: five bytes pass a limit of 5. Above it the read fails as a whole and
  // does not return a shortened content.
  EXPECT_TRUE(qe::io::readFile(dir.file("f"), 5));
  EXPECT_FALSE(qe::io::readFile(dir.file("f"), 4));
  EXPECT_FALSE(qe::io::readFile(dir.path().string()));
  EXPECT_FALSE(qe::io::readFile(dir.file("missing")));
}

}  // namespace
