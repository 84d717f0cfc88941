/*
 * Fills a grid of list buttons, either chapters by page or the levels of the current chapter.
 * Awake makes the buttons once through SetupListButtons; Start and later calls to the ReLoad
 * methods only rewrite those buttons, so turning a page makes no objects. listBtns is stored row
 * by row, and the reloads find a cell by that order. The chapter side also passes its page range
 * to MyListSceneManager in the list scene, and the star counts come from the shared player map,
 * which showing a level list may extend.
 */
#include "menus/list/list_buttons_handler.h"

#include <fmt/format.h>

#include <optional>

#include "board/board_log.h"
#include "board/g_data.h"
#include "framework/resources/c_res_manager.h"
#include "framework/tables/string_table.h"
#include "menus/button_handler.h"
#include "menus/list/list_words.h"
#include "menus/list/my_list_scene_manager.h"
#include "menus/list/star_counter_handler.h"
#include "menus/panel_handler.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/graphic.h"

namespace {

constexpr std::string_view kInitPosName = "InitPos";
constexpr std::string_view kListPanelName = "ListPanel";
constexpr std::string_view kStarCounterName = "StarCounter";

// A missing root or child is passed over, so templates may leave out parts.
void SetShown(qe::GameObject* a_oRoot, std::string_view a_oName, bool a_bIsShown) {
  if (qe::GameObject* object = a_oRoot ? a_oRoot->findDescendant(a_oName) : nullptr) object->setActive(a_bIsShown);
}

// The picture of a chapter button's "ImgOn" under "SkinUI".
void SetSkinIcon(qe::GameObject* a_oButton, const qe::SpritePtr& a_oSprite) {
  qe::GameObject* skin = a_oButton->findDescendant("SkinUI");
  qe::GameObject* on = skin ? skin->findDescendant("ImgOn") : nullptr;
  if (auto* image = on ? on->getComponent<qe::Image>() : nullptr) image->sprite = a_oSprite;
}

// Null when there is no resource manager, which leaves the button without a picture.
qe::SpritePtr EmptySkinIcon() {
  CResManager* res = CResManager::InstanceOrNull();
  return res ? res->GetSprite(MyListSceneManager::kSkinEmptyName, false) : nullptr;
}

qe::SpritePtr IconAt(const std::vector<qe::SpritePtr>& a_oIcons, double a_dIdx) {
  // The cast drops the fraction: 1.33 picks icon 1.
  const auto idx = static_cast<long long>(a_dIdx);
  if (idx < 0 || idx >= static_cast<long long>(a_oIcons.size()) || !a_oIcons[idx]) return EmptySkinIcon();
  return a_oIcons[idx];
}

// Every third odd chapter unlocks a background, every sixth a tile set; the icon shown is the
// one its page's count points at.
qe::SpritePtr ChapterSkinIcon(int a_nChapter, int a_nPageSize) {
  // The page size is a double so the division keeps its fraction until IconAt cuts it. With 6
  // buttons a page, chapter 9 takes background (9 + 3) / 6 = 2 and chapter 12 takes tile set 12 /
  // 6 = 2; chapter 4 fits neither rule and gets the empty icon.
  const double page = a_nPageSize;
  if (a_nChapter % 3 == 0 && a_nChapter % 2 == 1) return IconAt(GData::bgUis(), (a_nChapter + 3) / page);
  if (a_nChapter % 6 == 0) return IconAt(GData::tileUis(), a_nChapter / page);
  return EmptySkinIcon();
}

}  // namespace

void ListButtonsHandler::readFields(const qe::FieldReader& a_oFields) {
  listInfo.Read(a_oFields);
  if (auto path = a_oFields.getString("listBtn")) {
    listBtn = std::move(*path);
    // A misspelt template path fails the scene load at once rather than leaving an empty list.
    std::string error;
    // The template can only be tried when an engine exists; without one the path is stored
    // unchecked.
    if (qe::Engine::exists() && !qe::Engine::get().resources().loadTemplate(listBtn, &error))
      a_oFields.error("listBtn: " + error);
  }
}

void ListButtonsHandler::Awake() {
  CComponent::Awake();
  SetupListButtons();
}

void ListButtonsHandler::Start() {
  CComponent::Start();
  if (!GData::isInitScene()) return;
  ReLoad(listInfo.listType);
}

// Turns a cell into a zero-based index over all pages. With 3 columns, 4 rows and page 2, the cell
// at column 1, row 2 gives 1 + 3 * (2 + 4 * 1) = 19, which is chapter 20.
int ListButtonsHandler::GetActiveIdx(int a_nLoopIdxW, int a_nLoopIdxH) const {
  return a_nLoopIdxW + listInfo.widthCount * (a_nLoopIdxH + listInfo.heightCount * (currentPage - 1));
}

int ListButtonsHandler::CountPages() const {
  // No chapters means no pages, and the formula below would give 1 or so instead.
  if (GData::chapterIndex() <= 0) return 0;
  // Rounds up by way of the last chapter's index: at 12 a page, 24 chapters give 23 / 12 + 1, cut
  // to 2, and 25 give 24 / 12 + 1 = 3.
  return static_cast<int>((GData::chapterIndex() - 1) / static_cast<double>(listInfo.PageSize()) + 1);
}

void ListButtonsHandler::SetupListButtons() {
  // isInitOk is set only at the very end, so a setup that stopped early can be tried again, while
  // a finished one never makes a second set of buttons.
  if (!GData::isInitScene() || isInitOk) return;
  GData::LoadChapterIndex();
  StarCountMap& stars = list_words::PlayerStars();
  // A player with no records starts with chapter 1, its first level at no stars.
  if (stars.empty()) stars["1"] = {0};
  listBtns.clear();
  // A place already set is kept; the child is looked up by name only without one.
  if (!listInfo.initPosObj) listInfo.initPosObj = gameObject()->findChild(kInitPosName);
  if (!listInfo.initPosObj) {
    BoardLog::Error(
        fmt::format("list {}: no child \"{}\" to place the buttons under", gameObject()->path(), kInitPosName));
    return;
  }
  // The template's own size sets the grid's pitch: the first copy tells it.
  std::optional<qe::Vec2> size;
  // Rows outside, columns inside: this order makes listBtns[w + h * widthCount] the cell at column
  // w, row h.
  for (int h = 0; h < listInfo.heightCount; ++h) {
    for (int w = 0; w < listInfo.widthCount; ++w) {
      qe::GameObject* button = MakeButton(w, h, size);
      if (!button) {
        // The grid is made whole or not at all, so the copies already made are destroyed.
        for (const auto& made : listBtns)
          if (qe::GameObject* object = made.get()) qe::Engine::get().destroy(object);
        listBtns.clear();
        return;  // the template does not load: every further copy would fail the same way
      }
      listBtns.emplace_back(button);
    }
  }

  if (listInfo.listType == ListType::LST_LEVEL_BTN) {
    const int shown = GData::GetLastLevel();
    for (size_t k = 0; k < listBtns.size(); ++k)
      if (qe::GameObject* button = listBtns[k].get()) button->setActive(static_cast<int>(k) < shown);
  } else if (listInfo.listType == ListType::LST_CHAPTER_BTN) {
    maxPage = CountPages();
    if (MyListSceneManager::IsListScene()) {
      // A first range for the scene. ReLoadChapterBtn later writes the start and last chapter
      // again for its page, but leaves maxView as set here.
      MyListSceneManager::startChapter() = listInfo.PageSize() * (currentPage - 1) + 1;
      MyListSceneManager::lastChapter() = GData::chapterIndex();
      MyListSceneManager::maxView() = listInfo.PageSize();
    }
  }
  isInitOk = true;
}

qe::GameObject* ListButtonsHandler::MakeButton(int a_nLoopIdxW, int a_nLoopIdxH, std::optional<qe::Vec2>& a_oSize) {
  std::string error;
  qe::GameObject* button = qe::instantiate(listBtn, listInfo.initPosObj.get(), &error);
  if (!button) {
    BoardLog::Error(fmt::format("list {}: cannot make a button: {}", gameObject()->path(), error));
    return nullptr;
  }
  // Only the first button fills the size; the rest reuse it so that the pitch is the same across
  // the grid.
  if (!a_oSize) a_oSize = button->sizeDelta();
  button->setAnchoredPosition(
      {(a_oSize->x + listInfo.widthBlank) * a_nLoopIdxW, -(a_oSize->y + listInfo.heightBlank) * a_nLoopIdxH});
  if (listInfo.listType == ListType::LST_LEVEL_BTN) {
    // Level numbers don't depend on the page: column 1, row 2 of a three-column grid is always 1 +
    // 2 * 3 + 1 = 8.
    list_words::SetLabelText(button, "LvTxt", std::to_string(a_nLoopIdxW + a_nLoopIdxH * listInfo.widthCount + 1));
  } else if (listInfo.listType == ListType::LST_CHAPTER_BTN) {
    FillChapterCell(button, GetActiveIdx(a_nLoopIdxW, a_nLoopIdxH));
  }
  return button;
}

void ListButtonsHandler::FillChapterCell(qe::GameObject* a_oButton, int a_nIdx) {
  // A cell past the last chapter gets the locked look and keeps the template's label.
  if (a_nIdx >= GData::chapterIndex()) {
    ChangeListBtnActive(a_oButton, ListType::LST_CHAPTER_BTN, false);
    return;
  }
  // Only the number in the template's label is replaced; its other words stay until
  // ReLoadChapterBtn writes the whole label.
  if (auto text = list_words::LabelText(a_oButton, "LvTxt"))
    list_words::SetLabelText(a_oButton, "LvTxt", list_words::WithWord(*text, 1, std::to_string(a_nIdx + 1)));
  SetChapterStarCount(a_oButton, a_nIdx);
  const auto& icons = GData::bgUis();
  SetSkinIcon(a_oButton, a_nIdx < static_cast<int>(icons.size()) && icons[a_nIdx] ? icons[a_nIdx] : EmptySkinIcon());
  ChangeListBtnActive(a_oButton, ListType::LST_CHAPTER_BTN, true);
}

void ListButtonsHandler::ReLoad(ListType a_eType) {
  if (a_eType == ListType::LST_CHAPTER_BTN) ReLoadChapterBtn(a_eType);
  if (a_eType == ListType::LST_LEVEL_BTN) ReLoadLevelBtn(a_eType);
}

void ListButtonsHandler::ReLoadChapterBtn(ListType a_eType) {
  const int pageSize = listInfo.PageSize();
  maxPage = CountPages();
  // Worked out afresh on each call, since currentPage may have been changed from outside just
  // before.
  const auto [start, last] = GData::GetLastChapter(currentPage, pageSize);
  if (MyListSceneManager::IsListScene()) {
    // The range is written before the star counter reloads, so a counter that reads it gets the
    // new page.
    MyListSceneManager::startChapter() = start;
    MyListSceneManager::lastChapter() = last;
    if (qe::GameObject* counter = MyListSceneManager::GetObj(kStarCounterName))
      if (auto* handler = counter->getComponent<StarCounterHandler>()) handler->ReLoadStarCnt();
  }
  const int openChapter = GData::userData().openChapter;
  // Counts down from the last chapter to the first, one per filled cell. With start 13 and last
  // 14, two cells are filled; at the third, remaining is 12, below start, and the cell is hidden.
  int remaining = last;
  size_t cell = 0;
  for (int h = 0; h < listInfo.heightCount; ++h) {
    for (int w = 0; w < listInfo.widthCount; ++w, ++cell) {
      qe::GameObject* button = cell < listBtns.size() ? listBtns[cell].get() : nullptr;
      if (!button) continue;
      const int idx = GetActiveIdx(w, h);
      const int chapter = idx + 1;
      if (remaining < start) {
        SetSkinIcon(button, EmptySkinIcon());
        button->setActive(false);
      } else {
        list_words::SetLabelText(button, "LvTxt", ChapterLabel(chapter));
        // The button carries the same chapter number as its label, so the two change together.
        if (auto* handler = button->getComponent<ButtonHandler>()) handler->btn.goodsCnt = chapter;
        SetSkinIcon(button, ChapterSkinIcon(chapter, pageSize));
        SetChapterStarCount(button, idx);
        button->setActive(true);
        --remaining;
      }
      // idx is zero-based: with openChapter 5, indexes 0 to 4 (chapters 1 to 5) are open and
      // chapter 6 is locked.
      ChangeListBtnActive(button, a_eType, idx < openChapter);
    }
  }
}

std::string ListButtonsHandler::ChapterLabel(int a_nChapter) {
  // The word comes from the string table, with kChapterWord as the fallback. ChapterBtns builds
  // its labels here too, so both grids read alike.
  return fmt::format("{} {}", CStringTable::TextOr(kChapterWordKey, kChapterWord), a_nChapter);
}

// Shows the list panel titled with the current chapter, then sets each level button's lock, stars
// and mark. The current chapter has to be chosen before the call, because it is read from GData.
void ListButtonsHandler::ReLoadLevelBtn(ListType a_eType) {
  const int chapter = GData::current_chapter();
  if (qe::GameObject* panel = MyListSceneManager::GetObj(kListPanelName)) {
    PanelHandler::SetActivePanel(panel, true);
    if (auto* handler = panel->getComponent<PanelHandler>()) handler->SetTitleText(std::to_string(chapter), false);
  }
  const UserData& user = GData::userData();
  for (size_t k = 0; k < listBtns.size(); ++k) {
    qe::GameObject* button = listBtns[k].get();
    if (!button) continue;
    // Chapters before the open one are open throughout; in the open one, up to the open level.
    const bool open = chapter != user.openChapter ? chapter < user.openChapter : static_cast<int>(k) < user.openLevel;
    ChangeListBtnActive(button, a_eType, open);
    SetStarCount(button, static_cast<int>(k));
    // The mark goes to the furthest open level alone: with openLevel 6 that is button 5, and only
    // while the open chapter is listed.
    SetShown(button, kCurrentMarkName, chapter == user.openChapter && static_cast<int>(k) == user.openLevel - 1);
    button->setActive(true);
  }
}

void ListButtonsHandler::ChangeListBtnActive(qe::GameObject* a_oListBtn, ListType a_eType, bool a_bIsActive) {
  if (!a_oListBtn) return;
  // The on and off pictures sit under "BtnBg" in a level button and under "SkinUI" in a chapter
  // button.
  qe::GameObject* looks = a_oListBtn->findDescendant(a_eType == ListType::LST_LEVEL_BTN ? "BtnBg" : "SkinUI");
  SetShown(looks, "ImgOn", a_bIsActive);
  SetShown(looks, "ImgOff", !a_bIsActive);
  // "ClickZone" and "StopClick" are always set opposite to each other, so a button is either
  // pressable or blocked.
  SetShown(a_oListBtn, "ClickZone", a_bIsActive);
  SetShown(a_oListBtn, "StopClick", !a_bIsActive);
}

void ListButtonsHandler::SetChapterStarCount(qe::GameObject* a_oListBtn, int a_nActiveIdx) {
  // The index is zero-based, while the star records are keyed by chapter number.
  const int stars = list_words::StarSum(list_words::PlayerStars(), a_nActiveIdx + 1);
  list_words::SetLabelText(a_oListBtn, "StarTxt", fmt::format("{}/{}", stars, kChapterStars));
}

// Lights a level's stars from the current chapter's record, and adds a missing record on the way,
// so showing the list can change the player's data.
void ListButtonsHandler::SetStarCount(qe::GameObject* a_oListBtn, int a_nIdx) {
  StarCountMap& all = list_words::PlayerStars();
  const std::string key = std::to_string(GData::current_chapter());
  int stars = 0;
  if (!all.Find(key)) all[key] = {0};
  std::vector<int>& list = all[key];
  // One entry is added per call, which fits ReLoadLevelBtn going through the levels upward: a list
  // of two entries gains its third when index 2 is reached.
  if (a_nIdx >= static_cast<int>(list.size()))
    list.push_back(0);  // the level has no record yet: it is written at no stars
  else if (a_nIdx >= 0)
    stars = list[a_nIdx];
  // Looked up after the record is written, so a button without a "Stars" row still gets its entry.
  qe::GameObject* row = a_oListBtn ? a_oListBtn->findDescendant("Stars") : nullptr;
  if (!row) return;
  const auto& children = row->children();
  // With 2 stars, children 0 and 1 are lit and child 2 is dark; children beyond kStarsPerLevel are
  // left alone.
  for (size_t k = 0; k < children.size() && k < kStarsPerLevel; ++k)
    SetShown(children[k].get(), "StarFg", static_cast<int>(k) < stars);
}
