#pragma once
// The simpler chapter pager's arrows: "ArrowButtons" holds "PrevBtn", "NextBtn" and the page text
// "Text" ("page/pages"); the grid is the `ChapterBtns` of the child "ChapterBtns". An arrow shows
// only where a page lies that way, and turns the grid one page.
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Text;
}
class ChapterBtns;

class ListPosAncr : public CComponent {
 public:
  std::string_view typeName() const override { return "ListPosAncr"; }

  qe::Handle<qe::GameObject> arrowBtnsObj;  // "ArrowButtons"
  qe::Handle<qe::GameObject> arrowPrev;     // "PrevBtn"
  qe::Handle<qe::GameObject> arrowNext;     // "NextBtn"
  qe::Handle<qe::Text> arrowNum;            // "Text"
  qe::Handle<ChapterBtns> chapterBtns;

  void OnPrevButton();
  void OnNextButton();
  // The page text and the arrows for the grid's page now.
  void Refresh();

  void Awake() override;
  void Start() override;

 private:
  void TurnPage(int a_nBy);
  void BindClick(qe::GameObject* a_oButton, int a_nBy);
};
