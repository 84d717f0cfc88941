/*
 * Fills a label with a message and arranges for the popup to close itself. Init stores the text
 * and the duration, the base class runs the show animation, and a callback appended to that
 * animation schedules ClosePopup. The duration is read when that callback runs, so a value set
 * before the scale-in ends still counts.
 */
#include "framework/ui/c_toast_popup.h"

#include "framework/core/func.h"
#include "framework/log/log_func.h"
#include "framework/ui/c_navigation_manager.h"
#include "framework/ui/ui_support.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"

namespace {

// A time scale the popup base leaves untouched.
constexpr float kKeepTimeScale = -1;

}  // namespace

CToastPopup::CToastPopup() {
  SetShowTimeScale(kKeepTimeScale);
  SetCloseTimeScale(kKeepTimeScale);
}

void CToastPopup::readFields(const qe::FieldReader& a_oFields) {
  CPopup::readFields(a_oFields);
  a_oFields.read("duration", m_fDuration);
}

void CToastPopup::Awake() {
  CPopup::Awake();
  SetIsIgnoreNavigationEvent(true);
  if (auto* navigation = CNavigationManager::InstanceOrNull()) navigation->RemoveComponent(this);
  if (qe::GameObject* msg = gameObject()->findDescendant("MsgText")) m_oMsgText = msg->getComponent<qe::Text>();
  if (!m_oMsgText) ShowLogError("CToastPopup.Awake: {0} has no \"MsgText\" label", gameObject()->path());
  if (qe::GameObject* content = ContentRoot()) content->setSizeDelta(ui_support::CanvasSize());
}

// The label is looked up in Awake, so an Init before that stores the duration but leaves the text
// unset. The duration given here replaces the one read from the template.
void CToastPopup::Init(const std::string& a_oMsg, float a_fDuration) {
  if (qe::Text* msg = m_oMsgText.get()) msg->text = a_oMsg;
  m_fDuration = a_fDuration;
}

qe::Sequence& CToastPopup::CreateShowAnimation() {
  qe::Handle<CToastPopup> self(this);
  // At the end of the scale-in the toast starts counting its time on screen.
  return CPopup::CreateShowAnimation().appendCallback([self] {
    // The toast may be gone when the sequence gets here; its handle is then empty and no close is
    // scheduled.
    if (CToastPopup* toast = self.get())
      Func::LateCallFunc(
          toast, toast->m_fDuration, [](CComponent* c) { static_cast<CToastPopup*>(c)->ClosePopup(); }, true);
  });
}
