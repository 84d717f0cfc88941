// The paging scroll view driven by real drags: the last page, short drags that keep the page,
// longer ones that turn it, and free scrolling across the paging axis.
#include <string>

#include "framework/core/c_event_dispatchers.h"
#include "framework/ui/c_page_scroll_view.h"
#include "framework/ui/c_scroll_view.h"
#include "popup_test_support.h"

namespace {

// Also the size of one page: a horizontal turn moves the content by 720, a vertical one by 400.
constexpr qe::Vec2 kViewport{720, 400};

class PageScrollTest : public popup_test::UITest {
 protected:
  // A pager filling a 720 x 400 strip in the middle of the screen, its content laid from the
  // viewport's top-left corner.
  CPageScrollView* MakePager(EScrollDirection a_eDirection, qe::Vec2 a_stContentSize) {
    // Built inactive, so that the pager becomes active with its viewport, content, scroll view and
    // drag dispatcher all present.
    qe::GameObject* obj = engine.createObject("Pager", canvas);
    obj->setActive(false);
    obj->setSizeDelta(kViewport);
    qe::GameObject* viewport = engine.createObject("Viewport", obj);
    // Anchors stretched from corner to corner with no size of its own make the viewport exactly as
    // large as the pager.
    viewport->layout().anchorMin = {0, 0};
    viewport->layout().anchorMax = {1, 1};
    viewport->setSizeDelta({0, 0});
    viewport->addComponent<qe::Image>();  // catches the finger
    content = engine.createObject("Content", viewport);
    // Anchor and pivot at the top left put the first page in view at position {0, 0}. The next
    // page is then at x = -720 sideways, or at y = 400 downwards.
    content->layout().anchorMin = content->layout().anchorMax = content->layout().pivot = {0, 1};
    content->setSizeDelta(a_stContentSize);
    obj->addComponent<CScrollView>();
    obj->addComponent<CDragDispatcher>();
    auto* pager = obj->addComponent<CPageScrollView>();
    pager->SetDirection(a_eDirection);
    obj->setActive(true);
    Steps(1);
    return pager;
  }
  // A drag from the middle through the given points (canvas units from the middle).
  void Drag(std::initializer_list<qe::Vec2> a_oPath) {
    Press({0, 0});
    qe::Vec2 last{0, 0};
    // Keeps the last point so that the finger is lifted where it stopped.
    for (qe::Vec2 p : a_oPath) Move(last = p);
    Release(last);
    // The content moves to its page after the release, so positions are compared once that
    // animation has run, with one step to spare.
    StepSeconds(KDefine::U_DEF_DURATION_SCROLL_ANIMATION + popup_test::kStep);
  }
  qe::GameObject* content = nullptr;
};

TEST_F(PageScrollTest, LastPageCountsWholeViewportsOfContent) {
  // Pages count from 0 and a part-filled page counts as one: 3.5 viewports make four pages, so the
  // last is 3. Content smaller than the viewport still has page 0.
  struct Case {
    EScrollDirection direction;
    qe::Vec2 contentSize;
    int lastPage;
  };
  const Case cases[] = {
      {EScrollDirection::HORIZONTAL, {3 * 720, 400}, 2},     // exactly three pages
      {EScrollDirection::HORIZONTAL, {3.5f * 720, 400}, 3},  // a part-filled fourth page
      {EScrollDirection::HORIZONTAL, {720, 400}, 0},        {EScrollDirection::HORIZONTAL, {300, 400}, 0},
      {EScrollDirection::VERTICAL, {720, 2 * 400}, 1},      {EScrollDirection::NONE, {3 * 720, 3 * 400}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "content " << c.contentSize.x << " x " << c.contentSize.y);
    CPageScrollView* pager = MakePager(c.direction, c.contentSize);
    EXPECT_EQ(pager->LastPage(), c.lastPage);
    // Far beyond any case, so the result must come from the clamp and not from the content.
    pager->SetPage(99);
    EXPECT_EQ(pager->Page(), c.lastPage) << "pages are clamped";
    engine.destroy(pager->gameObject());
    Steps(1);
  }
}

TEST_F(PageScrollTest, HorizontalDragsTurnPagesPastThePageDistance) {
  CPageScrollView* pager = MakePager(EScrollDirection::HORIZONTAL, {3 * 720, 400});
  ASSERT_EQ(pager->LastPage(), 2);

  // The drag begins 10 pixels from the press; from there the finger goes 20 more.
  Press({0, 0});
  Move({-10, 0});
  EXPECT_TRUE(pager->IsPaging());
  Move({-30, 0});
  // The content follows the full 30 from the press, giving -10.5, whereas the page turn is judged
  // by the 20 since the drag began.
  EXPECT_NEAR(content->anchoredPosition().x, -0.35f * 30, 1e-3) << "the content follows the finger at 0.35";
  Release({-30, 0});
  StepSeconds(KDefine::U_DEF_DURATION_SCROLL_ANIMATION + popup_test::kStep);
  EXPECT_EQ(pager->Page(), 0) << "a drag of 20 keeps the page";
  EXPECT_EQ(content->anchoredPosition(), (qe::Vec2{0, 0}));

  // The first point begins the drag and the second lies 50 further on, far enough to turn the page
  // where 20 was not.
  Drag({{-10, 0}, {-60, 0}});
  EXPECT_EQ(pager->Page(), 1) << "leftwards brings the next page";
  EXPECT_EQ(content->anchoredPosition(), (qe::Vec2{-720, 0}));
  Drag({{-10, 0}, {-60, 0}});
  // The earlier drag already reached page 2, so this one has to leave it there.
  Drag({{-10, 0}, {-60, 0}});
  EXPECT_EQ(pager->Page(), 2) << "no page after the last";
  Drag({{10, 0}, {60, 0}});
  EXPECT_EQ(pager->Page(), 1) << "rightwards brings the previous page";
  EXPECT_FALSE(pager->IsPaging());
}

TEST_F(PageScrollTest, VerticalDragsUpTurnToTheNextPage) {
  CPageScrollView* pager = MakePager(EScrollDirection::VERTICAL, {720, 3 * 400});
  // Dragging up moves the content up, so the next page stands at positive y, while the next
  // horizontal page stands at negative x.
  Drag({{0, 10}, {0, 60}});
  EXPECT_EQ(pager->Page(), 1);
  EXPECT_EQ(content->anchoredPosition(), (qe::Vec2{0, 400}));
  Drag({{0, -10}, {0, -60}});
  EXPECT_EQ(pager->Page(), 0);
}

TEST_F(PageScrollTest, DragAcrossThePagingAxisScrollsFreely) {
  // The content is 1000 high in a viewport of 400, which leaves 600 to scroll freely across the
  // paging axis.
  CPageScrollView* pager = MakePager(EScrollDirection::HORIZONTAL, {3 * 720, 1000});
  CScrollView* scrollView = pager->ScrollView();
  ASSERT_NE(scrollView, nullptr);
  // The scroll view is left with just the axis that the pager does not use, so the two never move
  // the content along the same one.
  EXPECT_TRUE(scrollView->IsVertical());
  EXPECT_FALSE(scrollView->IsHorizontal());

  Press({0, 0});
  Move({0, 10});
  Move({0, 110});
  EXPECT_FALSE(pager->IsPaging());
  // Here the content follows at full rate, and the 10 that began the drag are included.
  EXPECT_NEAR(content->anchoredPosition().y, 110, 1e-3) << "the scroll view moved the content with the finger";
  EXPECT_EQ(content->anchoredPosition().x, 0);
  Move({0, 2000});
  EXPECT_NEAR(content->anchoredPosition().y, 1000 - 400, 1e-3) << "no further than the content's end";
  Release({0, 2000});
  // A long drag across the axis must not count towards a page turn.
  EXPECT_EQ(pager->Page(), 0);

  // Disabling the pager also switches off the free axis it had given to the scroll view, so
  // neither direction scrolls afterwards.
  pager->setEnabled(false);
  EXPECT_FALSE(scrollView->IsVertical());
  EXPECT_FALSE(scrollView->IsHorizontal());
}

}  // namespace
