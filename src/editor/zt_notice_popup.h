#pragma once
// The notice that tells where a stage was saved (child "SuccessSaveFile").
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

class ZtNoticePopup : public CComponent {
 public:
  static constexpr std::string_view saveOkMsg = "스테이지를 저장했습니다.";
  // The notice speaks the game's language; saveOkMsg is what a run without tables shows.
  static constexpr std::string_view saveOkKey = "DESC_STAGE_SAVED";

  std::string_view typeName() const override { return "ZtNoticePopup"; }

  qe::Handle<qe::GameObject> saveOk;  // "SuccessSaveFile"

  void ShowSaveNotice(bool isShow, std::string_view path = {});

  void Awake() override;
};
