/*
 * Awake caches the notice object, and ShowSaveNotice later fills in its message and switches it on
 * or off.
 */
#include "editor/zt_notice_popup.h"

#include <string>

#include "board/g_data.h"
#include "framework/tables/string_table.h"
#include "platform/ui/graphic.h"

void ZtNoticePopup::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  saveOk = gameObject()->findChild("SuccessSaveFile");
}

void ZtNoticePopup::ShowSaveNotice(bool isShow, std::string_view path) {
  qe::GameObject* notice = saveOk.get();
  // Empty when Awake returned early or found no such child.
  if (!notice) return;
  if (isShow) {
    if (qe::GameObject* message = notice->findDescendant("MessageTxt"))
      if (auto* text = message->getComponent<qe::Text>()) {
        // Assigned afresh on each showing, so paths appended below never pile up.
        text->text = CStringTable::TextOr(saveOkKey, saveOkMsg);
        if (!path.empty()) text->text.append("\n").append(path);
      }
  }
  notice->setActive(isShow);
}
