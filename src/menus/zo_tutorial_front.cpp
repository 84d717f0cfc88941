/*
 * Shows a set of tutorial pages one at a time. Both entry points, opening a page in a panel and
 * turning from an arrow, find the component first, then call the one-time setup that fills the
 * page list, and only then change the page. Hiding the others and setting the arrows happen
 * together in one method, so the two always match the index shown.
 */
#include "menus/zo_tutorial_front.h"

#include "board/g_data.h"
#include "framework/core/c_extension.h"

void ZoTutorialFront::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) SetupTutorials();
}

void ZoTutorialFront::SetupTutorials() {
  if (isSetup) return;
  // Set even when no "TutorialFront" is found, so a later call does not search again and the list
  // stays empty.
  isSetup = true;
  tutorials.clear();
  if (qe::GameObject* front = gameObject()->findDescendant("TutorialFront"))
    for (const auto& page : front->childHandles()) tutorials.push_back(page);
  ChangeTutorialVisible(0);
}

void ZoTutorialFront::ChangeTutorialVisible(int idx) {
  for (size_t i = 0; i < tutorials.size(); ++i) {
    qe::GameObject* page = tutorials[i].get();
    if (!page) continue;
    // An index outside the list, such as -1, matches no page and hides them all.
    const bool isShown = static_cast<int>(i) == idx;
    page->setActive(isShown);
    if (isShown) SetupButtonVisible(page, idx);
  }
}

void ZoTutorialFront::ChangeTutorialVisible(bool isPrev, int idx) {
  ChangeTutorialVisible(GetNormalIdx(isPrev ? idx - 1 : idx + 1));
}

int ZoTutorialFront::GetNormalIdx(int idx) const {
  const int last = static_cast<int>(tutorials.size()) - 1;
  // Without pages the result is 0, which the caller's empty loop ignores.
  if (last < 0) return 0;
  if (idx < 0) return last;
  if (idx > last) return 0;
  return idx;
}

void ZoTutorialFront::SetupButtonVisible(qe::GameObject* tutorial, int idx) {
  if (!tutorial) return;
  // Of three pages, index 0 shows only next, 1 shows both and 2 only prev.
  if (qe::GameObject* prev = tutorial->findDescendant("PrevBtn")) prev->setActive(idx > 0);
  if (qe::GameObject* next = tutorial->findDescendant("NextBtn"))
    next->setActive(idx < static_cast<int>(tutorials.size()) - 1);
}

bool ZoTutorialFront::ShowTutorialPage(qe::GameObject* a_oTutorialPanel, int a_nPage) {
  if (!a_oTutorialPanel) return false;
  // The pages' component sits on "TutorialFront" itself or on an object above it in the panel.
  ZoTutorialFront* front = nullptr;
  if (qe::GameObject* pages = a_oTutorialPanel->findDescendant("TutorialFront"))
    front = pages->getComponentInParent<ZoTutorialFront>();
  // The upward search can climb past the panel, so a component found outside it is dropped and the
  // panel's own children are searched, inactive ones included.
  if (!front || !front->gameObject()->isDescendantOf(a_oTutorialPanel))
    front = a_oTutorialPanel->getComponentInChildren<ZoTutorialFront>(true);
  if (!front) return false;
  // Awake does this only in the init scene, and the range check below needs the filled list.
  front->SetupTutorials();
  if (a_nPage < 0 || a_nPage >= static_cast<int>(front->tutorials.size()) || !front->tutorials[a_nPage]) return false;
  front->ChangeTutorialVisible(a_nPage);
  a_oTutorialPanel->setActive(true);
  return true;
}

int ZoTutorialFront::PageNumberOf(std::string_view a_oPageName) {
  const size_t sep = a_oPageName.find('_');
  if (sep == std::string_view::npos) return 0;
  return CExtension::ExParseInt(a_oPageName.substr(sep + 1), false).value_or(0);
}

void ZoTutorialFront::TurnPageFrom(qe::GameObject* a_oArrow, bool a_bIsNext) {
  qe::GameObject* holder = a_oArrow ? a_oArrow->parent() : nullptr;
  qe::GameObject* page = holder ? holder->parent() : nullptr;
  ZoTutorialFront* front = page ? page->getComponentInParent<ZoTutorialFront>() : nullptr;
  if (!front) return;
  front->SetupTutorials();
  // Names count from 1 and indexes from 0: next on "Tutorial_3" passes 2, which becomes 3 and,
  // with three pages, wraps to 0.
  front->ChangeTutorialVisible(!a_bIsNext, PageNumberOf(page->name()) - 1);
}
