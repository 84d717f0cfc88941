#include "platform/res/asset_roots.h"

#include <filesystem>
#include <system_error>

// Written by the build: the source tree's assets, the generated ones, and where the data lies
// from the installed program. Without them (a build that sets none) the current folder's.
#ifndef QUENLODE_ASSETS_DIR
#define QUENLODE_ASSETS_DIR "assets"
#endif
#ifndef QUENLODE_GENERATED_ASSETS_DIR
#define QUENLODE_GENERATED_ASSETS_DIR ""
#endif
#ifndef QUENLODE_INSTALLED_ASSETS_RELATIVE
#define QUENLODE_INSTALLED_ASSETS_RELATIVE ""
#endif

namespace qe {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// The installed data folder beside the program, or "" when there is none.
std::string installedFolder(const AssetPlaces& places) {
  if (places.programDir.empty() || places.installedRelative.empty()) return "";
  const fs::path folder = (fs::path(places.programDir) / places.installedRelative).lexically_normal();
  return isFolder(folder) ? folder.string() : "";
}

}  // namespace

std::vector<std::string> FindAssetRoots(const std::string& explicitDir, const AssetPlaces& places) {
  std::vector<std::string> roots;
  if (!explicitDir.empty()) roots.push_back(explicitDir);
  if (const std::string installed = installedFolder(places); !installed.empty()) {
    roots.push_back(installed);
    return roots;
  }
  if (explicitDir.empty()) roots.push_back(places.builtAssets);
  if (isFolder(places.builtGenerated)) roots.push_back(places.builtGenerated);
  return roots;
}

AssetPlaces ThisProgramsAssetPlaces() {
  AssetPlaces places;
  // Linux names the running program here whatever way it was started (a link, PATH, a relative
  // path); elsewhere (the web build) the read fails and the build's folders are used.
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) places.programDir = program.parent_path().string();
  places.installedRelative = QUENLODE_INSTALLED_ASSETS_RELATIVE;
  places.builtAssets = QUENLODE_ASSETS_DIR;
  places.builtGenerated = QUENLODE_GENERATED_ASSETS_DIR;
  return places;
}

}  // namespace qe
