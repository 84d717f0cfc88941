/*
 * Turns the pages of a sibling chapter list and keeps the arrows in step with it. Awake finds the
 * list, the arrows and the text by name and binds each arrow to TurnPage, which changes the list's
 * currentPage and has it reload. The page lives in the list alone: Refresh reads it anew each
 * frame, so a page changed elsewhere shows up too.
 */
#include "menus/list/arrow_buttons.h"

#include <fmt/format.h>

#include "board/g_data.h"
#include "framework/core/c_schedule_manager.h"
#include "menus/list/list_buttons_handler.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

void ArrowButtons::Awake() {
  CComponent::Awake();
  qe::GameObject* self = gameObject();
  if (qe::GameObject* parent = self->parent())
    if (qe::GameObject* list = parent->findChild("ListButtons"))
      listButtonsHandler = list->getComponent<ListButtonsHandler>();
  prevBtn = self->findChild("PrevBtn");
  nextBtn = self->findChild("NextBtn");
  if (qe::GameObject* text = self->findChild("Text")) numText = text->getComponent<qe::Text>();
  BindClick(prevBtn.get(), -1);
  BindClick(nextBtn.get(), +1);
}

void ArrowButtons::Start() {
  CComponent::Start();
  if (!GData::isInitScene()) return;
  CScheduleManager::Instance()->AddComponent(this);
}

void ArrowButtons::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  Refresh();
}

// A button on the arrow itself wins over the one on its "ClickZone"; null when neither exists, and
// BindClick then adds no listener.
qe::Button* ArrowButtons::ClickButtonOf(qe::GameObject* a_oArrow) {
  if (!a_oArrow) return nullptr;
  if (auto* button = a_oArrow->getComponent<qe::Button>()) return button;
  qe::GameObject* zone = a_oArrow->findChild("ClickZone");
  return zone ? zone->getComponent<qe::Button>() : nullptr;
}

void ArrowButtons::BindClick(qe::GameObject* a_oButton, int a_nBy) {
  qe::Button* button = ClickButtonOf(a_oButton);
  if (!button) return;
  // The listener can outlive this component, so it goes through a handle and does nothing once the
  // component is gone.
  qe::Handle<ArrowButtons> self(this);
  button->onClick.addListener([self, a_nBy] {
    if (ArrowButtons* live = self.get()) live->TurnPage(a_nBy);
  });
}

void ArrowButtons::OnPrevButton() { TurnPage(-1); }
void ArrowButtons::OnNextButton() { TurnPage(+1); }

void ArrowButtons::TurnPage(int a_nBy) {
  // No bounds here: an arrow can only be pressed while it is shown, that is while its page exists.
  ListButtonsHandler* list = listButtonsHandler.get();
  if (!list) return;
  // The page has to change before the reload, which works out its chapters from currentPage.
  list->currentPage += a_nBy;
  list->ReLoadChapterBtn(ListType::LST_CHAPTER_BTN);
}

void ArrowButtons::Refresh() {
  ListButtonsHandler* list = listButtonsHandler.get();
  if (!list) return;
  // On page 1 of 3 only the next arrow shows, on page 3 only the previous one; with maxPage 0 or 1
  // neither does.
  const bool hasNext = list->currentPage < list->maxPage;
  const bool hasPrev = list->currentPage > 1;
  if (qe::GameObject* next = nextBtn.get()) next->setActive(hasNext);
  if (qe::GameObject* prev = prevBtn.get()) prev->setActive(hasPrev);
  qe::Text* text = numText.get();
  if (!text) return;
  text->gameObject()->setActive(hasNext || hasPrev);
  if (hasNext || hasPrev) text->text = fmt::format("{}/{}", list->currentPage, list->maxPage);
}
