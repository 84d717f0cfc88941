#pragma once
// A message that shows for a while and closes by itself. Toasts never take the back key and
// leave the game clock alone (a toast closing above a shown popup must not restart the clock
// that popup stopped). A toast is information, not a question: it has no blocker, so nothing
// dims behind it and every tap goes through to what lies below.
#include <string>

#include "framework/ui/c_popup.h"
#include "platform/ui/graphic.h"

class CToastPopup : public CPopup {
 public:
  CToastPopup();
  std::string_view typeName() const override { return "CToastPopup"; }

  virtual void Init(const std::string& a_oMsg, float a_fDuration);

  float Duration() const { return m_fDuration; }
  qe::Text* MsgText() const { return m_oMsgText.get(); }

  void Awake() override;
  void readFields(const qe::FieldReader& a_oFields) override;

 protected:
  qe::Sequence& CreateShowAnimation() override;
  qe::GameObject* CreateTouchResponder() override { return nullptr; }

 private:
  float m_fDuration = KDefine::U_DEF_DURATION_TOAST_POPUP;
  qe::Handle<qe::Text> m_oMsgText;
};
