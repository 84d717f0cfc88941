#pragma once
// The back key of the play, title and list scenes. It lives with the menus because it pops the
// panel stack: the topmost open panel closes (never a result panel); with none open the title
// asks whether to quit, the list goes back to the title and the play scene pauses.
#include "framework/core/c_component.h"

class KeyManager : public CComponent {
 public:
  std::string_view typeName() const override { return "KeyManager"; }

  // The back key as it is pressed in this frame.
  void OnBackKey();
  // The reward panel, when it is open anywhere on the stack, takes its reward as its "Collect"
  // does; false when there is none.
  static bool TakeOpenReward();

  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
  void onApplicationPause(bool a_bIsPaused) override;
};
