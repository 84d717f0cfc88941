#include "board/g_tile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/board_log.h"
#include "board/packaged_text.h"
#include "board/stage_builder.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "board/tile_handler.h"
#include "board/tile_records.h"
#include "framework/core/c_extension.h"

namespace {
constexpr int kRows = GData::tileMaxHeight;
constexpr std::string_view kTestPathKey = "Test";
}  // namespace

void GTile::PushTileToHistory(const std::shared_ptr<TileInstance>& tile, int /*invenIdx*/) {
  if (!IsValidTileInstance(tile)) return;
  history().push_back(TileInfo{tile->tile_handle->layerDepth, tile->tile_obj->localPosition().xy(), tile->tile_obj,
                               tile->tile_handle->GetTileImg()});
}

void GTile::PopTileToHistory() {
  if (!history().empty()) history().pop_back();
}

void GTile::Remove3TilesToHistory(const qe::SpritePtr& picture) {
  std::erase_if(history(), [&](const TileInfo& info) { return info.tile_img == picture; });
}

bool GTile::IsValidTileIdx(const TileLayer& layer, int idx1d) {
  return IsValidTileIdx(idx1d) && idx1d < static_cast<int>(layer.tileList.size()) && layer.tileList[idx1d] != nullptr;
}

bool GTile::IsValidTileIdx(const std::vector<TileLayer>& layers, int depth, int idx1d) {
  return IsValidLayerDepth(layers, depth) && IsValidTileIdx(layers[depth], idx1d);
}

bool GTile::IsValidLayerDepth(const std::vector<TileLayer>& layers, int depth) {
  return depth >= 0 && depth < static_cast<int>(layers.size()) && !layers[depth].tileList.empty();
}

bool GTile::IsValidTileInstance(const std::shared_ptr<TileInstance>& tile) {
  // An object marked for destruction lives on until the end of the frame, but it is gone for
  // the board already.
  return tile && tile->tile_obj && !tile->tile_obj->isDestroyed() && tile->tile_handle;
}

int GTile::GetTilesCount(const TileLayer& layer) {
  return static_cast<int>(std::count_if(layer.tileList.begin(), layer.tileList.end(), IsValidTileInstance));
}

int GTile::GetTilesCount(const std::vector<TileLayer>& layers) {
  int count = 0;
  for (const TileLayer& layer : layers) count += GetTilesCount(layer);
  return count;
}

std::vector<int> GTile::GetTileIdx1D(const TileLayer& layer) {
  std::vector<int> cells;
  for (size_t i = 0; i < layer.tileList.size(); ++i) {
    if (IsValidTileInstance(layer.tileList[i])) cells.push_back(static_cast<int>(i));
  }
  return cells;
}

std::vector<std::pair<int, int>> GTile::GetTileIdx1D(const std::vector<TileLayer>& layers) {
  std::vector<std::pair<int, int>> tiles;
  for (size_t d = 0; d < layers.size(); ++d) {
    for (int cell : GetTileIdx1D(layers[d])) tiles.emplace_back(static_cast<int>(d), cell);
  }
  return tiles;
}

int GTile::GetSameTilesCount(const std::vector<std::shared_ptr<TileInstance>>& tiles, const qe::SpritePtr& picture) {
  return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [&](const std::shared_ptr<TileInstance>& tile) {
    return IsValidTileInstance(tile) && tile->tile_handle->GetTileImg() == picture;
  }));
}

qe::Vec2 GTile::GetLayerCenter(const qe::GameObject& container) {
  if (container.childCount() == 0) return container.position().xy();
  TileSortRect box;
  StageBuilder::UpdateTileSortRect(box, container.child(0)->position().xy());
  StageBuilder::UpdateTileSortRect(box, container.child(container.childCount() - 1)->position().xy());
  return box.Center();
}

bool GTile::SwapTwoTiles(std::vector<TileLayer>& layers, TileCell a, TileCell b) {
  if (!IsValidTileIdx(layers, a.depth, a.cell) || !IsValidTileIdx(layers, b.depth, b.cell)) return false;
  const std::shared_ptr<TileInstance>& first = layers[a.depth].tileList[a.cell];
  const std::shared_ptr<TileInstance>& second = layers[b.depth].tileList[b.cell];
  if (!IsValidTileInstance(first) || !IsValidTileInstance(second)) return false;
  qe::SpritePtr picture = first->tile_handle->GetTileImg();
  first->tile_handle->SetTileImg(second->tile_handle->GetTileImg());
  second->tile_handle->SetTileImg(std::move(picture));
  return true;
}

int GTile::GetTileIdx1D(qe::Vec2 idx2d) {
  const float index = idx2d.x * kRows + idx2d.y;
  // Truncation towards zero lifts anything in (-1, 0) to cell 0; a NaN fails both tests.
  if (!(index > -1.0f && index < static_cast<float>(GData::tileCellCnt))) return -1;
  return static_cast<int>(index);
}

int GTile::GetTileIdx1D(int depth, qe::Vec2 localPosition) { return GetTileIdx1D(GetTileIdx2D(depth, localPosition)); }

qe::Vec2 GTile::GetTileIdx2D(int idx1d) {
  return {static_cast<float>(idx1d / kRows), static_cast<float>(idx1d % kRows)};
}

qe::Vec2 GTile::GetTileIdx2D(int depth, qe::Vec2 localPosition) {
  const qe::Vec2 init = GetTileInitPos(depth);
  return {(localPosition.x - init.x) / (GData::tileOffset * GData::tileUnitVector.x),
          (localPosition.y - init.y) / (GData::tileOffset * GData::tileUnitVector.y)};
}

qe::Vec2 GTile::GetTileInitPos(int depth) {
  return IsOddDepth(depth) ? GData::tileInitPos + GData::tileInitOddOffset : GData::tileInitPos;
}

qe::Vec2 GTile::GetTileLocalPosFromIdx(int idx1d, int depth) {
  return GetTileLocalPosFromIdx(GetTileIdx2D(idx1d), depth);
}

qe::Vec2 GTile::GetTileLocalPosFromIdx(qe::Vec2 idx2d, int depth) {
  const qe::Vec2 init = GetTileInitPos(depth);
  return {init.x + idx2d.x * GData::tileOffset * GData::tileUnitVector.x,
          init.y + idx2d.y * GData::tileOffset * GData::tileUnitVector.y};
}

qe::Vec2 GTile::GetNormalTileWidthHeight(float width, float height) {
  return {std::clamp(width, 0.0f, static_cast<float>(GData::tileMaxWidth)),
          std::clamp(height, 0.0f, static_cast<float>(GData::tileMaxHeight))};
}

std::array<int, 4> GTile::GetSearchIdx1dForBlind(int fieldIdx, int depth, bool isModReverse) {
  const bool useOdd = IsOddDepth(depth) != isModReverse;
  const auto& table = useOdd ? oddIdx2dOffset : evenIdx2dOffset;
  const int column = fieldIdx / kRows;
  const int row = fieldIdx % kRows;
  std::array<int, 4> cells{};
  for (size_t i = 0; i < table.size(); ++i) {
    const int index = (column + static_cast<int>(table[i].x)) * kRows + row + static_cast<int>(table[i].y);
    cells[i] = IsValidTileIdx(index) ? index : -1;
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

GTile::StageRead GTile::ReadTileLayers(int loadChapter, int loadLevel, bool isUseExtension, std::string_view path,
                                       std::string_view fileName) {
  std::string folder;
  if (path == kTestPathKey) {
    folder = GData::savePath() + "/Stage";
  } else if (!path.empty()) {
    folder = std::string(path) + std::string(GData::saveDirName) + GData::GetStageChapterDirName(loadChapter);
  } else if (isUseExtension) {
    folder = GData::savePath() + GData::GetStageChapterDirName(loadChapter);
  } else {
    folder = std::string(GData::saveDirName_pkg) + GData::GetStageChapterDirName(loadChapter);
  }
  StageRead read;
  read.place = fileName.empty() ? GData::GetStageSavePath(folder, loadChapter, loadLevel, isUseExtension)
                                : GData::GetStageSavePath(folder, fileName, isUseExtension);

  // Files on disk may come from any text editor and are read with their byte order mark;
  // packaged stages are ours and always plain UTF-16 little-endian.
  const auto bytes = isUseExtension ? StageFileIO::ReadAllBytes(read.place, StageCodec::kMaxStoredBytes + 1)
                                    : PackagedText::LoadBytes(read.place);
  if (!bytes) {
    // A file that is there but cannot be read (or is far too large to be a stage) is broken,
    // not missing: the player should hear about it rather than see the chapter end early.
    if (isUseExtension && StageFileIO::IsExistFile(read.place)) {
      read.status = ReadStatus::BROKEN;
      read.error = "the file cannot be read or is too large to be a stage";
      BoardLog::Error(fmt::format("stage file {}: {}", read.place, read.error));
    }
    return read;
  }
  StageCodec::Decoded decoded =
      StageCodec::Decode(*bytes, isUseExtension ? CExtension::BOM::HONOUR : CExtension::BOM::IGNORE);
  if (!decoded.ok()) {
    read.status = ReadStatus::BROKEN;
    read.error = std::move(decoded.error);
    BoardLog::Error(fmt::format("stage file {} does not decode: {}", read.place, read.error));
  } else if (decoded.isNil) {
    read.status = ReadStatus::NIL;
    BoardLog::Warning(fmt::format("stage file {} holds no stage", read.place));
  } else {
    read.status = ReadStatus::OK;
    read.record = std::move(decoded.record);
  }
  return read;
}

std::optional<GTile::SaveData> GTile::LoadTileLayers(int loadChapter, int loadLevel, bool isUseExtension,
                                                     std::string_view path, std::string_view fileName) {
  return ReadTileLayers(loadChapter, loadLevel, isUseExtension, path, fileName).record;
}

void GTile::DefragmentationSaveLayer(SaveData& save) {
  SaveData::LayerMap cleaned;
  if (save.layerInfo) {
    for (SaveData::Layer& layer : *save.layerInfo) {
      // The editor stores a layer with no tile (erased, or cleared by its button) as an empty
      // list. Cell 0 is a cell like any other: a layer whose only tile sits there stays.
      const bool isUsed = layer.cells && !layer.cells->empty();
      if (isUsed) cleaned.push_back(std::move(layer));
    }
  }
  // Every layer keeps its own depth: renumbering what stays would move a layer drawn on depth 2
  // above a cleared depth 1 down to 1, shifting it by the odd layers' half step and changing what
  // it covers. The editor adds keys in the order the layers were first drawn, so they are put in
  // depth order, the order a stage is built in; a key that is no depth keeps its place after them.
  const auto depthOf = [](const SaveData::Layer& layer) {
    return CExtension::ExParseInt(layer.key).value_or(std::numeric_limits<int>::max());
  };
  std::stable_sort(cleaned.begin(), cleaned.end(),
                   [&](const SaveData::Layer& a, const SaveData::Layer& b) { return depthOf(a) < depthOf(b); });
  save.layerInfo = std::move(cleaned);
}

std::string GTile::SaveTileLayers(int saveLevel, SaveData& save, std::string_view fileName, bool isRunPC) {
  DefragmentationSaveLayer(save);

  std::string path;
  if (!fileName.empty()) {
    path = GData::GetStageSavePath(GData::savePath() + "/Stage", fileName, true);
  } else if (isRunPC) {
    // The packaged copy takes the packaged stage's own name (no extension), so that it replaces
    // the shipped file rather than sitting beside it unread.
    path = GData::GetStageSavePath(GData::savePath_pkg() + GData::GetStageChapterDirName(save.chapter), save.chapter,
                                   saveLevel, false);
  } else {
    path = GData::GetStageSavePath(GData::savePath() + GData::GetStageChapterDirName(save.chapter), save.chapter,
                                   saveLevel, true);
  }

  // Saving never merges: an existing file is replaced whole (in one rename, so a crash leaves
  // the old stage or the new one), and only a first save of a place starts its counters from
  // zero.
  if (!StageFileIO::IsExistFile(path)) {
    save.totalPlay = 0;
    save.totalWin = 0;
  }
  if (!StageFileIO::WriteAllBytes(path, StageCodec::Encode(save))) {
    BoardLog::Error(fmt::format("stage file {} could not be written", path));
    return {};
  }
  return path;
}

void GTile::LoadPlayInfo(const SaveData& record) {
  GData::current_chapter() = std::max(record.chapter, 1);
  GData::current_lv() = std::max(record.stageLevel, 1);
  GData::current_depth() = -1;
  if (record.layerInfo && !record.layerInfo->empty()) {
    GData::current_depth() = CExtension::ExParseInt(record.layerInfo->front().key).value_or(-1);
  }
  GData::limitTileMaxTypes() = record.limitTileMaxTypes > 0 ? record.limitTileMaxTypes : GData::maxTileSetCnt;
  // The counters come from the first stage loaded after the app starts and run on from there.
  if (GData::current_totalPlay() < 0) GData::current_totalPlay() = std::max(record.totalPlay, 0);
  if (GData::current_totalWin() < 0) GData::current_totalWin() = std::max(record.totalWin, 0);
  GData::current_editLayer() = -1;
}

void GTile::SavePlayInfo(SaveData& record) {
  record.chapter = GData::current_chapter();
  record.stageLevel = GData::current_lv();
  // The counters are -1 until a first stage was loaded in this run; a file stores counts.
  record.totalPlay = std::max(GData::current_totalPlay(), 0);
  record.totalWin = std::max(GData::current_totalWin(), 0);
  record.limitTileMaxTypes = GData::limitTileMaxTypes() > 0 ? GData::limitTileMaxTypes() : GData::maxTileSetCnt;
  GData::current_editLayer() = -1;
}

bool GTile::IsExistStage(int chapter, int level) { return LoadTileLayers(chapter, level, false).has_value(); }

bool GTile::IsExistNextStage() {
  const StageNumber next =
      GData::GetNormalStageLevel(GData::current_chapter(), GData::current_lv() + 1, GData::stageLimit);
  return IsExistStage(next.chapter, next.level);
}
