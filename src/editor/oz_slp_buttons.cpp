#include "editor/oz_slp_buttons.h"

#include <fmt/format.h>

#include <string>

#include "board/g_data.h"
#include "board/g_tile.h"
#include "editor/editor_tiles_handler.h"
#include "editor/editor_wiring.h"
#include "editor/oz_layer_buttons.h"
#include "editor/zt_notice_popup.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/tables/k_define.h"
#include "framework/tables/string_table.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace {

void SetMessage(qe::GameObject* box, std::string_view childName, const std::string& message) {
  if (!box) return;
  if (qe::GameObject* child = box->findDescendant(childName))
    if (auto* text = child->getComponent<qe::Text>()) text->text = message;
}

// Where SaveTileLayers puts a stage of the editor: the player's chapter folder, or the packaged
// one on a development machine, or the test stage's place. Named in the message of a failed save,
// whose call gives back no path.
std::string StagePlace(const GTile::SaveData& save, int saveLevel, std::string_view fileName, bool isRunPC) {
  if (!fileName.empty()) return GData::GetStageSavePath(GData::savePath() + "/Stage", fileName, true);
  const std::string folder =
      (isRunPC ? GData::savePath_pkg() : GData::savePath()) + GData::GetStageChapterDirName(save.chapter);
  return GData::GetStageSavePath(folder, save.chapter, saveLevel, !isRunPC);
}

}  // namespace

void OzSlpButtons::resolveReferences(const qe::FieldReader& a_oFields) {
  if (a_oFields.has("saveOkObj")) saveOkObj = a_oFields.getObject("saveOkObj");
  if (a_oFields.has("loadFailObj")) loadFailObj = a_oFields.getObject("loadFailObj");
  if (auto* popup = a_oFields.getComponentRef<ZtNoticePopup>("noticePopup", "ZtNoticePopup")) noticePopup = popup;
}

void OzSlpButtons::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  qe::GameObject& self = *gameObject();
  editorTilesHandler = editor_wiring::FindComponentInScene<EditorTilesHandler>(self, "EditorTiles");
  layerbuttonsHandler = editor_wiring::FindComponentInScene<OzLayerButtons>(self, "LayerButtons");
  if (qe::GameObject* box = saveOkObj.get()) saveWarnObj = box->findDescendant("WarnTxt");
  runBtn = self.findDescendant("PlayBtn");
  editor_wiring::BindButton(self, "SaveBtn", this, &OzSlpButtons::OnClickSave);
  editor_wiring::BindButton(self, "LoadBtn", this, &OzSlpButtons::OnClickRoad);
  editor_wiring::BindButton(self, "PlayBtn", this, &OzSlpButtons::OnClickPlay);
  // Nothing is drawn yet: no test play until the counter says otherwise.
  SetRunPossible(isRunPossible, allTileCnt);
}

void OzSlpButtons::SetRunPossible(bool isPossible, int missing) {
  isRunPossible = isPossible;
  allTileCnt = isPossible ? -1 : missing;
  if (qe::GameObject* run = runBtn.get())
    if (auto* button = run->getComponent<qe::Button>()) button->setInteractable(isPossible);
}

namespace {

// A box text with the place put in for "{0}". The text comes from the tables, so it is filled
// by plain replacement: a stray brace in a translation must not stop the save.
std::string WithPlace(std::string_view a_oKey, std::string_view a_oFallback, std::string_view a_oPlace) {
  std::string text = CStringTable::TextOr(a_oKey, a_oFallback);
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a_oPlace);
  return text;
}

}  // namespace

std::string OzSlpButtons::WarnText() const {
  return fmt::format("{} -> {}", CStringTable::TextOr(saveWarnKey, saveWarnMsg), allTileCnt);
}

void OzSlpButtons::EndEditing() {
  // Saving leaves no edit layer, so the designer picks one again before drawing on; the layer
  // looks follow, rather than showing a layer as edited that takes no strokes.
  const int editLayer = GData::current_editLayer();
  if (editLayer == -1) return;
  if (OzLayerButtons* buttons = layerbuttonsHandler.get())
    buttons->ChangeEditMode(-1, editLayer, false);
  else
    GData::current_editLayer() = -1;
}

std::string OzSlpButtons::WriteStage(const GTile::SaveData& save, std::string_view fileName, bool isRunPC,
                                     std::string& failedPlace) {
  // The file is written from a copy: writing cleans the layer map (cleared layers dropped, the
  // rest put in depth order), and the board's record stays as the board shows it.
  GTile::SaveData copy = save;
  std::string path = GTile::SaveTileLayers(GData::current_lv(), copy, fileName, isRunPC);
  if (path.empty()) failedPlace = StagePlace(save, GData::current_lv(), fileName, isRunPC);
  return path;
}

void OzSlpButtons::ShowSaveBox(const std::string& message, bool isWarn) {
  SetMessage(saveOkObj.get(), "MessageTxt", message);
  if (qe::GameObject* warn = saveWarnObj.get()) {
    if (isWarn)
      if (auto* text = warn->getComponent<qe::Text>()) text->text = WarnText();
    warn->setActive(isWarn);
  }
  if (qe::GameObject* box = saveOkObj.get()) box->setActive(true);
}

void OzSlpButtons::OnClickSave() {
  EditorTilesHandler* board = editorTilesHandler.get();
  if (!board) return;
  const int editLayer = GData::current_editLayer();
  GTile::SavePlayInfo(board->save);
  GData::current_editLayer() = editLayer;  // EndEditing drops it together with its looks
  EndEditing();

  std::string failedPlace;
  const std::string playerPath = WriteStage(board->save, {}, false, failedPlace);
  if (playerPath.empty()) {
    lastSaveOk = false;
    ShowSaveBox(WithPlace(saveFailKey, saveFailMsg, failedPlace), false);
    return;
  }
  std::string message = CStringTable::TextOr(saveOkKey, saveOkMsg) + "\n" + playerPath;
  // A development machine also replaces the packaged stage, and names that copy.
  if (GData::isRunPC()) {
    const std::string packagedPath = WriteStage(board->save, {}, true, failedPlace);
    message = packagedPath.empty() ? message + "\n" + WithPlace(saveFailKey, saveFailMsg, failedPlace)
                                   : CStringTable::TextOr(saveOkKey, saveOkMsg) + "\n" + packagedPath;
  }
  lastSaveOk = failedPlace.empty();
  ShowSaveBox(message, lastSaveOk && !isRunPossible);
}

void OzSlpButtons::OnClickRoad() {
  EditorTilesHandler* board = editorTilesHandler.get();
  if (!board) return;
  const int chapter = GData::current_chapter();
  const int level = GData::current_lv();
  // The designer's own file first, then the stage the game ships.
  const std::string dataFolder = qe::Engine::exists() ? qe::Engine::get().device().persistentDataPath() : ".";
  GTile::StageRead read = GTile::ReadTileLayers(chapter, level, true, dataFolder);
  if (read.status == GTile::ReadStatus::MISSING) read = GTile::ReadTileLayers(chapter, level, false);
  if (read.status != GTile::ReadStatus::OK) {
    // A file that is there but holds no stage is named, so it is not taken for a missing one.
    const std::string message = read.status == GTile::ReadStatus::MISSING
                                    ? CStringTable::TextOr(loadFailKey, loadFailMsg)
                                    : WithPlace(loadBrokenKey, loadBrokenMsg, read.place);
    SetMessage(loadFailObj.get(), "MessageTxt", message);
    if (qe::GameObject* box = loadFailObj.get()) box->setActive(true);
    return;
  }
  EndEditing();
  board->save = std::move(*read.record);
  board->LoadStageFromFile();
}

void OzSlpButtons::OnClickPlay() {
  EditorTilesHandler* board = editorTilesHandler.get();
  if (!board || !isRunPossible || isPlayStarted) return;
  GTile::SavePlayInfo(board->save);
  std::string failedPlace;
  if (WriteStage(board->save, GData::testSaveName, false, failedPlace).empty()) {
    // No test play of a stage that is not on disk: the play scene would build an older one.
    lastSaveOk = false;
    ShowSaveBox(WithPlace(saveFailKey, saveFailMsg, failedPlace), false);
    return;
  }
  isPlayStarted = true;  // a second tap during the fade would load the play scene twice
  GData::isTestPlay() = true;
  CSceneLoader::Instance()->LoadScene(std::string(KDefine::G_SCENE_NAME_PLAY), false, false, false,
                                      kPlayTransitionSeconds, qe::LoadSceneMode::Single);
}
