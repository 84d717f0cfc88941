/*
 * Keeps a process-wide list of folders and finds the first symbolic link on the way from such a
 * folder down to a path inside it. A LinkFreeFolder keeps its entry listed while it lives;
 * findLinkFreeFolder matches by text alone, and firstLink then asks the file system, without the
 * mutex.
 */
#include "platform/io/link_free_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace qe::io {
namespace {

std::mutex& FoldersMutex() {
  static std::mutex mutex;
  return mutex;
}

// Every registered folder once per holder: two engines on one folder register it twice.
std::vector<std::string>& Folders() {
  static std::vector<std::string> folders;
  return folders;
}

fs::path Normal(const std::string& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  if (ec) absolute = path;
  // Resolves ".." by text and leaves links in place, so firstLink can still meet them.
  absolute = absolute.lexically_normal();
  // "a/b/" and "a/b" are one folder.
  if (!absolute.has_filename() && absolute.has_parent_path() && absolute != absolute.root_path())
    absolute = absolute.parent_path();
  return absolute;
}

// Whether path lies strictly below root, element by element.
bool IsBelow(const fs::path& path, const fs::path& root) {
  // Whole elements are compared: "/d/ab" is not below "/d/a", nor is "/d/a" itself.
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p)
    if (p == path.end() || *p != *r) return false;
  return p != path.end();
}

}  // namespace

LinkFreeFolder::LinkFreeFolder(const std::string& folder) : folder_(Normal(folder).string()) {
  std::lock_guard<std::mutex> lock(FoldersMutex());
  Folders().push_back(folder_);
}

LinkFreeFolder::~LinkFreeFolder() {
  std::lock_guard<std::mutex> lock(FoldersMutex());
  auto& folders = Folders();
  // Erases a single entry, so another holder of the same folder keeps its own.
  if (auto it = std::find(folders.begin(), folders.end(), folder_); it != folders.end()) folders.erase(it);
}

std::optional<LinkFreePath> findLinkFreeFolder(const std::string& path) {
  std::lock_guard<std::mutex> lock(FoldersMutex());
  if (Folders().empty()) return std::nullopt;
  const fs::path normal = Normal(path);
  for (const std::string& root : Folders())
    if (IsBelow(normal, root)) return LinkFreePath{root, normal.string()};
  return std::nullopt;
}

std::optional<std::string> firstLink(const LinkFreePath& at, bool withFile) {
  const fs::path path(at.path);
  const fs::path below = path.lexically_relative(at.root);
  // The root itself is never examined, only the steps below it.
  fs::path step(at.root);
  size_t left = static_cast<size_t>(std::distance(below.begin(), below.end()));
  for (const fs::path& name : below) {
    // For root "/d" and path "/d/a/f", left starts at 2: "a" is checked, "f" only withFile.
    if (--left == 0 && !withFile) break;
    step /= name;
    struct stat st {};
    // lstat describes the link itself, where stat would follow it. A missing step ends the walk.
    if (::lstat(step.c_str(), &st) != 0) return std::nullopt;
    if (S_ISLNK(st.st_mode)) return step.string();
  }
  return std::nullopt;
}

}  // namespace qe::io
