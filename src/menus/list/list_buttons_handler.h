#pragma once
// A grid of list buttons made from one template: the paged chapter grid of the list scene, or
// the level grid of one chapter in "ListPanel". A button is open (its "ImgOn" and "ClickZone"
// shown) or locked ("ImgOff" and "StopClick" shown) by the player's progress; chapter buttons
// show their star total and the icon of the skin the chapter unlocks, level buttons their stars.
//
// Scene fields: "listType" ("LST_CHAPTER_BTN" or "LST_LEVEL_BTN"), "widthCount", "heightCount",
// "widthBlank", "heightBlank", and "listBtn", the resource path of the button template. The
// buttons are placed under the child "InitPos".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/c_component.h"
#include "menus/list/list_info.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

class ListButtonsHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "ListButtonsHandler"; }

  // A chapter's worth of stars: 20 levels of at most 3.
  static constexpr int kStarsPerLevel = 3;
  static constexpr int kChapterStars = 20 * kStarsPerLevel;
  // A chapter button reads "{word} {chapter}": the word in the player's language, the number
  // second, where a click reads it. kChapterWord is what a run without tables shows.
  static constexpr std::string_view kChapterWordKey = "TXT_LEVEL";
  static constexpr std::string_view kChapterWord = "Level";
  // The level button's child marking the player's open stage, the one the start button plays.
  static constexpr std::string_view kCurrentMarkName = "Current";
  static std::string ChapterLabel(int a_nChapter);

  ListInfo listInfo;
  std::string listBtn;  // resource path of the button template
  int currentPage = 1;
  int maxPage = 1;
  std::vector<qe::Handle<qe::GameObject>> listBtns;  // row by row, left to right
  bool isInitOk = false;

  // Builds the grid once.
  void SetupListButtons();
  void ReLoad(ListType a_eType);
  void ReLoadChapterBtn(ListType a_eType);
  void ReLoadLevelBtn(ListType a_eType);
  // The 0-based item of a cell on the current page.
  int GetActiveIdx(int a_nLoopIdxW, int a_nLoopIdxH) const;
  static void ChangeListBtnActive(qe::GameObject* a_oListBtn, ListType a_eType, bool a_bIsActive);
  // "{stars}/60" of chapter a_nActiveIdx + 1.
  static void SetChapterStarCount(qe::GameObject* a_oListBtn, int a_nActiveIdx);
  // The filled stars of level a_nIdx + 1 of the current chapter.
  static void SetStarCount(qe::GameObject* a_oListBtn, int a_nIdx);
  // The chapter pages needed for the chapters there are (0 without chapters).
  int CountPages() const;

  void Awake() override;
  void Start() override;
  void readFields(const qe::FieldReader& a_oFields) override;

 private:
  qe::GameObject* MakeButton(int a_nLoopIdxW, int a_nLoopIdxH, std::optional<qe::Vec2>& a_oSize);
  void FillChapterCell(qe::GameObject* a_oButton, int a_nIdx);
};
