#pragma once
// What the bar shows and plays beyond its rules, on the play scene's "Inventory" beside its
// InventoryHandler: the pop, burst and rising pitch of triple clears, the warning at six of seven
// tiles, and the shake and dim of a full bar that loses. The bar calls the three hooks below; the
// warning follows the bar's count by itself. A bar without this component (the tests of the
// rules) plays the first clear sound and shows nothing more.
#include <string>
#include <string_view>
#include <vector>

#include "board/tile_records.h"
#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "play/fx/bar_warning.h"
#include "play/fx/clear_burst.h"
#include "play/fx/clear_combo.h"
#include "play/fx/picture_colour.h"

class InventoryPort;

class BarFx : public qe::Component {
 public:
  // Children of the bar, looked up by name.
  static constexpr std::string_view kBarImageName = "InvenImg";
  static constexpr std::string_view kGlowName = "WarnGlow";
  static constexpr std::string_view kBurstLayerName = "ClearFx";
  static constexpr std::string_view kDimName = "BarDim";
  // The loss: one shake of the bar, sideways, under half a second (three swings of about a
  // quarter tile, seen at phone size without hiding the tiles); the dim comes in with it.
  static constexpr float kShakeSeconds = 0.4f;
  static constexpr float kShakePixels = 18.0f;
  static constexpr int kShakeSwings = 3;
  static constexpr float kDimSeconds = 0.3f;
  static constexpr float kDimAlpha = 0.5f;

  BarFx();
  std::string_view typeName() const override { return "BarFx"; }

  // --- set in the scene
  std::string sparkTemplate = "Prefabs/Play/Spark";

  // --- hooks of the bar
  // A triple has matched: its clear sound, one step higher in a quick run of clears.
  static void OnTriple(qe::GameObject* a_oBar);
  // The cleared tiles have landed and start to shrink: each pops into sparks of its colour.
  static void OnPop(qe::GameObject* a_oBar, const std::vector<TileInstancePtr>& a_oTiles);
  // The bar was found full; unless it holds a triple still to clear, the stage is lost: the bar
  // shakes once, dims and the lose sound plays (once, until the bar has room again).
  static void OnFullBar(qe::GameObject* a_oBar, const std::vector<TileInstancePtr>& a_oList);

  // --- state
  bool IsWarning() const { return m_oWarning.IsOn(); }
  bool IsGlowing() const { return m_oWarning.IsGlowing(); }
  bool IsLossShown() const { return m_bIsLossShown; }
  const ClearBurst& Burst() const { return m_oBurst; }
  PictureColours& Colours() { return m_oColours; }

  void awake() override;
  void update() override;
  void readFields(const qe::FieldReader& fields) override;

 private:
  void PlayClearSound();
  void ShowLoss();
  void HideLoss();
  InventoryPort* Bar();

  qe::Handle<InventoryPort> m_oBar;
  qe::Handle<qe::GameObject> m_oDim;
  ClearCombo m_oCombo;
  PictureColours m_oColours;
  ClearBurst m_oBurst;
  BarWarning m_oWarning;
  qe::TweenHandle m_oShake;
  qe::TweenHandle m_oDimFade;
  int m_nLastFree = -1;
  bool m_bIsLossShown = false;
};
