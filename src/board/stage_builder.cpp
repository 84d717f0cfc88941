/*
 * Turns a stage record into a list of tiles, each with its depth, cell, picture and local
 * position. The steps share one set of layers, whose slots hold either kNoTile or a picture index.
 * The record's cells are marked first, the tile count is filled up to whole triples, pictures are
 * dealt and shuffled, and the finished slots are listed along with their bounds. Bad layer keys
 * and cells are logged and left out without stopping the build, and the record itself is not
 * changed.
 */
#include "board/stage_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/bar_rule.h"
#include "board/board_log.h"
#include "board/g_data.h"
#include "board/printable_text.h"
#include "framework/core/shuffle.h"

namespace {
constexpr int kTriple = bar_rule::kTriple;
}  // namespace

StageBuilder::Build StageBuilder::BuildStage(const StageSaveData& record, int pictureCount, int limitTileMaxTypes,
                                             qe::Random& random) {
  Build build;
  build.layers = MakeTileLayers(record);
  // Filling up comes before the deal because the added slots need pictures too and the deal works
  // in whole triples. The listing comes last because each tile copies its picture from its slot.
  build.extraTiles = LimitTiles3Multiples(build.layers);
  build.kindLimit = SetTileImgAllLayers(build.layers, pictureCount, limitTileMaxTypes, random);
  build.tiles = OrderAllLayers(build.layers, build.sortRect);
  return build;
}

std::vector<StageBuilder::LayerSlots> StageBuilder::MakeTileLayers(const StageSaveData& record) {
  std::vector<LayerSlots> layers;
  if (!record.layerInfo) return layers;
  std::vector<bool> hasKey;
  for (const StageSaveData::Layer& entry : *record.layerInfo) {
    const std::optional<int> depth = CExtension::ExParseInt(entry.key);
    if (!depth || *depth < 0 || *depth >= GData::maxLayerCnt) {
      BoardLog::Warning(fmt::format("stage {}-{}: layer key \"{}\" is no depth 0..{}; its cells are left out",
                                    record.chapter, record.stageLevel, PrintableText(entry.key),
                                    GData::maxLayerCnt - 1));
      continue;
    }
    if (!entry.cells) continue;  // a key with no cell list holds no layer
    // Keys may come in any order: depth 3 first makes four layers at once, and a later depth 1
    // fills the one already there. hasKey grows in step and tells a gap from a layer stored with
    // an empty list.
    if (static_cast<int>(layers.size()) <= *depth) {
      layers.resize(*depth + 1, LayerSlots(GData::tileCellCnt, kNoTile));
      hasKey.resize(*depth + 1, false);
    }
    if (hasKey[*depth]) {
      // Two keys for one depth ("1" and "01", or "1" twice): keep the cells of both rather than
      // drop a layer.
      BoardLog::Warning(fmt::format("stage {}-{}: layer {} is stored twice; its cells are merged", record.chapter,
                                    record.stageLevel, *depth));
    }
    hasKey[*depth] = true;
    // Taken only after the resize above, which may move the layers and would leave an earlier
    // reference dangling.
    LayerSlots& slots = layers[*depth];
    int leftOut = 0;
    for (int cell : *entry.cells) {
      // The index test has to come first, since it guards the access to slots[cell].
      if (!GTile::IsValidTileIdx(cell) || slots[cell] != kNoTile) {
        ++leftOut;
        continue;
      }
      // 0 only marks the slot as taken; SetTileImgAllLayers puts the real picture there.
      slots[cell] = 0;
    }
    if (leftOut > 0) {
      BoardLog::Warning(fmt::format("stage {}-{}: layer {} lists {} cells outside 0..71 or twice; left out",
                                    record.chapter, record.stageLevel, *depth, leftOut));
    }
  }
  for (size_t d = 0; d < hasKey.size(); ++d) {
    if (!hasKey[d]) {
      BoardLog::Warning(
          fmt::format("stage {}-{}: no layer {}; built as an empty layer so the layers above keep "
                      "their depths",
                      record.chapter, record.stageLevel, d));
    }
  }
  return layers;
}

std::vector<TileCell> StageBuilder::LimitTiles3Multiples(std::vector<LayerSlots>& layers) {
  std::vector<TileCell> added;
  // With triples of 3, 31 tiles leave a remainder of 1 and need 2 more. The outer modulo turns the
  // 3 that 30 tiles would give into 0.
  int need = (kTriple - GetTilesCount(layers) % kTriple) % kTriple;
  // Free slots are taken from the deepest index 0 upwards, lowest cell first, so the same record
  // gets the same extra tiles in every build.
  for (size_t d = 0; d < layers.size() && need > 0; ++d) {
    for (int cell = 0; cell < static_cast<int>(layers[d].size()) && need > 0; ++cell) {
      if (layers[d][cell] != kNoTile) continue;
      layers[d][cell] = 0;
      added.push_back(TileCell{static_cast<int>(d), cell});
      --need;
    }
  }
  return added;
}

int StageBuilder::SetTileImgAllLayers(std::vector<LayerSlots>& layers, int pictureCount, int limitTileMaxTypes,
                                      qe::Random& random) {
  const int tileCount = GetTilesCount(layers);
  std::vector<int> sample(std::max(pictureCount, 0));
  for (size_t i = 0; i < sample.size(); ++i) sample[i] = static_cast<int>(i);

  const int limit = GetKindLimit(limitTileMaxTypes, pictureCount);
  if (limitTileMaxTypes > pictureCount) {
    BoardLog::Warning(fmt::format("the stage allows {} picture kinds but the tile set has {}; using {}",
                                  limitTileMaxTypes, pictureCount, limit));
  }
  // Both shuffles draw from the same generator, so swapping them or adding a draw between them
  // changes the stage a given seed produces.
  const std::vector<int> kinds = LimitTileImgTypes(tileCount / kTriple, sample, limit, random);
  std::vector<int> sequence = MakeRandomTileimgIdxlist(kinds, tileCount);
  ExShuffle(sequence, random);

  size_t k = 0;
  for (LayerSlots& slots : layers) {
    for (int& slot : slots) {
      // The sequence has one entry per occupied slot, counted above from these same layers, so k
      // cannot run past its end.
      if (slot != kNoTile) slot = sequence[k++];
    }
  }
  return limit;
}

std::vector<int> StageBuilder::LimitTileImgTypes(int kindCount, const std::vector<int>& sample, int limit,
                                                 qe::Random& random) {
  std::vector<int> kinds(std::max(kindCount, 0), 0);
  if (sample.empty()) return kinds;  // no pictures to deal from
  std::vector<int> chosen(sample.size());
  for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = static_cast<int>(i);
  ExShuffle(chosen, random);
  const size_t m = static_cast<size_t>(GetKindLimit(limit, static_cast<int>(sample.size())));
  // The first m shuffled pictures are dealt in turn, one per triple. For 10 triples and m = 4, two
  // pictures get three triples and the other two get two, so the kinds stay nearly even.
  for (size_t j = 0; j < kinds.size(); ++j) kinds[j] = sample[chosen[j % m]];
  return kinds;
}

std::vector<int> StageBuilder::MakeRandomTileimgIdxlist(const std::vector<int>& kinds, int tileCount) {
  std::vector<int> sequence(std::max(tileCount, 0), 0);
  for (size_t j = 0; j < kinds.size(); ++j) {
    for (size_t r = 0; r < kTriple && kTriple * j + r < sequence.size(); ++r) sequence[kTriple * j + r] = kinds[j];
  }
  return sequence;
}

std::vector<StageBuilder::Tile> StageBuilder::OrderAllLayers(const std::vector<LayerSlots>& layers,
                                                             TileSortRect& rect) {
  std::vector<Tile> tiles;
  tiles.reserve(GetTilesCount(layers));
  for (size_t d = 0; d < layers.size(); ++d) {
    const int depth = static_cast<int>(d);
    for (int cell = 0; cell < static_cast<int>(layers[d].size()); ++cell) {
      if (layers[d][cell] == kNoTile) continue;
      const qe::Vec2 position = GTile::GetTileLocalPosFromIdx(cell, depth);
      UpdateTileSortRect(rect, position);
      tiles.push_back(Tile{depth, cell, layers[d][cell], position});
    }
  }
  return tiles;
}

void StageBuilder::UpdateTileSortRect(TileSortRect& rect, qe::Vec2 p) {
  rect.xMin = rect.xMin == 0 ? p.x : std::min(rect.xMin, p.x);
  rect.xMax = rect.xMax == 0 ? p.x : std::max(rect.xMax, p.x);
  rect.yMin = rect.yMin == 0 ? p.y : std::min(rect.yMin, p.y);
  rect.yMax = rect.yMax == 0 ? p.y : std::max(rect.yMax, p.y);
}

int StageBuilder::GetTilesCount(const std::vector<LayerSlots>& layers) {
  int count = 0;
  for (const LayerSlots& slots : layers)
    count += static_cast<int>(std::count_if(slots.begin(), slots.end(), [](int s) { return s != kNoTile; }));
  return count;
}

int StageBuilder::GetKindLimit(int limitTileMaxTypes, int pictureCount) {
  const int limit = limitTileMaxTypes > 0 ? limitTileMaxTypes : GData::maxTileSetCnt;
  // At least 1 even without pictures, because LimitTileImgTypes divides by this value. A limit of
  // 5 with 12 pictures gives 5, and 30 with 12 gives 12.
  return std::max(std::min(limit, pictureCount), 1);
}
