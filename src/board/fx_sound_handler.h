#pragma once
// A sound effect carried by a scene object (a tile's touch sound, a button's click): the effect's
// resource path is set in the template, and PlayFx plays it once at the effect volume.
#include <string>
#include <string_view>

#include "platform/core/component.h"

class FxSoundHandler : public qe::Component {
 public:
  std::string_view typeName() const override { return "FxSoundHandler"; }

  // --- set in the template
  std::string soundPath;

  bool IsReady() const { return !soundPath.empty(); }
  // Plays the effect once, not looped. A sound that does not load is logged by the sound manager
  // and nothing plays: a missing effect never stops what the touch does.
  // Virtual so that a test can count the plays instead.
  virtual void PlayFx();

  void readFields(const qe::FieldReader& fields) override;
};
