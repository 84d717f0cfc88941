#pragma once
// Files the framework writes: all in one folder "{persistent data folder}/Quenlode/".
#include <string>
#include <string_view>

namespace writable_paths {

std::string WritableDir(std::string_view persistentDataPath);  // ends with "/"
std::string LogFile(std::string_view writableDir);
std::string AppInfoFile(std::string_view writableDir);
std::string UserInfoFile(std::string_view writableDir);
std::string ScreenshotFile(std::string_view writableDir);

}  // namespace writable_paths
