/*
 * Fills the path patterns of KDefine with a folder and returns the paths as strings, without
 * touching the disk. The result of WritableDir is the folder that the four file functions take.
 */
#include "framework/tables/writable_paths.h"

#include <fmt/format.h>

#include "framework/tables/k_app_define.h"
#include "framework/tables/k_define.h"

namespace writable_paths {

std::string WritableDir(std::string_view persistentDataPath) {
  // fmt::runtime puts off the pattern check, so a pattern that does not fit its arguments throws
  // here instead of failing the build.
  return fmt::format(fmt::runtime(KDefine::B_DIR_PATH_WRITABLE), persistentDataPath, KAppDefine::G_NAME_PROJECT_ROOT);
}
std::string LogFile(std::string_view dir) { return fmt::format(fmt::runtime(KDefine::B_DATA_PATH_LOG), dir); }
std::string AppInfoFile(std::string_view dir) { return fmt::format(fmt::runtime(KDefine::B_DATA_PATH_APP_INFO), dir); }
std::string UserInfoFile(std::string_view dir) {
  return fmt::format(fmt::runtime(KDefine::B_DATA_PATH_USER_INFO), dir);
}
std::string ScreenshotFile(std::string_view dir) {
  return fmt::format(fmt::runtime(KDefine::U_IMG_PATH_SCREENSHOT), dir);
}

}  // namespace writable_paths
