#pragma once
// Checks a stage file the way the stage tool reports it: does it decode, do its layer keys run
// 0, 1, ... in order, is every cell list ascending, unique and within 0..71, and is the limit on
// picture kinds within 0..23.
#include <cstdint>
#include <span>
#include <string>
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
    int layerCount = 0;
    int tileCount = 0;
    int extraTiles = 0;  // tiles the build adds to reach a multiple of three
    bool decodes() const { return decodeError.empty(); }
    bool ok() const { return decodes() && keyProblems.empty() && cellProblems.empty() && limitProblems.empty(); }
  };

  static Report CheckRecord(const StageSaveData& record);
  static Report CheckBytes(std::span<const uint8_t> bytes, CExtension::BOM bom);
  // Several lines, one per check, for people.
  static std::string Describe(const Report& report);
};
