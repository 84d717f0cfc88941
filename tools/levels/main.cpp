// quenlode-levels: writes the packaged stages of chapter 1 and the stage index from the level
// designs, or checks that the committed files are what the designs give.
//
//   quenlode-levels write ASSETS_DIR    writes ASSETS_DIR/Save/Stage/Chapter_1/Stage_1.N and the index
//   quenlode-levels verify ASSETS_DIR   exit status 1 when a file is missing or differs
#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

#include "board/g_data.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "framework/core/c_extension.h"
#include "level_design.h"

namespace {

constexpr int kChapter = 1;
constexpr int kChapterCount = 1;

struct OutputFile {
  std::string path;
  std::vector<uint8_t> bytes;
};

// Every file the designs give, or nothing when a design has a problem.
std::optional<std::vector<OutputFile>> BuildFiles(const std::string& assets) {
  std::vector<OutputFile> files;
  bool ok = true;
  for (const LevelDesign& design : Chapter1Designs()) {
    for (const std::string& problem : DesignProblems(design)) {
      std::fprintf(stderr, "level %d-%d: %s\n", kChapter, design.level, problem.c_str());
      ok = false;
    }
    const std::string folder =
        assets + "/" + std::string(GData::saveDirName_pkg) + GData::GetStageChapterDirName(kChapter);
    files.push_back({GData::GetStageSavePath(folder, kChapter, design.level, false),
                     StageCodec::Encode(ToStageRecord(design, kChapter))});
  }
  files.push_back({assets + "/" + std::string(GData::stageIndexPath),
                   CExtension::ExToUTF16LE(std::to_string(kChapterCount)).value()});
  if (!ok) return std::nullopt;
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "write" && std::string(argv[1]) != "verify")) {
    std::fprintf(stderr, "usage: quenlode-levels write|verify ASSETS_DIR\n");
    return 2;
  }
  const bool write = std::string(argv[1]) == "write";
  const auto files = BuildFiles(argv[2]);
  if (!files) return 1;
  int status = 0;
  for (const OutputFile& file : *files) {
    if (write) {
      if (!StageFileIO::WriteAllBytes(file.path, file.bytes)) {
        std::fprintf(stderr, "%s: cannot write\n", file.path.c_str());
        status = 1;
      }
    } else if (StageFileIO::ReadAllBytes(file.path) != file.bytes) {
      std::fprintf(stderr, "%s: missing or not what the designs give (run quenlode-levels write)\n", file.path.c_str());
      status = 1;
    }
  }
  return status;
}
