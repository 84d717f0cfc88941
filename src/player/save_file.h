#pragma once
// The player's save files: JSON text stored as UTF-16 little-endian under
// "{persistent data folder}/Save/{dir}/{name}.txt", written crash-safe.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace save_file {

// "{persistentDataPath}/Save": the save folder of the player's files.
std::string SavePath(std::string_view a_oPersistentDataPath);
// "{savePath}/{dirName}/{fileName}.txt"
std::string FilePath(std::string_view a_oSavePath, std::string_view a_oDirName, std::string_view a_oFileName);

// The text as the file's bytes (UTF-16 LE); nothing when it is not valid UTF-8.
std::optional<std::vector<uint8_t>> EncodeText(std::string_view a_oJsonText);
// The file's bytes as UTF-8 text (a byte-order mark is honoured); nothing with the reason in
// a_oWhy when they are not UTF-16 text.
std::optional<std::string> DecodeText(std::span<const uint8_t> a_oBytes, std::string& a_oWhy);

bool WriteText(const std::string& a_oPath, std::string_view a_oJsonText, std::string* a_pError = nullptr);

struct ReadResult {
  enum class Status { NO_FILE, OK, UNREADABLE };
  Status status = Status::NO_FILE;
  std::string text;   // OK: the file's text as UTF-8
  std::string error;  // UNREADABLE: why
};
ReadResult ReadText(const std::string& a_oPath);

}  // namespace save_file
