#include "editor/zt_notice_popup.h"

void ZtNoticePopup::ShowSaveNotice(bool, std::string_view) {}
void ZtNoticePopup::Awake() { CComponent::Awake(); }
