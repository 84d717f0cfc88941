/*
 * Shows one of two consent forms by region and runs a stored continuation once both consent flags
 * are set. Init keeps the continuation and region, finds the parts, binds the buttons and loads
 * the form, in that order, because each later step uses what the earlier ones stored. The agree
 * buttons change the flags and their tick, then leave it to OnOkBtn to decide whether consent is
 * complete.
 */
#include "menus/startup/agree_popup_cs.h"

#include "framework/log/log_func.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/storage/app_info_storage.h"
#include "framework/storage/user_info_storage.h"
#include "framework/tables/config_tables.h"
#include "framework/tables/k_define.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace {

constexpr const char* kKoreanForm = "AgreeKor";
constexpr const char* kOtherForm = "AgreeGDPR";
constexpr const char* kTickMark = "BtnBg";
constexpr const char* kContentText = "ContentText";

// A null parent gives null without a log, so lookups can be chained and a missing form is not
// reported again for each of its parts.
qe::GameObject* ChildOf(qe::GameObject* a_oParent, const char* a_pName) {
  if (!a_oParent) return nullptr;
  qe::GameObject* found = a_oParent->findDescendant(a_pName);
  if (!found) ShowLogError("AgreePopupCs: {0} has no \"{1}\"", a_oParent->path(), a_pName);
  return found;
}

// A missing object was logged by ChildOf already; only an object without a Button component is
// logged here.
qe::Button* ButtonOf(qe::GameObject* a_oForm, const char* a_pName) {
  qe::GameObject* o = ChildOf(a_oForm, a_pName);
  qe::Button* button = o ? o->getComponent<qe::Button>() : nullptr;
  if (o && !button) ShowLogError("AgreePopupCs: {0} is not a button", o->path());
  return button;
}

void SetContentText(qe::GameObject* a_oForm, const char* a_pBox, const std::string& a_oText) {
  qe::GameObject* box = ChildOf(a_oForm, a_pBox);
  qe::GameObject* label = ChildOf(box, kContentText);
  if (qe::Text* text = label ? label->getComponent<qe::Text>() : nullptr) text->text = a_oText;
}

}  // namespace

void AgreePopupCs::Awake() {
  CComponent::Awake();
  // The consent scene calls Init again with its continuation; a popup the scene activated
  // through Init has been initialised already.
  if (!m_bIsInit && CSceneManager::IsInit()) Init(nullptr);
}

void AgreePopupCs::Init(std::function<void()> a_oCallbackAfterLoad) {
  // Set before the rest: Load may activate the object and so wake it, and Awake must then not run
  // Init(nullptr), which would wipe the continuation.
  m_bIsInit = true;
  callbackAfterLoad = std::move(a_oCallbackAfterLoad);
  currentRegion = CAppInfoStorage::Instance()->CountryCode();
  FindParts();
  BindButtons();
  Load();
}

void AgreePopupCs::FindParts() {
  qe::GameObject* self = gameObject();
  agreeKr = ChildOf(self, kKoreanForm);
  agreeOther = ChildOf(self, kOtherForm);
  serviceKorBtn = ButtonOf(agreeKr.get(), "ServiceAgreeBtn");
  policyKorBtn = ButtonOf(agreeKr.get(), "PolicyAgreeBtn");
  agreeAllGdprBtn = ButtonOf(agreeOther.get(), "AgreeBtn");
}

void AgreePopupCs::BindButtons() {
  // With two listeners on one button a single tap would flip its flag twice and leave it as it
  // was, so the old ones go first.
  UnbindButtons();
  qe::GameObject* kor = agreeKr.get();
  BindButton(kor, "ServiceAgreeBtn", &AgreePopupCs::OnTermsOfService);
  BindButton(kor, "PolicyAgreeBtn", &AgreePopupCs::OnPrivacyPolicy);
  BindButton(kor, "ServiceLinkBtn", &AgreePopupCs::OnTermsOfServiceLink);
  BindButton(kor, "PolicyLinkBtn", &AgreePopupCs::OnPrivacyPolicyLink);
  qe::GameObject* other = agreeOther.get();
  BindButton(other, "AgreeBtn", &AgreePopupCs::OnAllAgree);
  BindButton(other, "ServiceLinkBtn", &AgreePopupCs::OnTermsOfServiceLink);
  BindButton(other, "PolicyLinkBtn", &AgreePopupCs::OnPrivacyPolicyLink);
}

void AgreePopupCs::BindButton(qe::GameObject* a_oForm, const char* a_pName, void (AgreePopupCs::*a_pHandler)()) {
  qe::Button* button = ButtonOf(a_oForm, a_pName);
  if (!button) return;
  // The listener holds a handle rather than the bare pointer, so a tap that comes after the popup
  // is gone does nothing.
  qe::Handle<AgreePopupCs> self(this);
  const int id = button->onClick.addListener([self, a_pHandler] {
    if (AgreePopupCs* popup = self.get()) (popup->*a_pHandler)();
  });
  m_oListenerList.emplace_back(button, id);
}

void AgreePopupCs::UnbindButtons() {
  // A button destroyed in the meantime gives null here and needs no removal; its entry is dropped
  // with the list.
  for (auto& [button, id] : m_oListenerList)
    if (qe::Button* b = button.get()) b->onClick.removeListener(id);
  m_oListenerList.clear();
}

void AgreePopupCs::Load() {
  qe::GameObject* self = gameObject();
  // This path only hides the popup: the continuation is not called, since OnOkBtn is the one place
  // that runs it.
  if (CUserInfoStorage::Instance()->UserInfo().IsAgree()) {
    self->setActive(false);
    return;
  }
  // The code must match exactly. Any other region, an empty one included, gets the other form, so
  // the two are not shown together.
  const bool isKorea = currentRegion == KDefine::B_KOREA_COUNTRY_CODE;
  if (qe::GameObject* kor = agreeKr.get()) kor->setActive(isKorea);
  if (qe::GameObject* other = agreeOther.get()) other->setActive(!isKorea);
  // Flags and ticks are cleared together, so that what the player sees matches what OnOkBtn tests.
  fTermsOfService = false;
  fPrivacyPolicy = false;
  ShowMark(serviceKorBtn, false);
  ShowMark(policyKorBtn, false);
  ShowMark(agreeAllGdprBtn, false);
  // Last: a popup the scene keeps hidden until it is needed wakes only now, fully set up.
  self->setActive(true);
}

void AgreePopupCs::SetContentTexts(const std::string& a_oServiceText, const std::string& a_oPersonalText) {
  // Allows the texts to be set before Init has found the forms.
  if (!agreeKr || !agreeOther) FindParts();
  SetContentText(agreeKr.get(), "ServiceBox", a_oServiceText);
  SetContentText(agreeKr.get(), "PolicyBox", a_oPersonalText);
  std::string summary = a_oServiceText;
  // The blank line separates two texts only: with an empty service text the summary is the
  // personal text alone.
  if (!summary.empty() && !a_oPersonalText.empty()) summary += "\n\n";
  summary += a_oPersonalText;
  SetContentText(agreeOther.get(), "SummaryBox", summary);
}

void AgreePopupCs::ShowMark(const qe::Handle<qe::Button>& a_oButton, bool a_bIsShow) {
  qe::Button* button = a_oButton.get();
  if (!button) return;
  if (qe::GameObject* mark = button->gameObject()->findChild(kTickMark))
    mark->setActive(a_bIsShow);
  else
    ShowLogError("AgreePopupCs: {0} has no \"{1}\"", button->gameObject()->path(), kTickMark);
}

void AgreePopupCs::OnTermsOfService() {
  // A second tap withdraws the consent. With only one of the two flags set OnOkBtn returns at
  // once, so the order of the two taps does not matter.
  fTermsOfService = !fTermsOfService;
  ShowMark(serviceKorBtn, fTermsOfService);
  OnOkBtn();
}

void AgreePopupCs::OnPrivacyPolicy() {
  fPrivacyPolicy = !fPrivacyPolicy;
  ShowMark(policyKorBtn, fPrivacyPolicy);
  OnOkBtn();
}

void AgreePopupCs::OnAllAgree() {
  // On this form one button moves both flags together, so reading one of them is enough: from
  // false and false a tap gives true and true, and OnOkBtn goes through.
  const bool isAgree = !fTermsOfService;
  fTermsOfService = isAgree;
  fPrivacyPolicy = isAgree;
  ShowMark(agreeAllGdprBtn, isAgree);
  OnOkBtn();
}

void AgreePopupCs::OnOkBtn() {
  if (!fTermsOfService || !fPrivacyPolicy) return;
  qe::Handle<AgreePopupCs> self(this);
  // A copy is called, because the continuation may destroy the popup or call Init, which replaces
  // the member while it would still be running. An empty continuation is skipped and the popup
  // just hides.
  if (auto callback = callbackAfterLoad) callback();
  // The continuation may have taken the popup's scene down with it.
  if (AgreePopupCs* still = self.get()) still->gameObject()->setActive(false);
}

void AgreePopupCs::OnTermsOfServiceLink() { OpenURL(CProjectInfoTable::Load().m_oServiceURL, "terms of service"); }

void AgreePopupCs::OnPrivacyPolicyLink() { OpenURL(CProjectInfoTable::Load().m_oPersonalURL, "privacy policy"); }

void AgreePopupCs::OpenURL(const std::string& a_oURL, const char* a_pWhat) {
  // An empty address would only start the browser on nothing.
  if (a_oURL.empty()) {
    ShowLogError("AgreePopupCs: no address is configured for the {0}", a_pWhat);
    return;
  }
  qe::Engine::get().device().openURL(a_oURL);
}
