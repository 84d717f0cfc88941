#pragma once
// Coins flying from where they were paid (the reward panel's coin) to the coin counter. The
// coins are the object's own children, made with the scene and only shown and hidden, so a
// flight makes no objects; a new flight takes them back from one still in the air.
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

class CoinFlight : public CComponent {
 public:
  std::string_view typeName() const override { return "CoinFlight"; }

  // --- set in the scene
  qe::Handle<qe::GameObject> sourceObj;  // where the coins start; the screen's middle without it

  // Sends the coins from the source to a_stTo (a world position), one after another on the
  // counter's timing (CoinCountUp).
  void Launch(qe::Vec3 a_stTo);
  // The coins in the air.
  int FlyingCount() const;

  void Awake() override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 private:
  qe::Vec3 SourcePosition() const;
};
