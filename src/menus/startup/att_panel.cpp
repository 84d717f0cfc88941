#include "menus/startup/att_panel.h"

void AttPanel::ClosePanel(qe::GameObject* a_oTargetObj) {
  PanelHandler::ClosePanel(a_oTargetObj);
  // The action may load the next scene and take this panel with it: it is taken out first.
  if (auto callback = std::exchange(closeCallback, nullptr)) callback();
}
