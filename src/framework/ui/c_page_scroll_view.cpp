/*
 * Turns drags along one axis into page changes and leaves the other axis to the scroll view. The
 * drag dispatcher drives it: OnDragBegan decides whether the drag is a paging one, OnDrag moves
 * the content, and OnDragEnded picks a page and hands it to SetPage, which limits it and starts
 * the scroll animation. m_bIsPaging carries the decision from the first step to the last, and
 * m_nPage changes only in SetPage.
 */
#include "framework/ui/c_page_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "framework/core/float_compare.h"
#include "framework/log/log_func.h"
#include "framework/ui/c_scroll_view.h"
#include "framework/ui/ui_support.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"

void CPageScrollView::readFields(const qe::FieldReader& a_oFields) {
  if (auto direction = a_oFields.getString("direction")) {
    if (*direction == "HORIZONTAL")
      m_eDirection = EScrollDirection::HORIZONTAL;
    else if (*direction == "VERTICAL")
      m_eDirection = EScrollDirection::VERTICAL;
    else if (*direction == "NONE")
      m_eDirection = EScrollDirection::NONE;
    else
      a_oFields.error("direction: expected \"HORIZONTAL\", \"VERTICAL\" or \"NONE\", not \"" + *direction + "\"");
  }
  a_oFields.read("pageDistance", m_fPageDistance);
}

void CPageScrollView::Awake() {
  CUIComponent::Awake();
  qe::GameObject* self = gameObject();
  m_oScrollView = self->getComponent<CScrollView>();
  m_oContent = self->findDescendant("Content");
  m_oViewport = self->findDescendant("Viewport");
  if (!m_oContent || !m_oViewport)
    ShowLogError("CPageScrollView.Awake: {0} needs \"Content\" and \"Viewport\"", self->path());

  // The callbacks hold a handle to the view, so a drag event that arrives after the view is gone
  // is ignored.
  if (auto* dispatcher = self->getComponent<CDragDispatcher>()) {
    qe::Handle<CPageScrollView> view(this);
    dispatcher->BeganCallback = [view](CDragDispatcher* s, const qe::PointerEventData& d) {
      if (CPageScrollView* v = view.get()) v->OnDragBegan(s, d);
    };
    dispatcher->DragCallback = [view](CDragDispatcher* s, const qe::PointerEventData& d) {
      if (CPageScrollView* v = view.get()) v->OnDrag(s, d);
    };
    dispatcher->EndedCallback = [view](CDragDispatcher* s, const qe::PointerEventData& d) {
      if (CPageScrollView* v = view.get()) v->OnDragEnded(s, d);
    };
  } else {
    ShowLogError("CPageScrollView.Awake: {0} has no CDragDispatcher", self->path());
  }
}

void CPageScrollView::OnEnable() {
  CUIComponent::OnEnable();
  UpdateScrollViewState(m_eDirection);
}

void CPageScrollView::OnDisable() {
  CUIComponent::OnDisable();
  // NONE matches neither axis below, so both kinds of scrolling are off while the view is
  // disabled. OnEnable brings the stored direction back.
  UpdateScrollViewState(EScrollDirection::NONE);
}

void CPageScrollView::SetDirection(EScrollDirection a_eDirection) {
  m_eDirection = a_eDirection;
  // While disabled the direction is only stored; OnEnable applies it later.
  if (isActiveAndEnabled()) UpdateScrollViewState(m_eDirection);
}

// The axes are crossed on purpose: a view that pages horizontally scrolls freely only vertically,
// and the other way round. Without this the scroll view would move the content along the paging
// axis too.
void CPageScrollView::UpdateScrollViewState(EScrollDirection a_eDirection) {
  CScrollView* scrollView = m_oScrollView.get();
  if (!scrollView) return;
  scrollView->SetIsVertical(a_eDirection == EScrollDirection::HORIZONTAL);
  scrollView->SetIsHorizontal(a_eDirection == EScrollDirection::VERTICAL);
}

// Anything but HORIZONTAL reads as vertical, so LastPage rules out NONE before it calls this.
float CPageScrollView::AlongAxis(qe::Vec2 a_stSize) const {
  return m_eDirection == EScrollDirection::HORIZONTAL ? a_stSize.x : a_stSize.y;
}

// Pages count from 0. Content 1000 wide in a viewport of 400 gives n = 2, and as 1000 is more than
// 800 the part-filled page 2 is the last. Content of 800 also gives n = 2 but fills its pages
// exactly, so the last is page 1.
int CPageScrollView::LastPage() const {
  const qe::GameObject *content = m_oContent.get(), *viewport = m_oViewport.get();
  if (m_eDirection == EScrollDirection::NONE || !content || !viewport) return 0;
  const float contentSize = AlongAxis(content->rect().size());
  const float viewportSize = AlongAxis(viewport->rect().size());
  if (viewportSize <= 0) return 0;
  int n = static_cast<int>(contentSize / viewportSize);
  // A last page that is exactly full is page n - 1; a part-filled one is page n.
  if (ExIsLessEquals(contentSize, n * viewportSize)) --n;
  // Empty content gives n = 0 and then -1; the floor of 0 also keeps the range valid for the clamp
  // in SetPage.
  return std::max(n, 0);
}

// Scrolls even when the page stays the same, and this is what pulls the content back after a short
// drag or one past either end.
void CPageScrollView::SetPage(int a_nPage) {
  m_nPage = std::clamp(a_nPage, 0, LastPage());
  ScrollToPage(m_nPage);
}

void CPageScrollView::ScrollToPage(int a_nPage) {
  // Ends a scroll still under way, which would otherwise pull the content towards its old page at
  // the same time.
  m_oAnimation.kill();
  qe::GameObject *content = m_oContent.get(), *viewport = m_oViewport.get();
  if (!content || !viewport) return;
  // Later pages lie to the right or below, so the content moves left (negative x) or up (positive
  // y). Page 2 in a viewport 400 wide is x = -800; in one 400 high it is y = 800.
  const qe::Vec2 view = viewport->rect().size();
  qe::Vec2 to{0, 0};
  if (m_eDirection == EScrollDirection::HORIZONTAL)
    to = {-view.x * a_nPage, 0};
  else if (m_eDirection == EScrollDirection::VERTICAL)
    to = {0, view.y * a_nPage};
  m_oAnimation = qe::Engine::get()
                     .tweens()
                     .anchorMove(content, to, KDefine::U_DEF_DURATION_SCROLL_ANIMATION)
                     .owner(this)
                     .realtime();
}

// The first movement settles the axis for the whole drag. In a horizontal view a delta of (12, 5)
// starts paging and turns vertical scrolling off; (5, 12) leaves the drag to the scroll view. At
// equal parts neither one moves.
void CPageScrollView::OnDragBegan(CDragDispatcher*, const qe::PointerEventData& a_oData) {
  const qe::Vec2 d = ui_support::ScreenToCanvasDelta(a_oData.delta);
  const float dx = std::fabs(d.x), dy = std::fabs(d.y);
  CScrollView* scrollView = m_oScrollView.get();
  if (m_eDirection == EScrollDirection::HORIZONTAL) {
    m_bIsPaging = dx > dy;
    if (scrollView) scrollView->SetIsVertical(dy > dx);
  } else if (m_eDirection == EScrollDirection::VERTICAL) {
    m_bIsPaging = dy > dx;
    if (scrollView) scrollView->SetIsHorizontal(dx > dy);
  } else {
    m_bIsPaging = false;
  }
  m_stDragStartPos = a_oData.position;
}

void CPageScrollView::OnDrag(CDragDispatcher*, const qe::PointerEventData& a_oData) {
  qe::GameObject* content = m_oContent.get();
  if (!m_bIsPaging || !content) return;
  const qe::Vec2 d = ui_support::ScreenToCanvasDelta(a_oData.delta) * KDefine::U_DEF_SCALE_PAGE_SCROLL;
  // Drops the part across the paging axis, so a slanted drag does not push the content sideways.
  const qe::Vec2 along = m_eDirection == EScrollDirection::HORIZONTAL ? qe::Vec2{d.x, 0} : qe::Vec2{0, d.y};
  content->setAnchoredPosition(content->anchoredPosition() + along);
}

void CPageScrollView::OnDragEnded(CDragDispatcher*, const qe::PointerEventData& a_oData) {
  if (m_bIsPaging) {
    const qe::Vec2 moved = ui_support::ScreenToCanvasDelta(a_oData.position - m_stDragStartPos);
    int page = m_nPage;
    // The length counts both axes, while the direction comes from the paging axis alone. With a
    // page distance of 50, a horizontal move of (-60, 10) is about 61 long and goes to the next
    // page; (-30, 10) stays on the current one.
    if (!ExIsLessEquals(moved.length(), m_fPageDistance)) {
      if (m_eDirection == EScrollDirection::HORIZONTAL)
        page += moved.x <= 0 ? 1 : -1;  // a finger moving left brings the next page in
      else
        page += moved.y <= 0 ? -1 : 1;  // a finger moving up brings the next page in
    }
    SetPage(page);
  }
  m_bIsPaging = false;
  // Gives back the free axis that OnDragBegan may have switched off for this drag.
  UpdateScrollViewState(m_eDirection);
}
