#pragma once
// The framework's two-part consent popup: a terms-of-service section and a personal-data
// section, each with its text ("ContentText"), its agree button ("AgreeBtn") and its tick
// ("AgreeImg"). When both are agreed the callback gets the popup; closing it is the caller's
// business. The back key cannot dismiss it: consent is given or the game does not go on.
//
//   popup->Init(serviceText, personalText, [](CAgreePopup* p) { p->ClosePopup(); ... });
//
// The sections are the scene-set references "serviceUI" and "personalUI", or else the
// descendants "ServiceUI" and "PersonalUI" of the popup's "Contents".
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/c_popup.h"

namespace qe {
class Button;
}

class CAgreePopup : public CPopup {
 public:
  using AgreeCallback = std::function<void(CAgreePopup*)>;

  std::string_view typeName() const override { return "CAgreePopup"; }

  virtual void Init(const std::string& a_oServiceString, const std::string& a_oPersonalString,
                    AgreeCallback a_oCallback);
  // Shows each section's tick when that section is agreed.
  virtual void UpdateUIState();
  virtual void OnTouchServiceBtn();
  virtual void OnTouchPersonalBtn();
  // Calls the callback once both sections are agreed.
  virtual void HandleAgreeResult();

  bool IsAgreeService() const { return m_bIsAgreeService; }
  bool IsAgreePersonal() const { return m_bIsAgreePersonal; }
  qe::GameObject* ServiceUI() const { return m_oServiceUI.get(); }
  qe::GameObject* PersonalUI() const { return m_oPersonalUI.get(); }

  void Awake() override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 private:
  void BindAgreeBtn(qe::GameObject* a_oSection, void (CAgreePopup::*a_pHandler)());
  static void SetContentText(qe::GameObject* a_oSection, const std::string& a_oText);

  bool m_bIsAgreeService = false;
  bool m_bIsAgreePersonal = false;
  AgreeCallback m_oCallback;
  qe::Handle<qe::GameObject> m_oServiceImg;
  qe::Handle<qe::GameObject> m_oPersonalImg;
  qe::Handle<qe::GameObject> m_oServiceUI;
  qe::Handle<qe::GameObject> m_oPersonalUI;
  // The listeners Init put on the agree buttons, so a second Init replaces rather than adds.
  std::vector<std::pair<qe::Handle<qe::Button>, int>> m_oListenerList;
};
