#pragma once
// A scroll view that turns pages along one axis: a drag along it moves the content a little
// (0.35 of the finger's way) and on release snaps to the next or previous page, or back to the
// current one for a short drag. Across that axis the scroll view scrolls freely.
//
// Its object carries a CScrollView and a CDragDispatcher; the pages lie in "Content", each one
// "Viewport" wide (horizontal) or high (vertical). Scene fields: "direction" ("HORIZONTAL",
// "VERTICAL" or "NONE") and "pageDistance" (canvas units).
#include "framework/core/c_event_dispatchers.h"
#include "framework/core/c_ui_component.h"
#include "framework/tables/k_define.h"
#include "framework/ui/e_scroll_direction.h"
#include "platform/anim/tween.h"

class CScrollView;

class CPageScrollView : public CUIComponent {
 public:
  std::string_view typeName() const override { return "CPageScrollView"; }

  int Page() const { return m_nPage; }
  // Clamped to [0, LastPage]; scrolls there.
  void SetPage(int a_nPage);
  int LastPage() const;
  void SetPageDistance(float a_fDistance) { m_fPageDistance = a_fDistance; }
  float PageDistance() const { return m_fPageDistance; }
  EScrollDirection Direction() const { return m_eDirection; }
  void SetDirection(EScrollDirection a_eDirection);
  bool IsPaging() const { return m_bIsPaging; }
  // Lets the scroll view scroll across the paging axis of a_eDirection only.
  void UpdateScrollViewState(EScrollDirection a_eDirection);

  CScrollView* ScrollView() const { return m_oScrollView.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void readFields(const qe::FieldReader& a_oFields) override;

 private:
  void OnDragBegan(CDragDispatcher* a_oSender, const qe::PointerEventData& a_oData);
  void OnDrag(CDragDispatcher* a_oSender, const qe::PointerEventData& a_oData);
  void OnDragEnded(CDragDispatcher* a_oSender, const qe::PointerEventData& a_oData);
  void ScrollToPage(int a_nPage);
  // Content and viewport size along the paging axis.
  float AlongAxis(qe::Vec2 a_stSize) const;

  int m_nPage = 0;
  bool m_bIsPaging = false;
  qe::Vec2 m_stDragStartPos;  // screen pixels
  qe::TweenHandle m_oAnimation;
  float m_fPageDistance = KDefine::U_DEF_DISTANCE_PAGE;
  EScrollDirection m_eDirection = EScrollDirection::NONE;
  qe::Handle<CScrollView> m_oScrollView;
  qe::Handle<qe::GameObject> m_oContent;
  qe::Handle<qe::GameObject> m_oViewport;
};
