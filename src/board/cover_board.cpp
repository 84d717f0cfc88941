/*
 * Keeps the slots of each layer and leaves covers to CoverRule: placing a tile computes none, so
 * FreeTiles lists every tile until the rule has run over the board.
 */
#include "board/cover_board.h"

CoverBoard::CoverBoard(const std::vector<std::vector<int>>& cellsPerLayer)
    : layers_(cellsPerLayer.size(), std::vector<Slot>(GData::tileCellCnt)) {
  for (size_t d = 0; d < cellsPerLayer.size(); ++d) {
    for (int cell : cellsPerLayer[d]) PlaceTile(static_cast<int>(d), cell);
  }
}

void CoverBoard::PlaceTile(int depth, int cell) {
  if (depth < 0 || !GTile::IsValidTileIdx(cell)) return;
  // Depth 3 on an empty board creates layers 0 to 3.
  if (depth >= LayerCount()) layers_.resize(depth + 1, std::vector<Slot>(GData::tileCellCnt));
  layers_[depth][cell] = Slot{true, false, {}};
}

bool CoverBoard::TakeTile(int depth, int cell) {
  // HasTile indexes without a check, so the range tests must come first.
  if (depth < 0 || depth >= LayerCount() || !GTile::IsValidTileIdx(cell) || !HasTile(depth, cell)) return false;
  CoverRule::SetTileBlockListByClick(*this, TileCell{depth, cell});
  layers_[depth][cell] = Slot{};
  return true;
}

std::vector<TileCell> CoverBoard::FreeTiles() const {
  std::vector<TileCell> free;
  for (int d = 0; d < LayerCount(); ++d) {
    for (int cell = 0; cell < SlotCount(d); ++cell) {
      if (HasTile(d, cell) && !IsBlind(d, cell)) free.push_back(TileCell{d, cell});
    }
  }
  return free;
}
