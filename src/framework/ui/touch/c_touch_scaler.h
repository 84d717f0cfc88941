/*
 * Holds the settings and touch state for scaling an element between a resting scale and a multiple
 * of it. The setters just store their values, so a change shows from the next SetScale or enter or
 * exit animation that uses it, not in a tween already running.
 */
#pragma once
// Enlarges a UI element slightly while it is held, over 0.25 s of real time.
//
// Scene fields: "touchScale" (1.05 by default), "duration", "isEnableAnimation".
#include "framework/core/c_ui_component.h"
#include "framework/tables/k_define.h"
#include "platform/anim/tween.h"

class CTouchScaler : public CUIComponent {
 public:
  std::string_view typeName() const override { return "CTouchScaler"; }

  void SetScale(qe::Vec3 a_stScale, bool a_bIsAnimation);
  void StartEnterAnimation();
  void StartExitAnimation();
  void ResetAnimation();
  void SetTouchScale(float a_fScale) { m_fTouchScale = a_fScale; }
  float TouchScale() const { return m_fTouchScale; }
  bool IsTouch() const { return m_bIsTouch; }

  qe::Vec3 OriginScale() const { return m_stOriginScale; }
  void SetOriginScale(qe::Vec3 a_stScale) { m_stOriginScale = a_stScale; }
  bool IsEnableAnimation() const { return m_bIsEnableAnimation; }
  void SetIsEnableAnimation(bool a_bIsEnable) { m_bIsEnableAnimation = a_bIsEnable; }

  void OnDestroy() override;
  void readFields(const qe::FieldReader& a_oFields) override;
  // The mask matches the cases handled in onPointerEvent; a new case there needs its kind added
  // here.
  unsigned pointerEvents() const override {
    return qe::kPointerDown | qe::kPointerUp | qe::kPointerEnter | qe::kPointerExit;
  }
  void onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData& a_oData) override;

 private:
  bool m_bIsTouch = false;
  qe::TweenHandle m_oAnimation;
  float m_fDuration = KDefine::U_DEF_DURATION_ANIMATION;
  float m_fTouchScale = KDefine::U_DEF_SCALE_TOUCH;
  bool m_bIsEnableAnimation = true;
  // The scale that a release returns to. It is not read from the object, so an element that rests
  // at another scale needs SetOriginScale before its first touch.
  qe::Vec3 m_stOriginScale{1, 1, 1};
};
