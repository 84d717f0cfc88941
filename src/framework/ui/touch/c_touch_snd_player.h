#pragma once
// Plays a sound when a UI element is pressed and another when the press is let go over it; a
// finger that slides off first hears only the press.
//
// Sounds go through PlayFXSndHandler(), which whoever owns the sound manager sets, e.g.
//   CTouchSndPlayer::PlayFXSndHandler() = [](const std::string& path) { /* play as an effect */ };
// Unset, nothing plays. Scene fields: "touchBeganSndFilepath", "touchEndedSndFilepath".
#include <functional>
#include <string>

#include "framework/core/c_ui_component.h"
#include "framework/core/static_state.h"
#include "framework/tables/k_define.h"

class CTouchSndPlayer : public CUIComponent {
 public:
  std::string_view typeName() const override { return "CTouchSndPlayer"; }

  // Plays a sound path as an effect at the default volume.
  static CHook<void(const std::string& a_oFilepath)>& PlayFXSndHandler();

  const std::string& TouchBeganSndFilepath() const { return m_oTouchBeganSndFilepath; }
  void SetTouchBeganSndFilepath(std::string a_oFilepath) { m_oTouchBeganSndFilepath = std::move(a_oFilepath); }
  const std::string& TouchEndedSndFilepath() const { return m_oTouchEndedSndFilepath; }
  void SetTouchEndedSndFilepath(std::string a_oFilepath) { m_oTouchEndedSndFilepath = std::move(a_oFilepath); }
  bool IsTouch() const { return m_bIsTouch; }

  void readFields(const qe::FieldReader& a_oFields) override;
  unsigned pointerEvents() const override {
    return qe::kPointerDown | qe::kPointerUp | qe::kPointerEnter | qe::kPointerExit;
  }
  void onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData& a_oData) override;

 private:
  static void Play(const std::string& a_oFilepath);

  bool m_bIsTouch = false;
  std::string m_oTouchBeganSndFilepath{KDefine::U_SND_PATH_G_TOUCH_BEGAN};
  std::string m_oTouchEndedSndFilepath{KDefine::U_SND_PATH_G_TOUCH_ENDED};
};
