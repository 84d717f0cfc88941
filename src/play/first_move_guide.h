#pragma once
// The first stage's guided move: a hand over one free tile and the rest of the board dimmed a
// little, until the player takes that tile. Only the look: a tap anywhere does what it always
// does, and nothing here takes a touch. Shown while the player's open stage is still 1-1 and
// that stage is in play, once the board has flown in and no panel stands over it.
#include <memory>
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/anim/tween.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

struct TileInstance;
class StageTileHandler;

class FirstMoveGuide : public CComponent {
 public:
  std::string_view typeName() const override { return "FirstMoveGuide"; }

  // The hand bobs by this much every kBobSeconds, enough to catch the eye at phone size.
  static constexpr float kBobDistance = 14;
  static constexpr float kBobSeconds = 0.45f;
  // How far below the tile's middle the hand's middle sits: the finger tip then rests on the
  // tile's lower half, leaving its picture in view.
  static constexpr float kHandDrop = 0.55f;

  enum class Phase { kWaiting, kGuiding, kDone };
  Phase phase() const { return m_ePhase; }
  // The tile the hand shows, or null.
  std::shared_ptr<TileInstance> GuidedTile() const { return m_oTile.lock(); }

  // The free tile to guide to: one of the picture with the most free tiles (the first move
  // then leads to a clear soonest), the first such in board order. Null when none is free.
  static std::shared_ptr<TileInstance> PickTile(const StageTileHandler& a_oStage);
  // The stage in play is the player's first and the guide has not ended.
  static bool IsFirstStage();

  // The stage starts again (a restart from the pause or a result panel): on the first stage the
  // guide waits for the new board and points anew.
  void Restart();

  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;

 private:
  bool IsTaken() const;
  void Begin(StageTileHandler& a_oStage);
  void Place();
  void SetShown(bool a_bIsShown);
  void End();

  Phase m_ePhase = Phase::kWaiting;
  qe::Handle<StageTileHandler> m_oStage;
  std::weak_ptr<TileInstance> m_oTile;
  int m_nLayer = -1;
  int m_nCell = -1;
  qe::Vec2 m_stHandAt;
  qe::TweenHandle m_oBob;
  bool m_bIsShown = false;
};
