#pragma once
// The editing board on "EditorTiles": ten stacked layers of 8 x 9 cells that the designer
// switches on and off by pressing and dragging, and the stage record being edited. Only the edit
// layer takes input; every other layer is shown or hidden and covered by its click blocker. A
// finished stroke (and a paste or a clear) writes the edit layer into the record, refreshes the
// tile counter and asks for a new difficulty read-out.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/g_data.h"
#include "board/g_tile.h"
#include "editor/edit_history.h"
#include "framework/core/c_component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace qe {
class GameObject;
}
class TileEdHandler;
class OzStageLevel;
class OzTileCount;
class OzLayerButtons;
class InputFieldHandler;
class StageDifficultyReadout;

class EditorTilesHandler : public CComponent {
 public:
  static constexpr int kLayerCnt = GData::maxLayerCnt;
  static constexpr int kCellCnt = GData::tileCellCnt;
  static constexpr std::string_view kTestLoadFailMsg = "테스트 파일을 불러올 수 없습니다.";
  static constexpr std::string_view kTestLoadFailKey = "DESC_TEST_STAGE_NO_FILE";  // its text in the tables
  // The edit buttons of the scene, found by name under the scene's roots.
  static constexpr std::string_view kCopyBtnName = "CopyBtn";
  static constexpr std::string_view kPasteBtnName = "PasteBtn";
  static constexpr std::string_view kUndoBtnName = "UndoBtn";
  // A blocker covers its layer's 8 x 9 cells exactly: 8 and 9 cell pitches.
  static constexpr qe::Vec2 kStopClickSize{640.0f, 720.0f};
  using LayerCells = std::array<qe::Handle<TileEdHandler>, kCellCnt>;

  std::string_view typeName() const override { return "EditorTilesHandler"; }

  // --- from the scene
  std::string tileTemplate;                // template path of one editor cell (a TileEdHandler)
  std::string stopClickTemplate;           // template path of one layer's click blocker
  qe::Handle<qe::GameObject> loadFailObj;  // message box with child text "MessageTxt"

  // --- found at set-up
  qe::Handle<qe::GameObject> rect;                       // the board itself (this object), placed at valid_zeroPos
  qe::Handle<OzStageLevel> stageLevelHandler;            // "StageLevel"
  qe::Handle<OzTileCount> tileCountHandler;              // "TileCount"
  qe::Handle<OzLayerButtons> layerButtonsHandler;        // "LayerButtons"
  qe::Handle<InputFieldHandler> tileTypeHandler;         // "TileTypeInput"
  qe::Handle<StageDifficultyReadout> difficultyHandler;  // "Difficulty"

  std::array<qe::Handle<qe::GameObject>, kLayerCnt> edLayerObjs;      // "Layer_{L}"
  std::array<qe::Handle<qe::GameObject>, kLayerCnt> edStopClickObjs;  // "StopClickZone" of each
  std::vector<LayerCells> edLayers;                                   // cells by cell index
  int tileCntAll = 0;
  GTile::SaveData save;  // the stage being edited
  std::array<bool, kCellCnt> tileStatuses{};

  // --- set-up and records
  void SetupEditorTiles();
  void LoadStageFromFile();  // shows `save` after it was replaced
  void SaveCurrentTileStatus();

  // --- layer looks
  void ChangeEditMode(int oldIdx, int newIdx);
  void ChangeVisibleMode(int layerDepth, bool isVisible);
  void ChangeSqurePatternVisible(const LayerCells& tiles, int layerDepth, bool isVisible);
  void HideCheckPatternAll();
  void ChangeActiveTilesSetting(int layer, bool isEditMode);
  void SetActiveTile(int layerDepth, int idx, bool isActive, bool isShowIdx);

  // --- counts
  int GetAllTileCnt(const LayerCells& layer) const;
  int GetAllTileCnt(const std::vector<LayerCells>& layers) const;
  std::array<bool, kLayerCnt> GetEmptyLayerIdx(const std::vector<LayerCells>& layers) const;
  void UpdateTileCount();
  void SetLayerBtnActives();

  // --- copy, paste, clear
  void CopyEditLayer();
  void PasteEditLayer();
  void ClearCurrentLayerDepth();  // the edit layer, record included
  void ClearCurrentLayerDepth(int layerDepth, bool isDeleteSave);
  void ClearCurrentStageLevel(bool isDeleteSave);

  // --- strokes (called by the cells)
  void BeginStroke(TileEdHandler& cell);
  void ContinueStroke(TileEdHandler& cell);
  void EndStroke();
  // Takes back the last finished stroke, paste or layer clear (Ctrl+Z).
  bool UndoLastEdit();

  // Shows the message box "loadFailObj" with this text.
  void ShowLoadFail(std::string_view message);

  // The record or the kinds limit changed: the difficulty read-out looks at the stage again.
  void RequestDifficulty();

  // True from a press on a cell of the edit layer until the release.
  bool IsStrokeUnderWay() const { return m_bIsStroke; }
  const EditHistory& History() const { return m_oHistory; }
  // The cells of one layer that are switched on, as a 72-entry mask.
  std::array<bool, kCellCnt> LayerMask(int layerDepth) const;

  void Awake() override;
  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
  void readFields(const qe::FieldReader& a_oFields) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 private:
  bool IsLayer(int layerDepth) const { return layerDepth >= 0 && layerDepth < static_cast<int>(edLayers.size()); }
  void FindHandlers();
  void WireEditButtons();
  void LoadTestStage();
  // Switches off every cell of the layer, hides it and, when it is the edit layer, ends its
  // editing; with isDeleteSave its record list is emptied too. Keeps no undo step.
  void ClearLayer(int layerDepth, bool isDeleteSave);
  // Paints the cells between the last pointer position of the stroke and the pointer now.
  void AdvanceStroke();
  // The pointer in the board's local units (the layers' containers sit at its origin).
  bool PointerOnBoard(qe::Vec2& out) const;
  // The step that takes the layer back to how it is now.
  EditHistory::Step StepOf(int layerDepth) const;
  void PushStepIfChanged(EditHistory::Step before);
  // Puts the layer's cells and record entry back as the step holds them.
  void RestoreStep(const EditHistory::Step& step);

  EditHistory m_oHistory;
  bool m_bIsStroke = false;
  EditHistory::Step m_stStrokeBefore;  // the edit layer as the stroke found it
  qe::Vec2 m_stStrokeLast;             // the pointer at the end of the last walk, board units
  bool m_bHasStrokeLast = false;
};
