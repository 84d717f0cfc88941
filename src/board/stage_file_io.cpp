/*
 * Forwards each stage file operation to qe::io and hands back its outcome, with the write also
 * logging a failure.
 */
#include "board/stage_file_io.h"

#include "board/board_log.h"
#include "platform/io/safe_file.h"

std::optional<std::vector<uint8_t>> StageFileIO::ReadAllBytes(const std::string& path, size_t maxBytes) {
  return qe::io::readFile(path, maxBytes);
}

bool StageFileIO::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
  const qe::io::WriteResult result = qe::io::writeFile(path, bytes);
  // The caller gets only a bool, so the error text has to be logged here or it would be lost.
  if (!result) BoardLog::Error(result.error);
  return result.ok;
}

bool StageFileIO::IsExistFile(const std::string& path) { return qe::io::isFile(path); }

bool StageFileIO::DeleteFile(const std::string& path) { return qe::io::removeFile(path); }

bool StageFileIO::CreateDirectory(const std::string& path) { return qe::io::makeFolders(path); }
