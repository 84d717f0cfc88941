/*
 * Turns pointer events into one-shot sounds. The event handler picks one of the two stored paths
 * and Play() hands it to a hook shared by the whole class, while enter and exit only keep the flag
 * that the release consults.
 */
#include "framework/ui/touch/c_touch_snd_player.h"

#include "framework/core/static_state.h"

#include "platform/scene/field_reader.h"

namespace {
struct STTouchSndState {
  CHook<void(const std::string&)> m_oHook;
  bool operator==(const STTouchSndState&) const = default;
};
}  // namespace

CHook<void(const std::string&)>& CTouchSndPlayer::PlayFXSndHandler() {
  return CStaticState<STTouchSndState>::Get().m_oHook;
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
      // A press does not set the flag, only an enter does, so a release with no enter before it is
      // silent.
      if (m_bIsTouch) Play(m_oTouchEndedSndFilepath);
      break;
    default:
      break;
  }
}
