#pragma once
// Every folder a test writes lies in one folder of the test process's own under the system's
// temporary folder, made on first use and removed when the process ends: two checkouts, or two
// tests run at once, never share a folder, and nothing is left behind. A TempDir is a fresh
// folder inside it, removed as the object goes.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A name of this test process's own: the name with the process id.
inline std::string ProcessOwnName(const std::string& a_oName) { return a_oName + "_" + std::to_string(getpid()); }

// The test process's own folder ("quenlode_tests_<pid>"), removed with everything in it at exit.
inline const std::filesystem::path& TestProcessFolder() {
  struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ProcessOwnName("quenlode_tests");
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  return folder.path;
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (TestProcessFolder() / "dir-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(std::string_view a_oName) const { return (path_ / a_oName).string(); }
  // Writes a file of the folder, making the folders on its way.
  void write(std::string_view a_oName, std::string_view a_oContent) const {
    const std::filesystem::path p = path_ / a_oName;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(a_oContent.data(), static_cast<std::streamsize>(a_oContent.size()));
  }

 private:
  std::filesystem::path path_;
};
