/*
 * Builds one page of chapter buttons from a template and relabels the same buttons for every page.
 * Awake runs Setup, which loads the chapter index, makes the buttons and shows page 1; afterwards
 * SetCurrentPage changes the page and LoadPage fills it. Setup has to come first, because
 * maxBtnCnt, the page size, is set there.
 */
#include "menus/list/chapter_btns.h"

#include <fmt/format.h>

#include "board/board_log.h"
#include "board/g_data.h"
#include "menus/list/list_buttons_handler.h"
#include "menus/list/list_words.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/scene_file.h"

void ChapterBtns::readFields(const qe::FieldReader& a_oFields) {
  listInfo.Read(a_oFields);
  if (auto v = a_oFields.getInt("chapterCnt")) chapterCnt = *v;
  if (auto path = a_oFields.getString("chapterBtn")) chapterBtn = std::move(*path);
}

void ChapterBtns::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) Setup();
}

void ChapterBtns::Setup() {
  GData::LoadChapterIndex();
  if (!qe::Engine::get().resources().loadTemplate(chapterBtn)) {
    BoardLog::Error(fmt::format("{} not found", chapterBtn));  // the log line reads "Error: ... not found"
    return;
  }
  initObj = gameObject()->findChild("InitPos");
  // Without "InitPos" the buttons are placed under this object itself.
  qe::GameObject* anchor = initObj ? initObj.get() : gameObject();
  maxBtnCnt = listInfo.PageSize();
  // The buttons stand in rows as the main chapter grid's do: the template's size and the gaps
  // make the pitch.
  for (int k = static_cast<int>(chapterBtns.size()); k < maxBtnCnt; ++k) {
    std::string error;
    qe::GameObject* button = qe::instantiate(chapterBtn, anchor, &error);
    if (!button) {
      BoardLog::Error(fmt::format("chapter pager {}: cannot make a button: {}", gameObject()->path(), error));
      break;
    }
    button->setName(fmt::format("ChapterBtn_{}", k + 1));
    const qe::Vec2 size = button->sizeDelta();
    // With three columns, button 4 gets column 1 and row 1; y is negated because rows go downward.
    const int w = k % listInfo.widthCount;
    const int h = k / listInfo.widthCount;
    button->setAnchoredPosition({(size.x + listInfo.widthBlank) * w, -(size.y + listInfo.heightBlank) * h});
    chapterBtns.emplace_back(button);
  }
  currentPage = 1;
  LoadPage();
}

int ChapterBtns::MaxPage() const {
  // Before Setup the page size is 0, and the division below needs it above 0.
  if (maxBtnCnt <= 0) return 0;
  // Rounds up: 25 chapters at 12 a page give 36 / 12 = 3 pages.
  return (chapterCnt + maxBtnCnt - 1) / maxBtnCnt;
}

// The page is taken as given, without a check against MaxPage.
void ChapterBtns::SetCurrentPage(int a_nPage) {
  currentPage = a_nPage;
  LoadPage();
}

void ChapterBtns::LoadPage() {
  int chapter = GData::GetLastChapter(currentPage, maxBtnCnt).first;
  for (const auto& handle : chapterBtns) {
    qe::GameObject* button = handle.get();
    if (!button) continue;
    // The cut-off is the loaded chapter index, not the chapterCnt that MaxPage divides.
    const bool shown = chapter <= GData::chapterIndex();
    if (shown) list_words::SetLabelText(button, "LvTxt", ListButtonsHandler::ChapterLabel(chapter));
    button->setActive(shown);
    ++chapter;
  }
}
