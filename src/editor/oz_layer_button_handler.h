#pragma once
// One layer button. Clicks are counted for a short while so that a double click (a second click
// within 0.8 x clickDelay) runs its own action instead of two single ones.
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace qe {
class Image;
}
class OzLayerButtons;

class OzLayerButtonHandler : public CComponent {
 public:
  // A single click waits this share of clickDelay for a second click (0.24 s by default).
  static constexpr float kSingleClickShare = 0.8f;
  // What a click adds to the wait when the frame's step is zero (the first frame, a paused
  // clock): a sixtieth of a second, one frame of the game's target rate.
  static constexpr float kMinClickStep = 1.0f / 60;

  std::string_view typeName() const override { return "OzLayerButtonHandler"; }

  qe::Handle<OzLayerButtons> layerButtonsHandler;  // on the parent "LayerButtons"
  qe::Color fgActiveColor;
  bool isActive = false;   // the layer has cells
  bool isEnabled = false;  // the layer is shown
  int idx = -1;
  float clickDelay = 0.3f;
  int click = 0;
  float waitTime = 0;
  qe::Handle<qe::Image> bgImg;  // "TileBg": the state frame
  qe::Handle<qe::Image> fgImg;  // "TileFg": the layer swatch

  void Setup(int layer, qe::Color color);
  void OnClickBtn();
  void SetActiveBtn(bool isActive);
  void SetEnableLayer(int layerIdx, bool isEnabled);
  void SetEditMode(bool isEnabled);
  bool IsEditLayer() const;

  void Awake() override;
  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;

 private:
  void OnSingleClick();
  void OnDoubleClick();
  void ResetClick();
  void FindParts();
};
