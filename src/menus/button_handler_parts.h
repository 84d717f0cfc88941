#pragma once
// Small helpers the button files share (button_handler*.cpp); not for other callers.
#include "menus/btn_type.h"

namespace qe {
class GameObject;
}

namespace button_parts {

bool InPlayScene();
// Too few coins: the root scene's own "EmptyPanel" (the title's or the play scene's) says so.
void ShowEmptyCoins();
// The nearest object above a_oFrom that carries a PanelHandler, or null.
qe::GameObject* NearestPanelHandler(qe::GameObject* a_oFrom);
// Opens a panel on the panel stack (or just shows an object that is no panel).
void ShowPanel(qe::GameObject* a_oPanel);
// The player's stock of the item; never below none (only a test play's -1 stands for a free
// item, and the caller decides that).
int StoredItemCnt(BtnType a_eType);

}  // namespace button_parts
