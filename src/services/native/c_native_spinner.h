#pragma once
// The busy spinner's turning picture: it turns at a steady rate of real time, so it keeps going
// while a popup has stopped the game clock (the spinner shows exactly while the game waits).
#include "framework/core/c_component.h"

class CNativeSpinner : public CComponent {
 public:
  std::string_view typeName() const override { return "CNativeSpinner"; }

  // Degrees per second, clockwise on screen.
  float DegreesPerSecond() const { return m_fDegreesPerSecond; }

  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
  void readFields(const qe::FieldReader& a_oFields) override;

 private:
  // One turn a second: the pace of the phone's own spinners.
  float m_fDegreesPerSecond = 360;
};
