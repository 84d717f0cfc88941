#pragma once
// A plain scroll area: dragging moves the "Content" rectangle inside the "Viewport" rectangle
// along the axes that are switched on, and the content never leaves a gap at the viewport's
// edges (a content smaller than the viewport sits at its top-left). No inertia and no elastic
// edges: the game only scrolls short lists and pages.
//
// Scene fields: "content" and "viewport" (references; by default the descendants of those
// names), "horizontal" and "vertical" (both on by default).
#include "framework/core/c_component.h"

class CScrollView : public CComponent {
 public:
  std::string_view typeName() const override { return "CScrollView"; }

  bool IsHorizontal() const { return m_bIsHorizontal; }
  void SetIsHorizontal(bool a_bIsOn) { m_bIsHorizontal = a_bIsOn; }
  bool IsVertical() const { return m_bIsVertical; }
  void SetIsVertical(bool a_bIsOn) { m_bIsVertical = a_bIsOn; }

  qe::GameObject* Content() const { return m_oContent.get(); }
  qe::GameObject* Viewport() const { return m_oViewport.get(); }

  // Moves the content by a_stDelta canvas units (y up) along the axes that are on.
  void ScrollBy(qe::Vec2 a_stDelta);

  void Awake() override;
  void readFields(const qe::FieldReader& a_oFields) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;
  unsigned pointerEvents() const override { return qe::kBeginDrag | qe::kDrag | qe::kEndDrag; }
  void onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData& a_oData) override;

 private:
  // Keeps the content over the viewport along the axes that are on.
  void ClampContent();

  bool m_bIsHorizontal = true;
  bool m_bIsVertical = true;
  qe::Handle<qe::GameObject> m_oContent;
  qe::Handle<qe::GameObject> m_oViewport;
};
