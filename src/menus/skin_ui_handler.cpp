/*
 * Turns the preview picture of a clicked cell into the player's choice. SelectSkinUi reads the tab
 * from the picture's name, and UpdateSkinUi looks the picture up in the panel's list for that tab,
 * writes the symbol or index into the shared user data and has the panel redraw. A missing
 * picture, or a name without a known kind, changes nothing.
 */
#include "menus/skin_ui_handler.h"

#include <algorithm>

#include "board/g_data.h"
#include "menus/panel_handler.h"

void SkinUiHandler::Awake() {
  CComponent::Awake();
  panelHandler = gameObject()->getComponent<PanelHandler>();
}

// "UI_Skin_Tile_B" gives "B"; a name without "_" comes back whole.
std::string SkinUiHandler::LastNamePart(std::string_view a_oName) {
  const size_t last = a_oName.rfind('_');
  return std::string(last == std::string_view::npos ? a_oName : a_oName.substr(last + 1));
}

BtnType SkinUiHandler::TabOfSkinName(std::string_view a_oName) {
  std::string_view rest = a_oName;
  // Two cuts drop the first two parts: "UI_Skin_Bg_2" leaves "Bg_2", whose text up to the next "_"
  // is "Bg". A name with fewer than two "_" ends as DEFAULT.
  for (int part = 0; part < 2; ++part) {
    const size_t cut = rest.find('_');
    if (cut == std::string_view::npos) return BtnType::DEFAULT;
    rest = rest.substr(cut + 1);
  }
  const std::string_view kind = rest.substr(0, rest.find('_'));
  if (kind == "Tile") return BtnType::TAB_TILE;
  if (kind == "Bg") return BtnType::TAB_SKIN;
  return BtnType::DEFAULT;
}

int SkinUiHandler::GetBgIdx(const qe::SpritePtr& a_oTarget, const std::vector<qe::SpritePtr>& a_oImgList) {
  if (!a_oTarget) return -1;
  const auto found = std::find(a_oImgList.begin(), a_oImgList.end(), a_oTarget);
  return found == a_oImgList.end() ? -1 : static_cast<int>(found - a_oImgList.begin());
}

std::string SkinUiHandler::GetTileSymbol(const qe::SpritePtr& a_oTarget, const std::vector<qe::SpritePtr>& a_oImgList) {
  const int idx = GetBgIdx(a_oTarget, a_oImgList);
  return idx < 0 ? std::string() : LastNamePart(a_oImgList[static_cast<size_t>(idx)]->name);
}

void SkinUiHandler::UpdateSkinUi(const qe::SpritePtr& a_oSkinImg, BtnType a_eTabType) {
  // Looked up again when the handle is empty, so a call does not depend on Awake having filled it.
  if (!panelHandler) panelHandler = gameObject()->getComponent<PanelHandler>();
  PanelHandler* panel = panelHandler.get();
  if (!panel) return;
  const auto found = panel->skinUi.uiImgs.find(a_eTabType);
  if (found == panel->skinUi.uiImgs.end()) return;
  UserData& user = GData::userData();
  if (a_eTabType == BtnType::TAB_TILE) {
    // A picture absent from the list keeps the previous choice; the panel still redraws from it
    // below.
    if (std::string symbol = GetTileSymbol(a_oSkinImg, found->second); !symbol.empty())
      user.current_tileSetName = std::move(symbol);
  } else if (a_eTabType == BtnType::TAB_SKIN) {
    if (const int idx = GetBgIdx(a_oSkinImg, found->second); idx >= 0) user.current_bgIdx = idx;
  } else {
    return;
  }
  panel->ChangeSkinUiSelectedAll(a_eTabType);
}

void SkinUiHandler::SelectSkinUi(qe::GameObject* a_oPanelObj, const qe::GameObject* a_oUiObj) {
  auto* handler = a_oPanelObj ? a_oPanelObj->getComponent<SkinUiHandler>() : nullptr;
  const qe::SpritePtr image = PanelHandler::SkinUiImg(a_oUiObj);
  if (!handler || !image) return;
  const BtnType tab = TabOfSkinName(image->name);
  if (tab != BtnType::DEFAULT) handler->UpdateSkinUi(image, tab);
}
