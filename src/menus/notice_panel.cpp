/*
 * Switches between the notice views of one panel and keeps the panel's title in step. SetupPanel
 * caches the window and the views that ShowNoticePanel later toggles by name. What goes on the
 * open-panel stack from here is the inner window, not this object, so closing either one has to
 * take down both.
 */
#include "menus/notice_panel.h"

#include <array>
#include <utility>

#include "board/g_data.h"

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kOwnTitles{{
    {"LanguageFunc", "BTN_LANGUAGE"},
    {"LikeFunc", "TAB_LIKE"},
    {"ExitGameFunc", "TAB_EXIT"},
}};

}  // namespace

std::string_view NoticePanel::TitleKeyOf(std::string_view a_oNoticeType) {
  for (const auto& [view, key] : kOwnTitles)
    if (view == a_oNoticeType) return key;
  return {};
}

void NoticePanel::SetNoticeTitle(std::string_view a_oNoticeType) {
  // An empty key means the notice has no title of its own, and the current title stays.
  if (const std::string_view key = TitleKeyOf(a_oNoticeType); !key.empty()) SetTitleText(key, true);
}

void NoticePanel::SetupPanel() {
  PanelHandler::SetupPanel();
  if (!GData::isInitScene()) return;
  panelObj = gameObject()->findChild("Panel");
  frontObj = gameObject()->findDescendant("FrontType");
  titleObj = panelObj ? panelObj->findDescendant("TitleBg") : nullptr;
  noticeObjlist.clear();
  if (frontObj)
    for (const auto& child : frontObj->children()) noticeObjlist.emplace_back(child.get());
}

void NoticePanel::ShowNoticePanel(std::string_view a_oNoticeType) {
  Setup();
  // Going through all the views also switches off the one shown before.
  for (const auto& notice : noticeObjlist)
    if (qe::GameObject* view = notice.get()) view->setActive(view->name() == a_oNoticeType);
  // The holder itself may have been hidden; its window is what the stack keeps.
  gameObject()->setActive(true);
  SetNoticeTitle(a_oNoticeType);
  OnShowPanel(panelObj.get(), false);
}

qe::GameObject* NoticePanel::GetNoticePanel(std::string_view a_oNoticeType) const {
  for (const auto& notice : noticeObjlist)
    if (qe::GameObject* view = notice.get(); view && view->name() == a_oNoticeType) return view;
  return nullptr;
}

void NoticePanel::ClosePanel(qe::GameObject* a_oTargetObj) {
  PanelHandler::ClosePanel(a_oTargetObj);
  // Null or the window goes on to hide the holder too; another target is closed alone.
  if (a_oTargetObj && a_oTargetObj != panelObj.get()) return;
  SetActivePanel(gameObject(), false);
}
