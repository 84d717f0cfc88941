#include "framework/ui/touch/c_touch_snd_player.h"

#include "platform/scene/field_reader.h"

std::function<void(const std::string&)>& CTouchSndPlayer::PlayFXSndHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

void CTouchSndPlayer::readFields(const qe::FieldReader& a_oFields) {
  a_oFields.read("touchBeganSndFilepath", m_oTouchBeganSndFilepath);
  a_oFields.read("touchEndedSndFilepath", m_oTouchEndedSndFilepath);
}

void CTouchSndPlayer::Play(const std::string& a_oFilepath) {
  if (a_oFilepath.empty()) return;
  if (auto& play = PlayFXSndHandler()) play(a_oFilepath);
}

void CTouchSndPlayer::onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData&) {
  switch (a_eKind) {
    case qe::kPointerEnter:
      m_bIsTouch = true;
      break;
    case qe::kPointerExit:
      m_bIsTouch = false;
      break;
    case qe::kPointerDown:
      Play(m_oTouchBeganSndFilepath);
      break;
    case qe::kPointerUp:
      if (m_bIsTouch) Play(m_oTouchEndedSndFilepath);
      break;
    default:
      break;
  }
}
