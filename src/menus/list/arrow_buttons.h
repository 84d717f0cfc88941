#pragma once
// The chapter pager: "PrevBtn" and "NextBtn" turn the chapter grid of the sibling "ListButtons"
// one page, and "Text" reads "page/pages". Each frame it shows only the arrows that lead
// somewhere, and no page text when neither does (a single page).
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Button;
class Text;
}  // namespace qe
class ListButtonsHandler;

class ArrowButtons : public CComponent {
 public:
  std::string_view typeName() const override { return "ArrowButtons"; }

  qe::Handle<ListButtonsHandler> listButtonsHandler;
  qe::Handle<qe::GameObject> prevBtn;
  qe::Handle<qe::GameObject> nextBtn;
  qe::Handle<qe::Text> numText;

  void OnPrevButton();
  void OnNextButton();
  // Arrows and page text for the list's page now.
  void Refresh();
  // The engine button an arrow is pressed through: on the arrow itself or on its "ClickZone".
  static qe::Button* ClickButtonOf(qe::GameObject* a_oArrow);

  void Awake() override;
  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;

 private:
  void TurnPage(int a_nBy);
  void BindClick(qe::GameObject* a_oButton, int a_nBy);
};
