#pragma once
// Where the game's read-only data is, when --assets does not say: beside the program, so an
// installed game, a copy of an installed tree moved elsewhere (a package unpacked into a scratch
// folder) and a build tree each find their own.
#include <string>
#include <vector>

namespace qe {

// The places the data may be, relative to the running program and from the build.
struct AssetPlaces {
  std::string programDir;         // the folder of the running program; empty when unknown
  std::string installedRelative;  // the installed data folder relative to programDir ("../share/quenlode")
  std::string builtAssets;        // the source tree's assets folder the build was made from
  std::string builtGenerated;     // the build's generated pictures and sounds; may be missing
};

// The folders searched for a resource, in order. An installed data folder beside the program
// holds the shipped and the generated files together and stands alone; otherwise the build's two
// folders. A non-empty explicitDir (--assets) is searched first, in front of the generated files
// or the installed folder, which still give what it lacks.
std::vector<std::string> FindAssetRoots(const std::string& explicitDir, const AssetPlaces& places);

// The places of this program: its folder from the system, the rest as the build wrote them.
AssetPlaces ThisProgramsAssetPlaces();

}  // namespace qe
