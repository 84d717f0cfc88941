#pragma once
// The tutorial pages: the children of the descendant "TutorialFront", one shown at a time,
// turned by the arrows "PrevBtn" and "NextBtn" of each page with wrap-around at both ends.
#include <string_view>
#include <vector>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

class ZoTutorialFront : public CComponent {
 public:
  std::string_view typeName() const override { return "ZoTutorialFront"; }

  std::vector<qe::Handle<qe::GameObject>> tutorials;  // the pages, in order
  bool isSetup = false;

  // Collects the pages and shows the first only; once.
  void SetupTutorials();
  // Page idx shown, every other hidden (an index past the pages shows none).
  void ChangeTutorialVisible(int idx);
  // The page before or after idx, wrapping round at both ends.
  void ChangeTutorialVisible(bool isPrev, int idx);
  // Below 0 is the last page, past the last page is the first.
  int GetNormalIdx(int idx) const;
  // The page's "PrevBtn" while a page comes before it, its "NextBtn" while one comes after.
  void SetupButtonVisible(qe::GameObject* tutorial, int idx);

  // The play scene's single pages: sets the panel's pages up, shows the page and the panel.
  // False, with nothing shown, when the panel has no such page.
  static bool ShowTutorialPage(qe::GameObject* a_oTutorialPanel, int a_nPage);
  // An arrow of a page turns the pages: the page is the object two levels above the arrow
  // ("Tutorial_3/Buttons/NextBtn"), numbered from 1 by the part of its name after "_" (no
  // number counts as 0).
  static void TurnPageFrom(qe::GameObject* a_oArrow, bool a_bIsNext);
  static int PageNumberOf(std::string_view a_oPageName);

  void Awake() override;
};
