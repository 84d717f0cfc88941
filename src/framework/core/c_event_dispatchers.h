#pragma once
// Turn engine events into callbacks. Each handler calls its callback only when it is set.
#include <functional>
#include <string>

#include "framework/core/c_component.h"
#include "platform/input/event_system.h"

// Pointer pressed on the object, dragged, released.
class CTouchDispatcher : public CComponent {
 public:
  using Callback = std::function<void(CTouchDispatcher*, const qe::PointerEventData&)>;
  std::string_view typeName() const override { return "CTouchDispatcher"; }
  Callback BeganCallback, MovedCallback, EndedCallback;

  unsigned pointerEvents() const override { return qe::kPointerDown | qe::kPointerUp | qe::kDrag | qe::kBeginDrag; }
  void onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData& a_oData) override;
};

// Drag begins, moves, ends.
class CDragDispatcher : public CComponent {
 public:
  using Callback = std::function<void(CDragDispatcher*, const qe::PointerEventData&)>;
  std::string_view typeName() const override { return "CDragDispatcher"; }
  Callback BeganCallback, DragCallback, EndedCallback;

  unsigned pointerEvents() const override { return qe::kBeginDrag | qe::kDrag | qe::kEndDrag; }
  void onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData& a_oData) override;
};

// Collisions and triggers: the game uses no physics, so nothing ever fires these; they exist so
// objects that carry them load and behave as elsewhere.
class CCollisionDispatcher : public CComponent {
 public:
  std::string_view typeName() const override { return "CCollisionDispatcher"; }
  std::function<void(CCollisionDispatcher*)> EnterCallback, StayCallback, ExitCallback;
};

class CTriggerDispatcher : public CComponent {
 public:
  std::string_view typeName() const override { return "CTriggerDispatcher"; }
  std::function<void(CTriggerDispatcher*)> EnterCallback, StayCallback, ExitCallback;
};

// A particle effect stopped, or an animation event arrived.
class CEventDispatcher : public CComponent {
 public:
  std::string_view typeName() const override { return "CEventDispatcher"; }
  std::function<void(CEventDispatcher*)> ParticleCallback;
  std::function<void(CEventDispatcher*, const std::string&)> AnimationCallback;
  void OnParticleSystemStopped() {
    if (ParticleCallback) ParticleCallback(this);
  }
  void OnReceiveAnimationEvent(const std::string& a_oEvent) {
    if (AnimationCallback) AnimationCallback(this, a_oEvent);
  }
};
