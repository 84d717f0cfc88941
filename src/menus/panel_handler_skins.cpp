// The skin part of PanelHandler: the grid of skin cells, the preview each shows, the selected
// frame and the locks by progress.
#include <fmt/format.h>

#include <string>

#include "board/g_data.h"
#include "framework/log/log_func.h"
#include "menus/panel_handler.h"
#include "menus/skin_ui_handler.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/graphic.h"

namespace {

void SetChildActive(qe::GameObject* a_oParent, std::string_view a_oName, bool a_bIsActive) {
  if (qe::GameObject* child = a_oParent->findChild(a_oName)) child->setActive(a_bIsActive);
}

// Gives null for a null cell, a cell without "BgImg" or a holder without an image, so callers need
// a single test.
qe::Image* CellImage(const qe::GameObject* a_oUiObj) {
  qe::GameObject* holder = a_oUiObj ? a_oUiObj->findChild("BgImg") : nullptr;
  return holder ? holder->getComponent<qe::Image>() : nullptr;
}

// A locked skin shows its picture at half brightness.
constexpr float kLockedShade = 0.5f;

}  // namespace

void PanelHandler::ReadSkinFields(const qe::FieldReader& a_oFields) {
  a_oFields.read("isUseSkinUI", skinUi.isUseSkinUI);
  a_oFields.read("uiHorizonBlank", skinUi.uiHorizonBlank);
  a_oFields.read("uiVerticalBlank", skinUi.uiVerticalBlank);
  a_oFields.read("uiPath", skinUi.uiPath);
  a_oFields.read("tile_dirName", skinUi.tile_dirName);
  a_oFields.read("bg_dirName", skinUi.bg_dirName);
  if (auto path = a_oFields.getString("uiTemplate")) {
    skinUi.uiTemplate = std::move(*path);
    // A misspelt cell template fails the scene's load rather than the first look at the skins.
    std::string error;
    // Fields can be read with no engine running; the template is then not checked.
    if (qe::Engine::exists() && !qe::Engine::get().resources().loadTemplate(skinUi.uiTemplate, &error))
      a_oFields.error("uiTemplate: " + error);
  }
}

void PanelHandler::SetupSkinUi() {
  // A reference set in the scene wins over the search by name, and the result is stored for later
  // use.
  qe::GameObject* anchor = skinUi.initPosObj ? skinUi.initPosObj.get() : gameObject()->findDescendant("InitPosObj");
  skinUi.initPosObj = anchor;
  if (!anchor || skinUi.uiTemplate.empty()) {
    ShowLogError("PanelHandler: {0} has no \"InitPosObj\" or no cell template; it shows no skins",
                 gameObject()->path());
  } else {
    // Cells of an earlier set-up are destroyed first, or a second grid would lie over the first.
    for (const auto& cell : skinUis)
      if (cell) qe::Engine::get().destroy(cell.get());
    skinUis.clear();
    for (int i = 0; i < SkinUI::kRows; ++i)
      for (int j = 0; j < SkinUI::kColumns; ++j) {
        std::string error;
        qe::GameObject* cell = qe::instantiate(skinUi.uiTemplate, anchor, &error);
        if (!cell) {
          ShowLogError("PanelHandler: {0}", error);
          return;
        }
        // Cells are numbered row by row, and the same order in skinUis matters: position k picks
        // the picture, is compared with current_bgIdx and gives the lock chapter.
        cell->setName(fmt::format("{}_{}", cell->name(), i * SkinUI::kColumns + j));
        const qe::Vec2 size = cell->sizeDelta();
        // Columns run to the right and rows downwards, hence the minus. With a cell 100 wide and a
        // blank of 10, column 2 starts at x = 220.
        cell->setAnchoredPosition({(size.x + static_cast<float>(skinUi.uiHorizonBlank)) * static_cast<float>(j),
                                   -(size.y + static_cast<float>(skinUi.uiVerticalBlank)) * static_cast<float>(i)});
        // Stays hidden until ChangeSkinUiImg has a picture for it.
        cell->setActive(false);
        skinUis.emplace_back(cell);
      }
  }
  LoadResource(BtnType::TAB_SKIN, skinUi.uiPath + "/" + skinUi.bg_dirName);
  LoadResource(BtnType::TAB_TILE, skinUi.uiPath + "/" + skinUi.tile_dirName);
}

void PanelHandler::LoadResource(BtnType a_eType, std::string_view a_oResPath) {
  if (skinUi.uiImgs.contains(a_eType) || !qe::Engine::exists()) return;
  // An empty result is stored as well, so a folder without pictures is not read again.
  skinUi.uiImgs[a_eType] = qe::Engine::get().resources().loadAllSprites(a_oResPath);
}

void PanelHandler::LoadSkinUis(BtnType a_eType) {
  const auto found = skinUi.uiImgs.find(a_eType);
  // A tab without an entry gets an empty list, which hides all cells. Pictures must be set before
  // the selection, because the tile tab recognises the chosen cell by its picture's name.
  ChangeSkinUiImg(skinUis, found == skinUi.uiImgs.end() ? std::vector<qe::SpritePtr>() : found->second);
  ChangeSkinUiSelectedAll(a_eType);
  ChangeSkinUiEnabledAll(a_eType);
}

void PanelHandler::ChangeSkinUiImg(const std::vector<qe::Handle<qe::GameObject>>& a_oUiObjs,
                                   const std::vector<qe::SpritePtr>& a_oImgs) {
  for (size_t k = 0; k < a_oUiObjs.size(); ++k) {
    qe::GameObject* cell = a_oUiObjs[k].get();
    if (!cell) continue;
    // With 12 cells and 5 pictures, cells 0 to 4 are shown and 5 to 11 hidden. Pictures beyond the
    // last cell are not shown.
    const bool shown = k < a_oImgs.size();
    if (shown) ChangeSkinUiImg(cell, a_oImgs[k]);
    cell->setActive(shown);
  }
}

void PanelHandler::ChangeSkinUiImg(qe::GameObject* a_oUiObj, const qe::SpritePtr& a_oImg) {
  if (qe::Image* image = CellImage(a_oUiObj)) image->sprite = a_oImg;
}

qe::SpritePtr PanelHandler::SkinUiImg(const qe::GameObject* a_oUiObj) {
  const qe::Image* image = CellImage(a_oUiObj);
  return image ? image->sprite : nullptr;
}

void PanelHandler::ChangeSkinUiSelectedAll(BtnType a_eType) {
  UserData& user = GData::userData();
  // The defaults are written into the user data itself, and the tile name must have a value before
  // the loop dereferences it.
  if (a_eType == BtnType::TAB_TILE && !user.current_tileSetName) user.current_tileSetName = GData::GetTileSetName();
  if (a_eType == BtnType::TAB_SKIN && user.current_bgIdx < 0) user.current_bgIdx = 0;
  for (size_t k = 0; k < skinUis.size(); ++k) {
    qe::GameObject* cell = skinUis[k].get();
    if (!cell) continue;
    bool selected = false;
    if (a_eType == BtnType::TAB_TILE) {
      const qe::SpritePtr image = SkinUiImg(cell);
      // Tile sets are matched by name and backgrounds by position, so reordering the background
      // pictures changes which one a stored index means.
      selected = image && SkinUiHandler::LastNamePart(image->name) == *user.current_tileSetName;
    }
    if (a_eType == BtnType::TAB_SKIN) selected = static_cast<int>(k) == user.current_bgIdx;
    ChangeSkinUiSelected(cell, selected);
  }
}

void PanelHandler::ChangeSkinUiSelected(qe::GameObject* a_oUiObj, bool a_bIsSelected) {
  if (!a_oUiObj) return;
  SetChildActive(a_oUiObj, "F_Select", a_bIsSelected);
  SetChildActive(a_oUiObj, "F_Normal", !a_bIsSelected);
}

int PanelHandler::SkinLockChapter(BtnType a_eType, int a_nIdx) {
  // Cell 2 needs chapter 12 as a tile set and chapter 9 as a background.
  return a_eType == BtnType::TAB_TILE ? 6 * a_nIdx : 6 * a_nIdx - 3;
}

void PanelHandler::ChangeSkinUiEnabledAll(BtnType a_eType) {
  UserData& user = GData::userData();
  if (a_eType == BtnType::TAB_TILE) {
    if (!user.openTileSet) user.openTileSet.emplace();
    if (user.openTileSet->empty()) user.openTileSet->push_back(std::string(GData::kDefaultTileSetName));
  }
  if (a_eType == BtnType::TAB_SKIN && user.openChapter <= 0) user.openChapter = 1;
  for (size_t k = 0; k < skinUis.size(); ++k) {
    const int lock = SkinLockChapter(a_eType, static_cast<int>(k));
    // With openChapter at 9, background cells 0, 1 and 2 are open (locks -3, 3 and 9), but only
    // tile cells 0 and 1 (locks 0 and 6). The final 1 is the level named on the lock label.
    ChangeSkinUiEnabled(skinUis[k].get(), a_eType, user.openChapter >= lock, lock, 1);
  }
}

void PanelHandler::ChangeSkinUiEnabled(qe::GameObject* a_oUiObj, BtnType, bool a_bIsEnabled, int a_nLockChapter,
                                       int a_nLockLevel) {
  if (!a_oUiObj) return;
  if (qe::GameObject* label = a_oUiObj->findChild("L_Level")) {
    // The stage text is written for open cells too, but their label is hidden just below.
    if (qe::GameObject* stage = label->findChild("Stage"))
      if (auto* text = stage->getComponent<qe::Text>()) text->text = GData::GetStrStage(a_nLockChapter, a_nLockLevel);
    label->setActive(!a_bIsEnabled);
  }
  SetChildActive(a_oUiObj, "L_Solo", false);
  if (qe::Image* image = CellImage(a_oUiObj)) {
    // Both tabs share the same cells, so an open cell must be set back to full brightness after a
    // locked one. Alpha is left unchanged.
    const float shade = a_bIsEnabled ? 1.0f : kLockedShade;
    image->color = {shade, shade, shade, image->color.a};
  }
  SetChildActive(a_oUiObj, "ClickZone", a_bIsEnabled);
}
