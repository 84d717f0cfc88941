#pragma once
// Cell and position maths of the board, the neighbour tables of the cover rule, stage file load
// and save, and the undo history of picked tiles.
//
// Cells: 1D index = column * 9 + row (column-major, 0..71), -1 for none. Layers of odd depth sit
// half a step right of and below the even ones, so one odd tile lies over the corner of four even
// cells; layers of the same parity stack exactly.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/g_data.h"
#include "board/save_data.h"
#include "board/tile_cell.h"
#include "framework/core/static_state.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/res/sprite.h"

struct TileInstance;
struct TileLayer;

class GTile {
 public:
  using SaveData = StageSaveData;

  // --- undo history
  // One picked tile, as it was at the moment of the pick.
  struct TileInfo {
    int layerDepth = -1;
    qe::Vec2 localPosition;
    qe::Handle<qe::GameObject> tile_obj;
    qe::SpritePtr tile_img;
    bool operator==(const TileInfo&) const = default;
  };
  // The state of the run (one struct, so that a reset cannot forget a field).
  struct State {
    std::vector<TileInfo> history;
    bool operator==(const State&) const = default;
  };

  // Newest last. Every build of a stage (a start, a restart, the next stage) empties it: a record
  // of an earlier stage names a tile object that the pool may have handed to this one.
  static std::vector<TileInfo>& history() { return CStaticState<State>::Get().history; }
  static void PushTileToHistory(TileInfo info) { history().push_back(std::move(info)); }
  // An entry filled from a tile being picked: its layer, its position in the layer and its
  // picture. The bar slot it goes to is not kept.
  static void PushTileToHistory(const std::shared_ptr<TileInstance>& tile, int invenIdx);
  // Removes the newest entry (nothing when there is none).
  static void PopTileToHistory();
  // Removes every entry of the picture: its triple has cleared.
  static void Remove3TilesToHistory(const qe::SpritePtr& picture);

  // --- neighbour tables: the cells of the other parity that overlap a tile. Chosen by the parity
  // of the depth searched from (even: evenIdx2dOffset); read the other way they give the cells of
  // the layer below that a tile overlaps.
  static constexpr std::array<qe::Vec2, 4> evenIdx2dOffset{{{0, 0}, {-1, 0}, {0, -1}, {-1, -1}}};
  static constexpr std::array<qe::Vec2, 4> oddIdx2dOffset{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

  // --- cell maths
  // x * 9 + y computed as a float and truncated towards zero; -1 outside 0..71. The row is not
  // bounded on its own: (0, 9) is cell 9, the cell (1, 0).
  static int GetTileIdx1D(qe::Vec2 idx2d);
  // The cell under a local position of layer `depth` (truncated, so exact only on the grid).
  static int GetTileIdx1D(int depth, qe::Vec2 localPosition);
  // (index / 9, index mod 9).
  static qe::Vec2 GetTileIdx2D(int idx1d);
  // The 2D index of a local position of layer `depth`, as floats (not truncated).
  static qe::Vec2 GetTileIdx2D(int depth, qe::Vec2 localPosition);
  static qe::Vec2 GetTileInitPos(int depth);
  static qe::Vec2 GetTileLocalPosFromIdx(int idx1d, int depth);
  static qe::Vec2 GetTileLocalPosFromIdx(qe::Vec2 idx2d, int depth);
  // Width clamped to 0..8 and height to 0..9.
  static qe::Vec2 GetNormalTileWidthHeight(float width, float height);
  static bool IsValidTileIdx(int idx1d) { return idx1d >= 0 && idx1d < GData::tileCellCnt; }
  // The index is a cell, below the layer's slot count, and its slot is not null.
  static bool IsValidTileIdx(const TileLayer& layer, int idx1d);
  static bool IsValidTileIdx(const std::vector<TileLayer>& layers, int depth, int idx1d);
  // 0 <= depth < number of layers, and that layer has slots.
  static bool IsValidLayerDepth(const std::vector<TileLayer>& layers, int depth);
  // The record exists and so do its object and its behaviour (a tile given back to the pool
  // has none).
  static bool IsValidTileInstance(const std::shared_ptr<TileInstance>& tile);

  // --- the board's tiles; every count and scan skips slots without a valid tile
  static int GetTilesCount(const TileLayer& layer);
  static int GetTilesCount(const std::vector<TileLayer>& layers);
  // The cells of a layer's valid tiles, ascending.
  static std::vector<int> GetTileIdx1D(const TileLayer& layer);
  // The same cells handed to `visit` one by one, for the per-frame and per-tap passes that must
  // not allocate. `visit` must not add or remove tiles of the layer.
  // (A template on the layer too: TileLayer is only declared here.)
  template <class Layer, class F>
  static void ForEachTileIdx1D(const Layer& layer, F&& visit) {
    for (size_t i = 0; i < layer.tileList.size(); ++i)
      if (IsValidTileInstance(layer.tileList[i])) visit(static_cast<int>(i));
  }
  // (position of the layer in the list, cell) of every valid tile, from the bottom layer up.
  static std::vector<std::pair<int, int>> GetTileIdx1D(const std::vector<TileLayer>& layers);
  // How many of the tiles show the picture (every entry must be a live tile).
  static int GetSameTilesCount(const std::vector<std::shared_ptr<TileInstance>>& tiles, const qe::SpritePtr& picture);
  // The centre of the box spanned by the world positions of the container's first and last
  // child (the tiles of lowest and highest cell); its own world position when it has none.
  static qe::Vec2 GetLayerCenter(const qe::GameObject& container);
  // Exchanges the pictures of two tiles; false when either is no valid tile.
  static bool SwapTwoTiles(std::vector<TileLayer>& layers, TileCell a, TileCell b);
  static bool IsOddDepth(int depth) { return depth % 2 != 0; }

  // The four cells that may cover the tile at fieldIdx of layer `depth` from a layer of the other
  // parity (and, through the first offset, from one of the same parity), ascending; -1 for those
  // off the board. A candidate may wrap into the next column; the overlap test rejects it.
  // isModReverse swaps the table (nothing in the game uses it).
  static std::array<int, 4> GetSearchIdx1dForBlind(int fieldIdx, int depth, bool isModReverse = false);

  // --- stage files
  enum class ReadStatus {
    OK,
    MISSING,  // no file or resource at that place
    NIL,      // the file stores a null record
    BROKEN,   // present but it does not decode, or has the wrong shape
  };
  struct StageRead {
    ReadStatus status = ReadStatus::MISSING;
    std::optional<SaveData> record;  // set exactly when status is OK
    std::string place;               // the file path or resource path that was read
    std::string error;               // what was wrong with a BROKEN file
  };

  // Reads a stage. `path`: "Test" for the test stage folder, another folder whose "/Save" holds
  // the stages, or empty for the player's stages (isUseExtension) or the packaged ones (not).
  // An empty fileName names the stage by chapter and level. A file that is present but broken
  // (or stores a null stage) is logged here.
  static StageRead ReadTileLayers(int loadChapter, int loadLevel, bool isUseExtension, std::string_view path = {},
                                  std::string_view fileName = {});
  // The record, or nothing.
  static std::optional<SaveData> LoadTileLayers(int loadChapter, int loadLevel, bool isUseExtension,
                                                std::string_view path = {}, std::string_view fileName = {});
  // Cleans the record's layer map, writes it where it belongs and returns the path written (empty
  // when it could not be written). A first save of a place zeroes the record's play counters.
  static std::string SaveTileLayers(int saveLevel, SaveData& save, std::string_view fileName, bool isRunPC);
  // Keeps the layers that hold a cell (an empty or null list goes), each under its own key, in
  // depth order.
  static void DefragmentationSaveLayer(SaveData& save);

  // Copies a loaded record into the stage statics of GData, and back.
  static void LoadPlayInfo(const SaveData& record);
  static void SavePlayInfo(SaveData& record);

  // True when the packaged stage loads.
  static bool IsExistStage(int chapter, int level);
  // The packaged stage after the current one (level 20 is followed by level 1 of the next chapter).
  static bool IsExistNextStage();
};
