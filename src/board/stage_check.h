#pragma once
// Checks a stage file the way the stage tool reports it: does it decode, do its layer keys run
// 0, 1, ... in order, is every cell list ascending, unique and within 0..71, and is the limit on
// picture kinds within 0..23. A layer key stored twice is a problem: the game merges the two.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/save_data.h"
#include "framework/core/c_extension.h"

class StageCheck {
 public:
  struct Report {
    std::string decodeError;  // empty when the file decodes into a record
    std::vector<std::string> keyProblems;
    std::vector<std::string> cellProblems;
    std::vector<std::string> limitProblems;
    // Not problems of the file itself: a stored chapter and level that differ from its name.
    std::vector<std::string> nameWarnings;
    int layerCount = 0;
    int tileCount = 0;
    int extraTiles = 0;  // tiles the build adds to reach a multiple of three
    bool decodes() const { return decodeError.empty(); }
    bool ok() const { return decodes() && keyProblems.empty() && cellProblems.empty() && limitProblems.empty(); }
  };

  static Report CheckRecord(const StageSaveData& record);
  // With the file's path, the report also warns when its name ("Stage_3.12", "Stage_3.12.txt")
  // names another chapter or level than the file stores.
  static Report CheckBytes(std::span<const uint8_t> bytes, CExtension::BOM bom, std::string_view path = {});
  // The warnings about a file's name for the record it holds; none for other names.
  static std::vector<std::string> CheckName(std::string_view path, const StageSaveData& record);
  // Several lines, one per check, for people.
  static std::string Describe(const Report& report);
};
