#include "framework/ui/c_scroll_view.h"

#include <algorithm>

#include "framework/ui/ui_support.h"
#include "platform/input/event_system.h"
#include "platform/scene/field_reader.h"

namespace {

// The corners of an object's rectangle, in the local space of another object.
qe::Rect RectIn(const qe::GameObject& a_oObj, const qe::GameObject& a_oSpace) {
  const qe::Affine toSpace = a_oSpace.worldMatrix().inverse() * a_oObj.worldMatrix();
  const qe::Rect r = a_oObj.rect();
  const qe::Vec2 a = toSpace.apply(r.min()), b = toSpace.apply(r.max());
  const qe::Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// How far content [a_fMin, a_fMax] must move so the view [a_fViewMin, a_fViewMax] shows no gap;
// a content no larger than the view lines up with the view's start edge (left, or top).
float Correction(float a_fMin, float a_fMax, float a_fViewMin, float a_fViewMax, bool a_bIsStartAtMax) {
  if (a_fMax - a_fMin <= a_fViewMax - a_fViewMin) return a_bIsStartAtMax ? a_fViewMax - a_fMax : a_fViewMin - a_fMin;
  if (a_fMin > a_fViewMin) return a_fViewMin - a_fMin;
  if (a_fMax < a_fViewMax) return a_fViewMax - a_fMax;
  return 0;
}

}  // namespace

void CScrollView::readFields(const qe::FieldReader& a_oFields) {
  a_oFields.read("horizontal", m_bIsHorizontal);
  a_oFields.read("vertical", m_bIsVertical);
}

void CScrollView::resolveReferences(const qe::FieldReader& a_oFields) {
  if (a_oFields.has("content")) m_oContent = a_oFields.getObject("content");
  if (a_oFields.has("viewport")) m_oViewport = a_oFields.getObject("viewport");
}

void CScrollView::Awake() {
  CComponent::Awake();
  if (!m_oContent) m_oContent = gameObject()->findDescendant("Content");
  if (!m_oViewport) m_oViewport = gameObject()->findDescendant("Viewport");
}

void CScrollView::onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData& a_oData) {
  if (a_eKind == qe::kDrag) ScrollBy(ui_support::ScreenToCanvasDelta(a_oData.delta));
}

void CScrollView::ScrollBy(qe::Vec2 a_stDelta) {
  qe::GameObject* content = m_oContent.get();
  if (!content || !(m_bIsHorizontal || m_bIsVertical)) return;
  const qe::Vec2 move{m_bIsHorizontal ? a_stDelta.x : 0, m_bIsVertical ? a_stDelta.y : 0};
  content->setAnchoredPosition(content->anchoredPosition() + move);
  ClampContent();
}

void CScrollView::ClampContent() {
  qe::GameObject *content = m_oContent.get(), *viewport = m_oViewport.get();
  if (!content || !viewport) return;
  const qe::Rect c = RectIn(*content, *viewport), v = viewport->rect();
  const float dx = m_bIsHorizontal ? Correction(c.x, c.x + c.w, v.x, v.x + v.w, false) : 0;
  const float dy = m_bIsVertical ? Correction(c.y, c.y + c.h, v.y, v.y + v.h, true) : 0;
  // Anchored positions live in the parent's space, which is the viewport's in the usual set-up.
  content->setAnchoredPosition(content->anchoredPosition() + qe::Vec2{dx, dy});
}
