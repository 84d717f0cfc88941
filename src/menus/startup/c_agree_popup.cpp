/*
 * Keeps one agreed flag per section and calls back once both are set. Awake finds the sections and
 * their ticks, and Init then fills in the texts and binds the buttons, so Awake has to come first
 * when the sections are found by name. A tap flips its flag, redraws the ticks and tests the
 * result. The popup does not close itself.
 */
#include "menus/startup/c_agree_popup.h"

#include "framework/log/log_func.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace {

constexpr const char* kContentText = "ContentText";
constexpr const char* kAgreeImg = "AgreeImg";
constexpr const char* kAgreeBtn = "AgreeBtn";

// A null section returns null quietly, since Awake has logged the missing section already.
qe::GameObject* PartOf(qe::GameObject* a_oSection, const char* a_pName) {
  if (!a_oSection) return nullptr;
  qe::GameObject* found = a_oSection->findDescendant(a_pName);
  if (!found) ShowLogError("CAgreePopup: {0} has no \"{1}\"", a_oSection->path(), a_pName);
  return found;
}

}  // namespace

void CAgreePopup::resolveReferences(const qe::FieldReader& a_oFields) {
  CPopup::resolveReferences(a_oFields);
  // An absent field leaves its handle untouched, and Awake then searches for the section by name.
  if (a_oFields.has("serviceUI")) m_oServiceUI = a_oFields.getObject("serviceUI");
  if (a_oFields.has("personalUI")) m_oPersonalUI = a_oFields.getObject("personalUI");
}

void CAgreePopup::Awake() {
  CPopup::Awake();
  SetIsIgnoreNavigationEvent(true);
  if (qe::GameObject* content = ContentRoot()) {
    // Only an empty handle is filled, so a reference set in the scene wins over the name.
    if (!m_oServiceUI) m_oServiceUI = content->findDescendant("ServiceUI");
    if (!m_oPersonalUI) m_oPersonalUI = content->findDescendant("PersonalUI");
  }
  if (!m_oServiceUI || !m_oPersonalUI)
    ShowLogError("CAgreePopup.Awake: {0} lacks a section (ServiceUI or PersonalUI)", gameObject()->path());
  // Must follow the section lookup above, as the ticks are searched inside the sections.
  m_oServiceImg = PartOf(m_oServiceUI.get(), kAgreeImg);
  m_oPersonalImg = PartOf(m_oPersonalUI.get(), kAgreeImg);
}

void CAgreePopup::Init(const std::string& a_oServiceString, const std::string& a_oPersonalString,
                       AgreeCallback a_oCallback) {
  m_oCallback = std::move(a_oCallback);
  SetContentText(m_oServiceUI.get(), a_oServiceString);
  SetContentText(m_oPersonalUI.get(), a_oPersonalString);
  for (auto& [button, id] : m_oListenerList)
    if (qe::Button* b = button.get()) b->onClick.removeListener(id);
  m_oListenerList.clear();
  BindAgreeBtn(m_oServiceUI.get(), &CAgreePopup::OnTouchServiceBtn);
  BindAgreeBtn(m_oPersonalUI.get(), &CAgreePopup::OnTouchPersonalBtn);
  // Init does not reset the flags, so a second Init shows the sections already agreed as still
  // ticked.
  UpdateUIState();
}

void CAgreePopup::BindAgreeBtn(qe::GameObject* a_oSection, void (CAgreePopup::*a_pHandler)()) {
  qe::GameObject* o = PartOf(a_oSection, kAgreeBtn);
  auto* button = o ? o->getComponent<qe::Button>() : nullptr;
  if (!button) return;
  // The handle makes a tap do nothing once the popup has been destroyed.
  qe::Handle<CAgreePopup> self(this);
  const int id = button->onClick.addListener([self, a_pHandler] {
    if (CAgreePopup* popup = self.get()) (popup->*a_pHandler)();
  });
  m_oListenerList.emplace_back(button, id);
}

void CAgreePopup::SetContentText(qe::GameObject* a_oSection, const std::string& a_oText) {
  qe::GameObject* o = PartOf(a_oSection, kContentText);
  if (qe::Text* text = o ? o->getComponent<qe::Text>() : nullptr) text->text = a_oText;
}

void CAgreePopup::UpdateUIState() {
  if (qe::GameObject* img = m_oServiceImg.get()) img->setActive(m_bIsAgreeService);
  if (qe::GameObject* img = m_oPersonalImg.get()) img->setActive(m_bIsAgreePersonal);
}

// Once closing has begun the answer has been given: a late tap must not give it again.
void CAgreePopup::OnTouchServiceBtn() {
  if (IsClose()) return;
  m_bIsAgreeService = !m_bIsAgreeService;
  UpdateUIState();
  HandleAgreeResult();
}

void CAgreePopup::OnTouchPersonalBtn() {
  if (IsClose()) return;
  m_bIsAgreePersonal = !m_bIsAgreePersonal;
  UpdateUIState();
  HandleAgreeResult();
}

void CAgreePopup::HandleAgreeResult() {
  // Agreeing to one section only ends here; the tap on the second one gets through, whichever
  // comes first.
  if (!m_bIsAgreeService || !m_bIsAgreePersonal) return;
  // The copy keeps the function alive if the callback destroys the popup or calls Init again.
  if (auto callback = m_oCallback) callback(this);
}
