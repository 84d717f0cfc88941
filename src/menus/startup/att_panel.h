#pragma once
// The tracking notice: a panel that tells the player about tracking before the system asks. It
// opens as any panel does; closing it hands the start-up back to whoever showed it.
#include <functional>
#include <string_view>
#include <utility>

#include "menus/panel_handler.h"

class AttPanel : public PanelHandler {
 public:
  std::string_view typeName() const override { return "AttPanel"; }

  std::function<void()> closeCallback;

  void InitPanel(std::function<void()> a_oCloseCallback) { closeCallback = std::move(a_oCloseCallback); }
  // Closes the panel (its own object when none is given), then runs the close action once.
  void ClosePanel(qe::GameObject* a_oTargetObj = nullptr) override;
};
