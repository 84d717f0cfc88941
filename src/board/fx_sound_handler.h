#pragma once
// A sound effect carried by a scene object (a tile's touch sound, a button's click): the effect's
// resource path is set in the template, and PlayFx plays it once at the effect volume.
#include <set>
#include <string>
#include <string_view>

#include "framework/core/static_state.h"
#include "platform/core/component.h"

class FxSoundHandler : public qe::Component {
 public:
  // The state of the run (one struct, so that a reset cannot forget a field).
  struct State {
    std::set<std::string> missingPaths;  // effects found missing: logged once, not tried again
    bool operator==(const State&) const = default;
  };

  std::string_view typeName() const override { return "FxSoundHandler"; }

  // --- set in the template
  std::string soundPath;

  bool IsReady() const { return !soundPath.empty(); }
  // Plays the effect once, not looped. A sound that does not load is logged once for the run and
  // nothing plays: a missing effect never stops what the touch does. Virtual so that a test can
  // count the plays instead.
  virtual void PlayFx();

  void readFields(const qe::FieldReader& fields) override;
};
