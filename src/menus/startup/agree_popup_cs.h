#pragma once
// The consent popup of "01.AgreeScene" (on the object "AgreePopup"). Korean players get the
// two-checkbox form "AgreeKor" (terms of service, privacy policy); everyone else the single
// agree-to-all form "AgreeGDPR". Once both are agreed the continuation runs and the popup
// hides; a player whose user info already records consent never sees it.
//
//   popup->Init([] { /* record the consent, go on */ });
//   popup->SetContentTexts(serviceText, personalText);
//
// Parts are found by name: "AgreeKor" holds "ServiceAgreeBtn", "PolicyAgreeBtn",
// "ServiceLinkBtn", "PolicyLinkBtn" and the boxes "ServiceBox" / "PolicyBox" with their
// "ContentText"; "AgreeGDPR" holds "AgreeBtn", the two link buttons and "SummaryBox" with its
// "ContentText". Each agree button has a child "BtnBg": the tick shown when agreed.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Button;
}

class AgreePopupCs : public CComponent {
 public:
  std::string_view typeName() const override { return "AgreePopupCs"; }

  // Stores the continuation (may be empty), reads the region, finds the forms and the buttons
  // and loads. Safe to call again: the buttons are bound once.
  void Init(std::function<void()> a_oCallbackAfterLoad);
  // Hides the popup when consent is recorded already; otherwise shows the region's form with
  // nothing ticked.
  void Load();
  // The consent texts into the boxes: service and personal into their own boxes of
  // "AgreeKor", both one after the other into the summary box of "AgreeGDPR".
  void SetContentTexts(const std::string& a_oServiceText, const std::string& a_oPersonalText);

  // --- the buttons
  void OnTermsOfService();
  void OnPrivacyPolicy();
  void OnAllAgree();
  void OnOkBtn();
  void OnTermsOfServiceLink();
  void OnPrivacyPolicyLink();

  bool TermsOfService() const { return fTermsOfService; }
  bool PrivacyPolicy() const { return fPrivacyPolicy; }
  const std::string& CurrentRegion() const { return currentRegion; }
  qe::GameObject* AgreeKr() const { return agreeKr.get(); }
  qe::GameObject* AgreeOther() const { return agreeOther.get(); }

 protected:
  void Awake() override;

 private:
  void FindParts();
  void BindButtons();
  void BindButton(qe::GameObject* a_oForm, const char* a_pName, void (AgreePopupCs::*a_pHandler)());
  void UnbindButtons();
  static void ShowMark(const qe::Handle<qe::Button>& a_oButton, bool a_bIsShow);
  static void OpenURL(const std::string& a_oURL, const char* a_pWhat);

  std::function<void()> callbackAfterLoad;
  std::string currentRegion;
  qe::Handle<qe::GameObject> agreeKr;
  qe::Handle<qe::GameObject> agreeOther;
  bool fTermsOfService = false;
  bool fPrivacyPolicy = false;
  qe::Handle<qe::Button> serviceKorBtn;
  qe::Handle<qe::Button> policyKorBtn;
  qe::Handle<qe::Button> agreeAllGdprBtn;

  bool m_bIsInit = false;
  // The listeners this popup put on its buttons, so a second Init does not bind them twice.
  std::vector<std::pair<qe::Handle<qe::Button>, int>> m_oListenerList;
};
