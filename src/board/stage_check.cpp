#include "board/stage_check.h"

#include <fmt/format.h>

#include "board/g_data.h"
#include "board/stage_codec.h"

namespace {

void CheckCells(const StageSaveData::Layer& layer, std::vector<std::string>& problems) {
  if (!layer.cells) {
    problems.push_back(fmt::format("layer \"{}\" has no cell list", layer.key));
    return;
  }
  const std::vector<int>& cells = *layer.cells;
  if (cells.empty()) {
    problems.push_back(fmt::format("layer \"{}\" is empty", layer.key));
    return;
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] < 0 || cells[i] >= GData::tileCellCnt) {
      problems.push_back(fmt::format("layer \"{}\": cell {} is outside 0..71", layer.key, cells[i]));
      return;
    }
    if (i > 0 && cells[i] <= cells[i - 1]) {
      problems.push_back(
          fmt::format("layer \"{}\": cell {} after {} is not ascending and unique", layer.key, cells[i], cells[i - 1]));
      return;
    }
  }
  // The stage writer drops a layer with no cell above 0 (that is how the editor marks a cleared
  // layer), so such a layer would vanish on the next save.
  if (cells.back() == 0) problems.push_back(fmt::format("layer \"{}\" holds only cell 0", layer.key));
}

}  // namespace

StageCheck::Report StageCheck::CheckRecord(const StageSaveData& record) {
  Report report;
  if (!record.layerInfo) {
    report.keyProblems.push_back("the layer map is null");
  } else if (record.layerInfo->empty()) {
    report.keyProblems.push_back("there are no layers");
  } else {
    const StageSaveData::LayerMap& layers = *record.layerInfo;
    report.layerCount = static_cast<int>(layers.size());
    std::string keys;
    bool inOrder = true;
    for (size_t i = 0; i < layers.size(); ++i) {
      keys += fmt::format("{}\"{}\"", i == 0 ? "" : ",", layers[i].key);
      inOrder = inOrder && layers[i].key == std::to_string(i);
      CheckCells(layers[i], report.cellProblems);
      if (layers[i].cells) report.tileCount += static_cast<int>(layers[i].cells->size());
    }
    if (!inOrder) report.keyProblems.push_back(fmt::format("keys {} are not the depths 0, 1, ... in order", keys));
    if (report.layerCount > GData::maxLayerCnt) {
      report.keyProblems.push_back(fmt::format("{} layers, at most {}", report.layerCount, GData::maxLayerCnt));
    }
  }
  report.extraTiles = (3 - report.tileCount % 3) % 3;
  if (record.limitTileMaxTypes < 0 || record.limitTileMaxTypes > GData::maxTileSetCnt) {
    report.limitProblems.push_back(
        fmt::format("limit {} is outside 0..{}", record.limitTileMaxTypes, GData::maxTileSetCnt));
  }
  return report;
}

StageCheck::Report StageCheck::CheckBytes(std::span<const uint8_t> bytes, CExtension::BOM bom) {
  StageCodec::Decoded decoded = StageCodec::Decode(bytes, bom);
  if (decoded.ok() && decoded.isNil) decoded.error = "the file holds a null stage";
  if (!decoded.ok()) {
    Report report;
    report.decodeError = decoded.error;
    return report;
  }
  return CheckRecord(*decoded.record);
}

std::string StageCheck::Describe(const Report& report) {
  if (!report.decodes()) return fmt::format("  decodes: no ({})\n  result: problem\n", report.decodeError);
  auto line = [](const char* what, const std::vector<std::string>& problems) {
    std::string text = fmt::format("  {}: {}\n", what, problems.empty() ? "ok" : "problem");
    for (const std::string& p : problems) text += fmt::format("    - {}\n", p);
    return text;
  };
  std::string text = fmt::format("  decodes: yes ({} layers, {} tiles{})\n", report.layerCount, report.tileCount,
                                 report.extraTiles > 0 ? fmt::format(", {} extra at build", report.extraTiles) : "");
  text += line("layer keys", report.keyProblems);
  text += line("cells", report.cellProblems);
  text += line("limit", report.limitProblems);
  text += fmt::format("  result: {}\n", report.ok() ? "ok" : "problem");
  return text;
}
