/*
 * Builds the paths of the save files and converts between UTF-8 JSON text in memory and UTF-16
 * bytes on disk. The path functions only join strings and create no folder. The reading and
 * writing functions report failure through their results, with a reason for whoever logs it.
 */
#include "player/save_file.h"

#include "framework/storage/file_io.h"
#include "player/utf16_text.h"

namespace save_file {

std::string SavePath(std::string_view a_oPersistentDataPath) { return std::string(a_oPersistentDataPath) + "/Save"; }

std::string FilePath(std::string_view a_oSavePath, std::string_view a_oDirName, std::string_view a_oFileName) {
  return std::string(a_oSavePath) + "/" + std::string(a_oDirName) + "/" + std::string(a_oFileName) + ".txt";
}

std::optional<std::vector<uint8_t>> EncodeText(std::string_view a_oJsonText) {
  return utf16_text::EncodeUtf16Le(a_oJsonText);
}

std::optional<std::string> DecodeText(std::span<const uint8_t> a_oBytes, std::string& a_oWhy) {
  auto text = utf16_text::DecodeToUtf8(std::vector<uint8_t>(a_oBytes.begin(), a_oBytes.end()));
  // The reason is set on failure alone; on success the caller's string stays as it was.
  if (!text) a_oWhy = "the file is not UTF-16 text";
  return text;
}

bool WriteText(const std::string& a_oPath, std::string_view a_oJsonText, std::string* a_pError) {
  // The conversion finishes before the file is touched, so text that cannot be converted leaves
  // the file in place as it was.
  auto bytes = utf16_text::EncodeUtf16Le(a_oJsonText);
  if (!bytes) {
    if (a_pError) *a_pError = "the text is not valid UTF-8";
    return false;
  }
  return file_io::WriteFileAtomic(a_oPath, *bytes, a_pError);
}

ReadResult ReadText(const std::string& a_oPath) {
  ReadResult result;
  // The default result already says NO_FILE with no error, which lets a caller tell a missing save
  // from an unreadable one.
  if (!file_io::FileExists(a_oPath)) return result;
  auto bytes = file_io::ReadFileBytes(a_oPath);
  if (!bytes) {
    result.status = ReadResult::Status::UNREADABLE;
    result.error = "the file cannot be read";
    return result;
  }
  auto text = utf16_text::DecodeToUtf8(*bytes);
  if (!text) {
    result.status = ReadResult::Status::UNREADABLE;
    result.error = "the file is not UTF-16 text";
    return result;
  }
  result.status = ReadResult::Status::OK;
  result.text = std::move(*text);
  return result;
}

}  // namespace save_file
