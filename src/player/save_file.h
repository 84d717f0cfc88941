#pragma once
// The player's save files: JSON text stored as UTF-16 little-endian under
// "{persistent data folder}/Save/{dir}/{name}.txt", written crash-safe.
#include <string>
#include <string_view>

namespace save_file {

// "{persistentDataPath}/Save": the save folder of the player's files.
std::string SavePath(std::string_view a_oPersistentDataPath);
// "{savePath}/{dirName}/{fileName}.txt"
std::string FilePath(std::string_view a_oSavePath, std::string_view a_oDirName, std::string_view a_oFileName);

bool WriteText(const std::string& a_oPath, std::string_view a_oJsonText, std::string* a_pError = nullptr);

struct ReadResult {
  enum class Status { NO_FILE, OK, UNREADABLE };
  Status status = Status::NO_FILE;
  std::string text;   // OK: the file's text as UTF-8
  std::string error;  // UNREADABLE: why
};
ReadResult ReadText(const std::string& a_oPath);

}  // namespace save_file
