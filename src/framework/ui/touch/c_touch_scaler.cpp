/*
 * Scales an element up on press and back on release, with one tween at a time. Pointer events pick
 * the enter or exit animation, and both go through SetScale, which kills the running tween and
 * then either sets the scale directly or starts a new one.
 */
#include "framework/ui/touch/c_touch_scaler.h"

#include "framework/ui/ui_support.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"

void CTouchScaler::readFields(const qe::FieldReader& a_oFields) {
  a_oFields.read("touchScale", m_fTouchScale);
  a_oFields.read("duration", m_fDuration);
  a_oFields.read("isEnableAnimation", m_bIsEnableAnimation);
}

// The target comes from the origin scale, not the current one, so quick repeated presses do not
// add up: an origin of 1 and a touch scale of 1.05 give 1.05 each time.
void CTouchScaler::StartEnterAnimation() { SetScale(m_stOriginScale * m_fTouchScale, m_bIsEnableAnimation); }

void CTouchScaler::StartExitAnimation() { SetScale(m_stOriginScale, m_bIsEnableAnimation); }

void CTouchScaler::ResetAnimation() { m_oAnimation.kill(); }

void CTouchScaler::SetScale(qe::Vec3 a_stScale, bool a_bIsAnimation) {
  ResetAnimation();
  qe::GameObject* target = CachedRectTransform();
  // Without a cached rectangle the component's own object is scaled.
  if (!target) target = gameObject();
  // A hidden element cannot animate (its tween would be dropped): it takes the scale at once.
  if (IsIgnoreAnimation() || !a_bIsAnimation || !target->activeInHierarchy()) {
    target->setLocalScale(a_stScale);
    return;
  }
  // Durations of 0 or less mean the usual UI animation time.
  const float duration = m_fDuration > 0 ? m_fDuration : KDefine::U_DEF_DURATION_ANIMATION;
  m_oAnimation = qe::Engine::get().tweens().scale(target, a_stScale, duration).owner(this).realtime();
}

void CTouchScaler::OnDestroy() {
  CUIComponent::OnDestroy();
  if (!ui_support::IsAppQuit()) ResetAnimation();
}

void CTouchScaler::onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData&) {
  switch (a_eKind) {
    case qe::kPointerDown:
      m_bIsTouch = true;
      StartEnterAnimation();
      break;
    case qe::kPointerUp:
      m_bIsTouch = false;
      StartExitAnimation();
      break;
    // Enter and exit count only during a press that began here, so sliding off shrinks the element
    // and sliding back enlarges it again.
    case qe::kPointerEnter:
      if (m_bIsTouch) StartEnterAnimation();
      break;
    case qe::kPointerExit:
      if (m_bIsTouch) StartExitAnimation();
      break;
    default:
      break;
  }
}
