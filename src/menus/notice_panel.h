#pragma once
// One panel holding many small notices (views under "FrontType", each named by its notice type,
// as front views are): showing a notice shows the view of that name alone and opens the window
// "Panel".
#include <string_view>
#include <vector>

#include "menus/panel_handler.h"

class NoticePanel : public PanelHandler {
 public:
  std::string_view typeName() const override { return "NoticePanel"; }

  qe::Handle<qe::GameObject> panelObj;  // "Panel", the visible window
  qe::Handle<qe::GameObject> frontObj;  // "FrontType", holding the notices
  std::vector<qe::Handle<qe::GameObject>> noticeObjlist;
  qe::Handle<qe::GameObject> titleObj;  // "TitleBg" under "Panel"

  void ShowNoticePanel(std::string_view a_oNoticeType);
  // The notices that are questions of their own carry their own title (the language choice, the
  // rating question, the exit question); the others keep the one they are shown with. The title
  // goes back to "TAB_NOTICE" when the panel closes.
  static std::string_view TitleKeyOf(std::string_view a_oNoticeType);
  void SetNoticeTitle(std::string_view a_oNoticeType);
  // The notice of the type, or null.
  qe::GameObject* GetNoticePanel(std::string_view a_oNoticeType) const;

  void SetupPanel() override;
  // Closing the window (the back key pops it off the stack) closes the whole notice: its holder
  // and the dim behind the window would otherwise stay up and swallow every touch.
  void ClosePanel(qe::GameObject* a_oTargetObj = nullptr) override;
};
