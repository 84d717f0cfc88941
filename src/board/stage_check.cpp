/*
 * Judges a stage record, or the stored bytes of one, and gathers what is wrong as readable
 * messages in a Report. Bytes are decoded first; a failure there ends the check, while a decoded
 * record goes through the layer, cell and limit checks, and then through the name check if a path
 * was given. The checks add to separate lists instead of stopping one another, so one run can show
 * several kinds of problem. Describe turns the finished Report into text and judges nothing
 * itself.
 */
#include "board/stage_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "board/g_data.h"
#include "board/printable_text.h"
#include "board/stage_codec.h"

namespace {

// Reports at most one problem per layer, returning at the first fault. A null list and an empty
// one get different messages.
void CheckCells(const StageSaveData::Layer& layer, std::vector<std::string>& problems) {
  const std::string key = PrintableText(layer.key);
  if (!layer.cells) {
    problems.push_back(fmt::format("layer \"{}\" has no cell list", key));
    return;
  }
  const std::vector<int>& cells = *layer.cells;
  if (cells.empty()) {
    problems.push_back(fmt::format("layer \"{}\" is empty", key));
    return;
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] < 0 || cells[i] >= GData::tileCellCnt) {
      problems.push_back(fmt::format("layer \"{}\": cell {} is outside 0..71", key, cells[i]));
      return;
    }
    // Comparing with the previous cell alone is enough: a strictly ascending list has no
    // duplicates. For 0, 5, 5 the third entry fails, as 5 is not above 5.
    if (i > 0 && cells[i] <= cells[i - 1]) {
      problems.push_back(
          fmt::format("layer \"{}\": cell {} after {} is not ascending and unique", key, cells[i], cells[i - 1]));
      return;
    }
  }
}

// A key stored more than once: the game builds the cells of every copy into one layer, while
// the stage's author most likely meant another depth for one of them.
void CheckRepeatedKeys(const StageSaveData::LayerMap& layers, std::vector<std::string>& problems) {
  for (size_t i = 0; i < layers.size(); ++i) {
    const auto same = [&](const StageSaveData::Layer& l) { return l.key == layers[i].key; };
    // A key already met was counted at its first entry, so each repeated key gives one message.
    // With keys 0, 1, 0 the first entry counts 2 and the third is skipped.
    if (std::any_of(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(i), same)) continue;
    const auto count = std::count_if(layers.begin() + static_cast<std::ptrdiff_t>(i), layers.end(), same);
    if (count > 1) {
      problems.push_back(fmt::format("key \"{}\" is stored {} times; the game merges their cells into one layer",
                                     PrintableText(layers[i].key), count));
    }
  }
}

// Chapter and level from a stage file's name, "Stage_3.12" (packaged) or "Stage_3.12.txt".
std::optional<std::pair<int, int>> StageNumbersOfName(std::string_view name) {
  constexpr std::string_view kPrefix = "Stage_", kExtension = ".txt";
  if (!name.starts_with(kPrefix)) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  // The extension must go before the split at the first dot: 3.12.txt becomes 3.12 and yields 3
  // and 12, where otherwise the level part would be 12.txt.
  if (name.ends_with(kExtension)) name.remove_suffix(kExtension.size());
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::optional<int> chapter = CExtension::ExParseInt(std::string(name.substr(0, dot)));
  const std::optional<int> level = CExtension::ExParseInt(std::string(name.substr(dot + 1)));
  if (!chapter || !level) return std::nullopt;
  return std::make_pair(*chapter, *level);
}

}  // namespace

std::vector<std::string> StageCheck::CheckName(std::string_view path, const StageSaveData& record) {
  const size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto numbers = StageNumbersOfName(name);
  if (!numbers || (numbers->first == record.chapter && numbers->second == record.stageLevel)) return {};
  return {
      fmt::format("the file holds stage {}-{} but is named {} (the game plays it as {}-{} and records "
                  "its results as {}-{})",
                  record.chapter, record.stageLevel, PrintableText(name), numbers->first, numbers->second,
                  record.chapter, record.stageLevel)};
}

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
      keys += fmt::format("{}\"{}\"", i == 0 ? "" : ",", PrintableText(layers[i].key));
      // The key must be the exact decimal text of its position, so 0, 2 fails at the second entry,
      // and so does 00 at the first.
      inOrder = inOrder && layers[i].key == std::to_string(i);
      CheckCells(layers[i], report.cellProblems);
      // Counts cells as the record lists them, before the build leaves out bad or repeated ones.
      if (layers[i].cells) report.tileCount += static_cast<int>(layers[i].cells->size());
    }
    CheckRepeatedKeys(layers, report.keyProblems);
    if (!inOrder) report.keyProblems.push_back(fmt::format("keys {} are not the depths 0, 1, ... in order", keys));
    if (report.layerCount > GData::maxLayerCnt) {
      report.keyProblems.push_back(fmt::format("{} layers, at most {}", report.layerCount, GData::maxLayerCnt));
    }
  }
  // The outer remainder turns 3 into 0 for a count that already fits: 7 tiles need 2 more, 8 need
  // 1, 9 need none.
  report.extraTiles = (3 - report.tileCount % 3) % 3;
  // Zero passes because the build takes it as no limit of its own. This runs even when the layer
  // map is null or empty.
  if (record.limitTileMaxTypes < 0 || record.limitTileMaxTypes > GData::maxTileSetCnt) {
    report.limitProblems.push_back(
        fmt::format("limit {} is outside 0..{}", record.limitTileMaxTypes, GData::maxTileSetCnt));
  }
  return report;
}

StageCheck::Report StageCheck::CheckBytes(std::span<const uint8_t> bytes, CExtension::BOM bom, std::string_view path) {
  StageCodec::Decoded decoded = StageCodec::Decode(bytes, bom);
  // A null stage decodes without an error but has no record. Giving it an error here sends it down
  // the failure path, before the record is dereferenced below.
  if (decoded.ok() && decoded.isNil) decoded.error = "the file holds a null stage";
  if (!decoded.ok()) {
    Report report;
    report.decodeError = decoded.error;
    return report;
  }
  Report report = CheckRecord(*decoded.record);
  if (!path.empty()) report.nameWarnings = CheckName(path, *decoded.record);
  return report;
}

std::string StageCheck::Describe(const Report& report) {
  // Ends here because the problem lists of an undecoded file are empty and would print as ok.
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
  // Warnings leave the result line unchanged, since ok() does not look at them.
  if (!report.nameWarnings.empty()) {
    text += "  name: warning\n";
    for (const std::string& w : report.nameWarnings) text += fmt::format("    - {}\n", w);
  }
  text += fmt::format("  result: {}\n", report.ok() ? "ok" : "problem");
  return text;
}
