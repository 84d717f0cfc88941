#pragma once
// Save, load and test-play of the stage being edited, on "SLPButtons".
#include <string>
#include <string_view>

#include "board/g_tile.h"
#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class GameObject;
}
class EditorTilesHandler;
class OzLayerButtons;
class ZtNoticePopup;

class OzSlpButtons : public CComponent {
 public:
  static constexpr std::string_view saveOkMsg = "스테이지를 저장했습니다.";
  static constexpr std::string_view loadFailMsg = "해당 스테이지는 불러올 파일이 없습니다.";
  static constexpr std::string_view saveWarnMsg = "Warn: Tile not matched";
  // Our own texts for what can go wrong beyond a missing stage: a write refused (a read-only or
  // full disk) and a stage file that is there but does not read. {0}: the file.
  static constexpr std::string_view saveFailMsg = "Could not save the stage:\n{0}";
  static constexpr std::string_view loadBrokenMsg = "The stage file could not be read:\n{0}";
  // The boxes speak the game's language: these text keys, with the texts above where a run
  // has no table loaded.
  static constexpr std::string_view saveOkKey = "DESC_STAGE_SAVED";
  static constexpr std::string_view loadFailKey = "DESC_STAGE_NO_FILE";
  static constexpr std::string_view saveWarnKey = "DESC_TILE_NOT_MATCHED";
  static constexpr std::string_view saveFailKey = "DESC_STAGE_SAVE_FAILED";
  static constexpr std::string_view loadBrokenKey = "DESC_STAGE_BROKEN";
  // The fade into the test play, as every screen change of the game.
  static constexpr float kPlayTransitionSeconds = 0.15f;

  std::string_view typeName() const override { return "OzSlpButtons"; }

  // --- from the scene
  qe::Handle<qe::GameObject> saveOkObj;    // save box, child text "MessageTxt"
  qe::Handle<qe::GameObject> loadFailObj;  // load-failure box, child text "MessageTxt"
  qe::Handle<ZtNoticePopup> noticePopup;
  // --- found at set-up
  qe::Handle<EditorTilesHandler> editorTilesHandler;
  qe::Handle<OzLayerButtons> layerbuttonsHandler;
  qe::Handle<qe::GameObject> saveWarnObj;  // "WarnTxt" of the save box
  qe::Handle<qe::GameObject> runBtn;       // "PlayBtn"
  bool isRunPossible = false;
  int allTileCnt = -1;     // cells missing to the next multiple of three; -1 when none
  bool lastSaveOk = true;  // the last save or test-play save reached the disk

  void OnClickSave();
  void OnClickRoad();
  void OnClickPlay();
  // Called by the tile counter.
  void SetRunPossible(bool isPossible, int missing);
  // "Warn: Tile not matched -> {allTileCnt}".
  std::string WarnText() const;

  void Awake() override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 private:
  void EndEditing();
  // The save box with this message, and the count's warning when asked.
  void ShowSaveBox(const std::string& message, bool isWarn);
  // Writes a copy of the record; the path written, or empty with the intended place in
  // failedPlace.
  static std::string WriteStage(const GTile::SaveData& save, std::string_view fileName, bool isRunPC,
                                std::string& failedPlace);

  bool isPlayStarted = false;
};
