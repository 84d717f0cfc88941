#pragma once
// The click of a skin cell on the skin panel: the cell's preview names the skin, which becomes
// the player's choice (a tile set by its symbol, a background by its place in the list), and
// the panel redraws its selection.
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/c_component.h"
#include "menus/btn_type.h"
#include "platform/core/handle.h"
#include "platform/res/sprite.h"

class PanelHandler;

class SkinUiHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "SkinUiHandler"; }

  qe::Handle<PanelHandler> panelHandler;  // the panel's own, found at set-up

  void UpdateSkinUi(const qe::SpritePtr& a_oSkinImg, BtnType a_eTabType);
  // The place of the picture in the list, -1 when absent.
  static int GetBgIdx(const qe::SpritePtr& a_oTarget, const std::vector<qe::SpritePtr>& a_oImgList);
  // The tile-set symbol of the matching picture of the list (its name's last "_" part), or
  // nothing when absent.
  static std::string GetTileSymbol(const qe::SpritePtr& a_oTarget, const std::vector<qe::SpritePtr>& a_oImgList);

  // --- preview names: "UI_Skin_Tile_B", "UI_Skin_Bg_2"; the third part is the kind, the last
  // the tile-set symbol.
  static std::string LastNamePart(std::string_view a_oName);
  // TAB_TILE for "Tile", TAB_SKIN for "Bg", DEFAULT for anything else.
  static BtnType TabOfSkinName(std::string_view a_oName);
  // A skin cell was clicked: the skin panel a_oPanelObj takes its preview.
  static void SelectSkinUi(qe::GameObject* a_oPanelObj, const qe::GameObject* a_oUiObj);

  void Awake() override;
};
