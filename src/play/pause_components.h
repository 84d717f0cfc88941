#pragma once
// Small pieces of the pause panel.
#include "framework/core/c_component.h"

// Hides the test button "SkipBtn" of the pause panel, and shows the stage editor's save
// "SaveStageBtn" only in a test play.
class PauseHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "PauseHandler"; }
  void Awake() override;
};

// Of the buttons at the top of the pause panel only "PausePlayBtn" is shown.
class TopPauseButtons : public CComponent {
 public:
  std::string_view typeName() const override { return "TopPauseButtons"; }
  void Awake() override;
};

// A test indicator: "StarCheatOn" or "StarCheatOff" by isCheatOn.
class CheatStars : public CComponent {
 public:
  std::string_view typeName() const override { return "CheatStars"; }
  bool isCheatOn = false;
  void Awake() override;
  void readFields(const qe::FieldReader& a_oFields) override;
};
