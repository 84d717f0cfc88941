#pragma once
// The simpler chapter pager's grid: one page of chapter buttons ("Level 3"), made from a chapter
// button template, with no stars or locks. A page shows the chapters from its first as far as
// the chapter count goes; the rest of its buttons are hidden. `ListPosAncr` turns the pages.
//
// Scene fields: "chapterCnt" (the chapters the pages are counted for), "chapterBtn" (the template's
// resource path; "Prefabs/Lst_ChapterBtn" when not set), "widthCount", "heightCount",
// "widthBlank", "heightBlank". The buttons are made under the child "InitPos".
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/c_component.h"
#include "menus/list/list_info.h"
#include "platform/core/handle.h"

class ChapterBtns : public CComponent {
 public:
  static constexpr std::string_view kDefaultTemplatePath = "Prefabs/Lst_ChapterBtn";

  std::string_view typeName() const override { return "ChapterBtns"; }

  std::string chapterBtn = std::string(kDefaultTemplatePath);
  std::vector<qe::Handle<qe::GameObject>> chapterBtns;  // "ChapterBtn_1", "ChapterBtn_2", ...
  int chapterCnt = 0;
  ListInfo listInfo;
  qe::Handle<qe::GameObject> initObj;  // "InitPos"
  int maxBtnCnt = 0;
  int currentPage = 1;

  // ⌈chapterCnt / maxBtnCnt⌉ (0 while there are no buttons).
  int MaxPage() const;
  void SetCurrentPage(int a_nPage);
  // Labels and shows the buttons of the current page.
  void LoadPage();

  void Awake() override;
  void readFields(const qe::FieldReader& a_oFields) override;

 private:
  void Setup();
};
