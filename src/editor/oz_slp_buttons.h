#pragma once
// Save, load and test-play of the stage being edited, on "SLPButtons".
#include <string_view>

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
  int allTileCnt = -1;  // cells missing to the next multiple of three; -1 when none

  void OnClickSave();
  void OnClickRoad();
  void OnClickPlay();
  // Called by the tile counter.
  void SetRunPossible(bool isPossible, int missing);

  void Awake() override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;
};
