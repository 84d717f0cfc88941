/*
 * Turns the chapter grid's pages and keeps the two arrows and the page text in step with it. Awake
 * finds the parts and binds the clicks, Start paints the first state, and a click goes through
 * TurnPage, which moves the grid and then calls Refresh. The page number is kept by the grid
 * alone, so Refresh reads it anew each time.
 */
#include "menus/list/list_pos_ancr.h"

#include <fmt/format.h>

#include "board/g_data.h"
#include "menus/list/arrow_buttons.h"
#include "menus/list/chapter_btns.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

void ListPosAncr::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  qe::GameObject* self = gameObject();
  arrowBtnsObj = self->findChild("ArrowButtons");
  if (qe::GameObject* arrows = arrowBtnsObj.get()) {
    arrowPrev = arrows->findChild("PrevBtn");
    arrowNext = arrows->findChild("NextBtn");
    if (qe::GameObject* text = arrows->findChild("Text")) arrowNum = text->getComponent<qe::Text>();
  }
  if (qe::GameObject* grid = self->findChild("ChapterBtns")) chapterBtns = grid->getComponent<ChapterBtns>();
  BindClick(arrowPrev.get(), -1);
  BindClick(arrowNext.get(), +1);
}

// The grid makes its buttons when it is created; by the first start every object has been.
void ListPosAncr::Start() {
  CComponent::Start();
  if (GData::isInitScene()) Refresh();
}

void ListPosAncr::BindClick(qe::GameObject* a_oButton, int a_nBy) {
  qe::Button* button = ArrowButtons::ClickButtonOf(a_oButton);
  if (!button) return;
  // The listener keeps a handle instead of `this`, so a click after the component is gone does
  // nothing.
  qe::Handle<ListPosAncr> self(this);
  button->onClick.addListener([self, a_nBy] {
    if (ListPosAncr* live = self.get()) live->TurnPage(a_nBy);
  });
}

void ListPosAncr::OnPrevButton() { TurnPage(-1); }
void ListPosAncr::OnNextButton() { TurnPage(+1); }

void ListPosAncr::TurnPage(int a_nBy) {
  // No bounds here: an arrow can only be pressed while it is shown, that is while its page exists.
  ChapterBtns* grid = chapterBtns.get();
  if (!grid) return;
  grid->SetCurrentPage(grid->currentPage + a_nBy);
  Refresh();
}

void ListPosAncr::Refresh() {
  ChapterBtns* grid = chapterBtns.get();
  if (!grid) return;
  // On page 1 of 3 the text reads "1/3", the previous arrow hides (1 > 1 fails) and the next one
  // shows (1 < 3); with a single page both hide.
  if (qe::Text* text = arrowNum.get()) text->text = fmt::format("{}/{}", grid->currentPage, grid->MaxPage());
  if (qe::GameObject* prev = arrowPrev.get()) prev->setActive(grid->currentPage > 1);
  if (qe::GameObject* next = arrowNext.get()) next->setActive(grid->currentPage < grid->MaxPage());
}
