#pragma once
// The skin-cell settings of a panel, set in the scene: whether it has skin cells, the gaps of
// their grid, where the preview pictures lie, the cell template and the grid's anchor, and the
// preview pictures of each skin tab once read.
#include <map>
#include <string>
#include <vector>

#include "menus/btn_type.h"
#include "platform/core/handle.h"
#include "platform/res/sprite.h"

namespace qe {
class GameObject;
}

struct SkinUI {
  // A skin panel shows this many cells: 4 rows of 3.
  static constexpr int kRows = 4;
  static constexpr int kColumns = 3;
  static constexpr int kCellCnt = kRows * kColumns;

  bool isUseSkinUI = false;
  int uiHorizonBlank = 0;   // gap between the cells of a row
  int uiVerticalBlank = 0;  // gap between rows
  std::string uiPath = "Images/OtherUIs";
  std::string tile_dirName = "00.TileSetUI";
  std::string bg_dirName = "01.BgSetUI";
  std::string uiTemplate;                                // resource path of one skin cell's template
  qe::Handle<qe::GameObject> initPosObj;                 // the grid's top-left cell sits here
  std::map<BtnType, std::vector<qe::SpritePtr>> uiImgs;  // TAB_SKIN: backgrounds, TAB_TILE: tile sets
};
