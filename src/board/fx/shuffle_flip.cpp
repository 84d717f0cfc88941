/*
 * Runs a shuffle's turn in two passes around the change of pictures: ShownPictures records what
 * each listed tile shows, then PlayShuffle hands those pictures to each tile's flip. The two lists
 * are matched by index, so both calls need the same cells in the same order.
 */
#include "board/fx/shuffle_flip.h"

#include "board/g_data.h"
#include "board/tile_handler.h"
#include "platform/ui/graphic.h"

namespace board_fx {

namespace {

TileHandler* HandlerAt(const std::vector<TileLayer>& layers, const std::pair<int, int>& at) {
  const auto [depth, cell] = at;
  if (depth < 0 || depth >= static_cast<int>(layers.size())) return nullptr;
  const std::vector<TileInstancePtr>& slots = layers[depth].tileList;
  if (cell < 0 || cell >= static_cast<int>(slots.size()) || !slots[cell]) return nullptr;
  return slots[cell]->tile_handle.get();
}

}  // namespace

std::vector<qe::SpritePtr> ShownPictures(const std::vector<TileLayer>& a_oLayers,
                                         const std::vector<std::pair<int, int>>& a_oCells) {
  std::vector<qe::SpritePtr> shown;
  shown.reserve(a_oCells.size());
  for (const auto& at : a_oCells) {
    TileHandler* tile = HandlerAt(a_oLayers, at);
    qe::SpritePtr picture = tile ? tile->flip.ShownPicture() : nullptr;
    // No face is showing, so the tile's own picture is what the player sees.
    if (!picture && tile) picture = tile->GetTileImg();
    // An empty cell or a bad index still adds a null, which keeps later entries lined up with
    // their cells.
    shown.push_back(std::move(picture));
  }
  return shown;
}

void PlayShuffle(const std::vector<TileLayer>& a_oLayers, const std::vector<std::pair<int, int>>& a_oCells,
                 const std::vector<qe::SpritePtr>& a_oShown) {
  for (size_t i = 0; i < a_oCells.size() && i < a_oShown.size(); ++i) {
    TileHandler* tile = HandlerAt(a_oLayers, a_oCells[i]);
    if (!tile || tile->IsHidden()) continue;
    // Cell 25 is in column 25 / 9 = 2, so its turn starts 2 x 0.008 = 0.016 s after column 0's.
    const int column = a_oCells[i].second / GData::tileMaxHeight;  // cell = column x 9 + row
    tile->flip.Play(tile->gameObject(), tile->tileImg.get(), tile->flipFace.get(), a_oShown[i],
                    column * kShuffleWaveStep, tile);
  }
}

}  // namespace board_fx
