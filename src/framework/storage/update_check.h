#pragma once
// Whether the store holds a newer build than the one running.
#include <string_view>

class CAppInfoStorage;

namespace update_check {

// True when the store version was received, is valid, and as a build number is above the
// project's. A build number that is not an integer counts as 0.
bool IsNeedUpdate(const CAppInfoStorage& a_oStorage, std::string_view a_oProjectBuildNumber);
// The same comparison for a given build number; otherwise, for a dotted version of two to four
// numbers, against the project's build version ("1.2" is older than "1.2.0", as versions
// usually compare). Anything else needs no update.
bool IsNeedUpdate(std::string_view a_oVersion, std::string_view a_oProjectBuildNumber,
                  std::string_view a_oProjectBuildVersion);

}  // namespace update_check
