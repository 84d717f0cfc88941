#pragma once
// The board controller of the play scene, on the object "StageTiles": turns a stage record into
// tile objects on the board (one container per layer, a tile from the pool in every cell the
// build fills), centres the board on its first build, keeps the cover state of the tiles and
// takes tiles off the board.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/g_tile.h"
#include "board/stage_builder.h"
#include "board/tile_cell.h"
#include "board/tile_records.h"
#include "framework/core/c_component.h"
#include "platform/core/handle.h"
#include "platform/core/task.h"
#include "platform/res/sprite.h"

class TilePoolHandler;
class InventoryPort;

class StageTileHandler : public CComponent {
 public:
  using TileLayer = ::TileLayer;
  // The length of one run of slots when a layer's slot list is made.
  enum class TileDirection { HORIZONTAL = 0, VERTICAL = 1 };

  // The scene whose board is drawn by hand rather than built at start.
  static constexpr std::string_view kEditorSceneName = "10.EditorScene";

  std::string_view typeName() const override { return "StageTileHandler"; }

  // --- set in the scene
  qe::Handle<TilePoolHandler> tilePoolHandle;
  qe::Handle<qe::GameObject> stageTile_rect;  // the board root; its own object when not set

  // --- the board
  TileSortRect tileSortRect;            // bounding box of every tile laid out since the scene started
  GTile::SaveData sData;                // the record of the current build
  std::vector<qe::SpritePtr> tileImgs;  // the pictures of the current tile set
  std::vector<TileLayer> tileLayers;    // entry d is the layer of depth d

  static constexpr const char* kStageStartSound = "Sounds/Chat Message";
  // A stage that cannot be read goes back (to the editor from a test play, else to the title,
  // which tells the player) with the usual scene step.
  static constexpr float kLeaveUnreadableSeconds = 0.15f;

  // Reads the current stage (GData::current_chapter(), current_lv) and builds it.
  bool LoadStage(bool isTest);
  // Reads a stage and builds it. A stage that cannot be read is logged and nothing is built:
  // the board stays as it was. isTest reads the editor's test stage instead.
  bool LoadStage(int chapter, int level, bool isTest);
  // Builds a record: clears the board, copies the record into the stage statics, lays out the
  // layers and their tiles, centres the board on the scene's first build and computes the cover
  // state. False (logged, nothing built) when there is no pool or no picture to build with.
  bool BuildStage(const GTile::SaveData& record);

  // A layer record with its container "TileLayer_{depth}" under the board root and 72 empty slots.
  TileLayer MakeEmptyLayer(int depth);
  // A tile from the pool in the container, with the picture (the set's first when none is given).
  TileInstancePtr MakeOneTile(int depth, qe::GameObject* container, qe::SpritePtr picture = nullptr);
  // Gives every valid tile of the slots back to the pool and empties the list.
  void ClearTileList(std::vector<TileInstancePtr>& slots);
  // Clears every layer, destroys the containers and empties the list.
  void ClearTileLayerList(std::vector<TileLayer>& layers);

  // --- cover state
  void SetBlindOneLayer(int depth);
  void SetBlindAllLayers();
  // The board has flown in and stands still: the cover pass, and the tiles that a tile two layers
  // up stands exactly on are no longer drawn.
  void OnBoardLanded();
  // Hides exactly the tiles that a tile two layers up stands on, once the board has landed.
  void UpdateHiddenTiles();
  bool IsBoardLanded() const { return m_bIsLanded; }
  // Takes the tile in that slot off the board the way a pick does: it stops being a field tile
  // and stops taking touches, the tiles below lose it as a cover (and those with no cover left
  // become takeable), and its slot is emptied. The tile is returned, still a live object, for the
  // caller to hand on (to the bar, or back to the pool); null when the slot holds no valid tile.
  TileInstancePtr TakeTileOffBoard(int depth, int cell);

  // --- play (the bar is the play scene's "Inventory")
  // A pick: hands the tile in that slot to the bar, then takes it off the board (the tiles below
  // lose it as a cover). Refused when the slot holds no tile, the tile is covered, or the bar has
  // no room: the tile then stays on the board, pressable exactly when it is not covered.
  // tileRect and moveDutation are not used: the slot names the tile and the bar its flight.
  bool MoveTileToInven(qe::GameObject* tileRect, int layerDepth, int tileIdx1D, float moveDutation = 0);
  // An undone tile has landed back on the board: into its cell, takeable again, the cover
  // recomputed; the item buttons come back once no undone tile is travelling any more.
  void AfterUndoOneTile(const GTile::TileInfo& record, const TileInstancePtr& tile);
  // Lays a layer's tiles out again: positions from their cells, drawing order by cell, fieldIdx.
  void OrderTileList(int depth);
  // The bar of the play scene, or null.
  InventoryPort* Inventory() const;
  // Undone tiles on their way back to the board (they count as board tiles for the win test).
  int UndoTilesInFlight() const { return static_cast<int>(m_oUndoTiles.size()); }
  bool IsHintRunning() const { return m_bIsHintRunning; }
  qe::GameObject* BoardRootObj() const { return BoardRoot(); }

  // Clears the board and the bar and builds the current stage again (the editor's test stage
  // again in a test play).
  void RestartStage();
  // The editor's save from the play scene: writes the record of the stage on the board, with the
  // running play counters, to the player's stage file of its chapter and level. The notice
  // object's "Text" then reads "[Save path]" and the path, or "[Save failed]" when the file could
  // not be written. Returns the path written, empty on failure.
  std::string SaveStage(qe::GameObject* noticeObj);
  static constexpr std::string_view kSavePathCaption = "[Save path]";
  static constexpr std::string_view kSaveFailedCaption = "[Save failed]";
  // The items: each answers whether it was carried out (the button spends one only then).
  // itemCnt is the stock the caller read; -2 lets the undo read it itself.
  bool UndoOneTile(bool isUseOk, bool isReContinue, int itemCnt);
  bool HintOneMatch(bool isUseOk, int itemCnt);
  bool ShuffleStage(bool isUseOk, int itemCnt);
  // The continue: four tiles back onto the board at no cost, then a new play is counted.
  void Undo4Tiles();

  // The limit on picture kinds the last build used.
  int KindLimit() const { return m_nKindLimit; }

  void Awake() override;
  void Start() override;
  void resolveReferences(const qe::FieldReader& fields) override;

 private:
  void SetupStageTileObj();
  // No stage to play: never an empty board. A test play goes back to the editor, which says its
  // file is missing; a player's game goes back to the title, which shows a notice.
  void LeaveUnreadableStage();
  // A stage has been built for play: no result, the start sound, the play event and the counters.
  void BeginPlay();
  // Places a fresh tile in its cell: position, draw order, the bounding box and its board fields.
  void OrderTile(TileInstance& tile, int cell, qe::Vec2 position);
  void CenterBoard();
  qe::GameObject* BoardRoot() const;

  qe::Task RunHint(std::vector<TileInstancePtr> targets, int generation);
  void ReturnUndoTiles();
  void LockItems();
  void UnlockItems();

  int m_nKindLimit = 0;
  bool m_bIsLanded = false;  // the layers stand at home: a hidden tile is hidden by the one above
  // Shows or hides the tile of a cell by whether a tile two layers up stands on it.
  void UpdateHiddenTile(int depth, int cell);
  // Raised by every restart: delayed item steps of an earlier play see it and stop.
  int m_nPlayGeneration = 0;
  // Undone tiles on their way back: they hang under their layer's container but in no slot, so
  // clearing the board gives them back to the pool with the rest.
  std::vector<TileInstancePtr> m_oUndoTiles;
  bool m_bIsHintRunning = false;
  bool m_bIsItemsLocked = false;
};
