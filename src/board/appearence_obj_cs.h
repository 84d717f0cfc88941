#pragma once
// The fly-in of a freshly built board: every layer container takes off from a point off the
// screen (above, below, right or left) and settles on its home position with a slight overshoot,
// under a transparent input cover. When the flights are over the cover rule is computed for the
// whole board and the cover lifted, so the player can pick tiles only once the board stands still.
#include <map>
#include <string>
#include <vector>

#include "framework/core/c_component.h"
#include "framework/core/static_state.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

class StageTileHandler;

class AppearenceObjCs : public CComponent {
 public:
  static constexpr const char* kGameCoverPath = "UIRoot/Canvas/GameCover";
  static constexpr const char* kCoverImgName = "CoverImg";
  // Seconds from take-off to the cover-rule pass.
  static constexpr float kDefaultApearDuration = 1.0f;

  struct State {
    float defaultApearDuration = kDefaultApearDuration;
    qe::Handle<qe::GameObject> gameCover;
    std::map<std::string, qe::Handle<qe::GameObject>> objs;
    std::map<std::string, qe::Vec2> objDestinations;
    std::vector<std::string> removeObjs;
    std::vector<qe::Vec2> sourPositions;
    int sourPosIdx = 0;
    // Raised by every fly-in. Its delayed flights and its landing carry the value they were
    // scheduled with and do nothing once a newer fly-in has started: a restart builds layers of
    // the same names, which the older landing would otherwise take out of the tables (and lift
    // the cover over a board still off the screen).
    int flyInGeneration = 0;
    bool operator==(const State&) const = default;
  };
  static State& Shared() { return CStaticState<State>::Get(); }

  std::string_view typeName() const override { return "AppearenceObjCs"; }

  // Seconds of this object's flight.
  float apearDuration = 1.0f;

  // The whole fly-in of a board just built (the layer containers of its tileLayers); the
  // flights are delayed calls of the board controller.
  static void StartFlyIn(StageTileHandler& a_oStage);

  // The steps, in their order.
  static void CachingObj(const std::vector<qe::GameObject*>& a_oList);
  static void SetDestinations();
  static void MoveObj(qe::GameObject* a_oObj, const std::string& a_oName);
  static void RemoveObjsAll();

  // The four take-off points: above, below, right of and left of the screen (world units).
  static std::vector<qe::Vec2> OffScreenPoints();
  // Whether the cover blocks input now (tests, the scripted driver).
  static bool IsCoverActive();

  void Awake() override;
  void readFields(const qe::FieldReader& fields) override;

 private:
  static qe::GameObject* FindGameCover();
};
