// quenlode-stage-buildcheck STAGE_FILE BOARD_JSON
//
// Checks a board printed by `quenlode-stage build` against its stage file, from first principles
// rather than through the board code that built it:
//   - every cell of the stage holds a tile at its depth, and at most two tiles were added;
//   - the tile count is a multiple of three;
//   - every picture occurs a multiple of three times, and no more kinds occur than the limit;
//   - a tile is blind exactly when a tile of a higher layer overlaps it, and its cover list holds
//     exactly the cells of those tiles, each once.
// Prints every problem found; exit status 1 when there is any.
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "board/stage_codec.h"
#include "board/stage_file_io.h"

namespace {

// The board's grid: 8 columns of 9 rows, 80 units apart; odd layers sit half a step right of
// and below the even ones, and tiles overlap when their centres are at most half a step apart.
constexpr int kRows = 9;
constexpr int kCells = 72;
constexpr float kStep = 80.0f;
constexpr float kHalfStep = kStep / 2;
constexpr int kMaxKinds = 23;

struct Tile {
  int depth = 0;
  int cell = 0;
  std::string picture;
  bool blind = false;
  std::vector<int> cover;
};

float CellX(int depth, int cell) {
  return 53.0f + (depth % 2 ? kHalfStep : 0.0f) + static_cast<float>(cell / kRows) * kStep;
}
float CellY(int depth, int cell) {
  return -65.0f - (depth % 2 ? kHalfStep : 0.0f) - static_cast<float>(cell % kRows) * kStep;
}

bool Covers(const Tile& upper, const Tile& lower) {
  return upper.depth > lower.depth &&
         std::fabs(CellX(upper.depth, upper.cell) - CellX(lower.depth, lower.cell)) <= kHalfStep &&
         std::fabs(CellY(upper.depth, upper.cell) - CellY(lower.depth, lower.cell)) <= kHalfStep;
}

class Checker {
 public:
  void Problem(const std::string& what) { problems_.push_back(what); }
  const std::vector<std::string>& Problems() const { return problems_; }

  void Run(const StageSaveData& record, const nlohmann::json& board) {
    ReadTiles(board);
    CheckStageCells(record);
    CheckCount(board.value("tiles", -1));
    CheckPictures(board.value("limit", 0));
    CheckCover();
    if (board.value("chapter", -1) != record.chapter || board.value("level", -1) != record.stageLevel)
      Problem("chapter or level differs from the stage file");
  }

 private:
  void ReadTiles(const nlohmann::json& board) {
    const auto& layers = board.at("layers");
    for (size_t d = 0; d < layers.size(); ++d) {
      const int depth = layers[d].at("depth").get<int>();
      if (depth != static_cast<int>(d)) Problem(fmt::format("layer {} has depth {}", d, depth));
      std::set<int> seen;
      for (const auto& t : layers[d].at("tiles")) {
        Tile tile{depth, t.at("cell").get<int>(), t.at("picture").get<std::string>(), t.at("blind").get<bool>(),
                  t.at("cover").get<std::vector<int>>()};
        if (tile.cell < 0 || tile.cell >= kCells)
          Problem(fmt::format("layer {}: cell {} is off the board", depth, tile.cell));
        if (!seen.insert(tile.cell).second) Problem(fmt::format("layer {}: cell {} holds two tiles", depth, tile.cell));
        if (tile.picture.empty()) Problem(fmt::format("layer {}: cell {} shows no picture", depth, tile.cell));
        tiles_.push_back(std::move(tile));
      }
    }
  }

  bool HasTile(int depth, int cell) const {
    for (const Tile& t : tiles_)
      if (t.depth == depth && t.cell == cell) return true;
    return false;
  }

  void CheckStageCells(const StageSaveData& record) {
    size_t stageTiles = 0;
    for (const StageSaveData::Layer& layer : record.layerInfo.value_or(StageSaveData::LayerMap{})) {
      const int depth = std::stoi(layer.key);
      for (int cell : layer.cells.value_or(std::vector<int>{})) {
        ++stageTiles;
        if (!HasTile(depth, cell)) Problem(fmt::format("the stage's cell {} of layer {} holds no tile", cell, depth));
      }
    }
    if (tiles_.size() < stageTiles || tiles_.size() > stageTiles + 2)
      Problem(fmt::format("{} tiles on the board for {} cells of the stage", tiles_.size(), stageTiles));
  }

  void CheckCount(int printed) {
    if (printed != static_cast<int>(tiles_.size()))
      Problem(fmt::format("\"tiles\" says {} but the layers hold {}", printed, tiles_.size()));
    if (tiles_.size() % 3 != 0) Problem(fmt::format("{} tiles is no multiple of three", tiles_.size()));
  }

  void CheckPictures(int limit) {
    if (limit < 1 || limit > kMaxKinds) Problem(fmt::format("limit {} is outside 1..{}", limit, kMaxKinds));
    std::map<std::string, int> counts;
    for (const Tile& t : tiles_) ++counts[t.picture];
    for (const auto& [picture, count] : counts)
      if (count % 3 != 0) Problem(fmt::format("picture {} occurs {} times", picture, count));
    if (static_cast<int>(counts.size()) > limit)
      Problem(fmt::format("{} picture kinds, more than the limit {}", counts.size(), limit));
  }

  void CheckCover() {
    for (const Tile& lower : tiles_) {
      std::set<int> expected;
      for (const Tile& upper : tiles_)
        if (Covers(upper, lower)) expected.insert(upper.cell);
      const std::set<int> listed(lower.cover.begin(), lower.cover.end());
      const std::string where = fmt::format("layer {} cell {}", lower.depth, lower.cell);
      if (listed.size() != lower.cover.size()) Problem(where + ": a covering cell is listed twice");
      if (listed != expected) Problem(where + ": the cover list is not the cells of the tiles above it");
      if (lower.blind != !expected.empty())
        Problem(where + (lower.blind ? ": blind with nothing above it" : ": takeable under another tile"));
    }
  }

  std::vector<Tile> tiles_;
  std::vector<std::string> problems_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quenlode-stage-buildcheck STAGE_FILE BOARD_JSON\n");
    return 2;
  }
  const auto stageBytes = StageFileIO::ReadAllBytes(argv[1], StageCodec::kMaxStoredBytes);
  const StageCodec::Decoded decoded = stageBytes ? StageCodec::Decode(*stageBytes, CExtension::BOM::HONOUR)
                                                 : StageCodec::Decoded{{}, false, "unreadable"};
  if (!decoded.ok() || !decoded.record) {
    std::fprintf(stderr, "%s: not a stage: %s\n", argv[1], decoded.error.c_str());
    return 1;
  }
  const auto boardBytes = StageFileIO::ReadAllBytes(argv[2], StageCodec::kMaxStoredBytes);
  const nlohmann::json board =
      boardBytes ? nlohmann::json::parse(boardBytes->begin(), boardBytes->end(), nullptr, false) : nlohmann::json();
  if (!board.is_object() || !board.contains("layers") || !board["layers"].is_array()) {
    std::fprintf(stderr, "%s: not a board description\n", argv[2]);
    return 1;
  }
  Checker checker;
  try {
    checker.Run(*decoded.record, board);
  } catch (const nlohmann::json::exception& e) {
    // A field of the wrong kind in the description: the tool's output is malformed.
    checker.Problem(std::string("malformed board description: ") + e.what());
  }
  for (const std::string& p : checker.Problems()) std::printf("%s: %s\n", argv[1], p.c_str());
  return checker.Problems().empty() ? 0 : 1;
}
