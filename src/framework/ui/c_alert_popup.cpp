/*
 * Fills a message box, lays it out around its texts and reports which button was tapped. Awake
 * finds the parts by name and hooks up the buttons, Init then sets the texts and the callback, and
 * SetupPopupContents, which CPopup runs just before the show animation, measures and places it
 * all. A tap runs the callback and then closes the popup. When the navigation stack closes the box
 * instead, the callback is not run.
 */
#include "framework/ui/c_alert_popup.h"

#include <algorithm>
#include <cmath>

#include "framework/log/log_func.h"
#include "framework/tables/k_app_define.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace {

// A key that is not in the list reads as an empty text. For the Cancel label this means a box with
// OK alone.
std::string ValueOf(const std::map<std::string, std::string>& a_oDataList, std::string_view a_oKey) {
  auto it = a_oDataList.find(std::string(a_oKey));
  return it == a_oDataList.end() ? std::string() : it->second;
}

void SetText(qe::Text* a_oText, const std::string& a_oValue) {
  if (a_oText) a_oText->text = a_oValue;
}

// The size of an object's rectangle; zero for a missing object.
qe::Vec2 SizeOf(qe::GameObject* a_oObj) { return a_oObj ? a_oObj->rect().size() : qe::Vec2{}; }

// The layout treats each position as the middle of its object, adding half sizes on both sides.
// That only holds with the pivot in the centre.
void SetPivotToCenter(qe::GameObject* a_oObj) {
  if (a_oObj) a_oObj->layout().pivot = {0.5f, 0.5f};
}

void SetPos(qe::GameObject* a_oObj, qe::Vec2 a_stPos) {
  if (a_oObj) a_oObj->setAnchoredPosition(a_stPos);
}

void ShiftY(qe::GameObject* a_oObj, float a_fOffset) {
  if (a_oObj) a_oObj->setAnchoredPosition(a_oObj->anchoredPosition() + qe::Vec2{0, a_fOffset});
}

}  // namespace

void CAlertPopup::readFields(const qe::FieldReader& a_oFields) {
  CPopup::readFields(a_oFields);
  a_oFields.read("minBGSize", m_stMinBGSize);
}

// A field that is not given leaves its root unset, and Awake then looks for it by name.
void CAlertPopup::resolveReferences(const qe::FieldReader& a_oFields) {
  CPopup::resolveReferences(a_oFields);
  if (a_oFields.has("textRoot")) m_oTextRoot = a_oFields.getObject("textRoot");
  if (a_oFields.has("btnRoot")) m_oBtnRoot = a_oFields.getObject("btnRoot");
}

// CPopup::Awake goes first because it finds the content root that the searches here start from.
// Init has to come after this method: before it the text handles are empty and SetText drops the
// values.
void CAlertPopup::Awake() {
  CPopup::Awake();
  qe::GameObject* content = ContentRoot();
  // Made in code rather than from a template: the roots are found by their usual names.
  if (!m_oTextRoot && content) m_oTextRoot = content->findDescendant("TextRoot");
  if (!m_oBtnRoot && content) m_oBtnRoot = content->findDescendant("BtnRoot");

  if (qe::GameObject* root = m_oBtnRoot.get()) {
    m_oOKBtn = root->findDescendant("OKBtn");
    m_oCancelBtn = root->findDescendant("CancelBtn");
  }
  if (qe::GameObject* root = m_oTextRoot.get()) {
    m_oTitleObj = root->findDescendant("TitleText");
    m_oMsgObj = root->findDescendant("MsgText");
  }
  if (content) m_oBGImgObj = content->findDescendant("BGImg");

  if (qe::GameObject* o = m_oTitleObj.get()) m_oTitleText = o->getComponent<qe::Text>();
  if (qe::GameObject* o = m_oMsgObj.get()) m_oMsgText = o->getComponent<qe::Text>();
  if (qe::GameObject* o = m_oBGImgObj.get()) m_oBGImgImage = o->getComponent<qe::Image>();

  // The listeners hold a handle, not a bare pointer, so a click that comes after the popup is gone
  // does nothing.
  qe::Handle<CAlertPopup> self(this);
  if (qe::GameObject* o = m_oOKBtn.get()) {
    m_oOKBtnText = o->getComponentInChildren<qe::Text>(true);
    m_oOKBtnImg = o->getComponent<qe::Image>();
    if (auto* button = o->getComponent<qe::Button>())
      button->onClick.addListener([self] {
        if (CAlertPopup* p = self.get()) p->OnTouchOKBtn();
      });
  }
  if (qe::GameObject* o = m_oCancelBtn.get()) {
    m_oCancelBtnText = o->getComponentInChildren<qe::Text>(true);
    m_oCancelBtnImg = o->getComponent<qe::Image>();
    if (auto* button = o->getComponent<qe::Button>())
      button->onClick.addListener([self] {
        if (CAlertPopup* p = self.get()) p->OnTouchCancelBtn();
      });
  }
  // A missing part is only logged. The later steps check each object for null and count its size
  // as zero, so the rest of the box still shows.
  if (!m_oTitleText || !m_oMsgText || !m_oOKBtn || !m_oCancelBtn || !m_oBGImgObj)
    ShowLogError("CAlertPopup.Awake: {0} lacks a part (TitleText, MsgText, OKBtn, CancelBtn or BGImg)",
                 gameObject()->path());
}

// Sets texts only; positions and sizes follow in SetupPopupContents. Texts changed after the box
// has been laid out do not move or resize anything.
void CAlertPopup::Init(const std::map<std::string, std::string>& a_oDataList, AlertCallback a_oCallback) {
  SetText(m_oTitleText.get(), ValueOf(a_oDataList, KDefine::U_KEY_ALERT_P_TITLE));
  SetText(m_oMsgText.get(), ValueOf(a_oDataList, KDefine::U_KEY_ALERT_P_MSG));
  SetText(m_oOKBtnText.get(), ValueOf(a_oDataList, KDefine::U_KEY_ALERT_P_OK_BTN_TEXT));
  SetText(m_oCancelBtnText.get(), ValueOf(a_oDataList, KDefine::U_KEY_ALERT_P_CANCEL_BTN_TEXT));
  m_oCallback = std::move(a_oCallback);
}

// A tap while the box is already closing would answer twice; only the first answer counts.
void CAlertPopup::OnTouchOKBtn() {
  if (IsClose()) return;
  // Runs a copy, so a callback that calls Init again does not replace the function while it is
  // running. It may also close the popup itself, as the ClosePopup below then returns at once.
  if (auto callback = m_oCallback) callback(this, true);
  ClosePopup();
}

void CAlertPopup::OnTouchCancelBtn() {
  if (IsClose()) return;
  if (auto callback = m_oCallback) callback(this, false);
  ClosePopup();
}

// Works in coordinates whose origin is the middle of the message. The steps build on each other:
// pivots, sizes, positions, then the background from those positions, and the extra offsets last.
void CAlertPopup::SetupPopupContents() {
  CPopup::SetupPopupContents();
  qe::GameObject *title = m_oTitleObj.get(), *msg = m_oMsgObj.get();
  qe::GameObject *ok = m_oOKBtn.get(), *cancel = m_oCancelBtn.get(), *bg = m_oBGImgObj.get();
  for (qe::GameObject* o : {bg, title, msg, ok, cancel}) SetPivotToCenter(o);
  const qe::Vec2 t = SizeOf(title), m = SizeOf(msg), o = SizeOf(ok), c = SizeOf(cancel);

  // Message in the middle, the title above it.
  SetPos(msg, {0, 0});
  // Half of each height puts the title's lower edge just above the message. A message 100 high and
  // a title 40 high give 50 + 20 = 70, plus the offset.
  const float titleY = m.y / 2 + t.y / 2 + KAppDefine::G_V_OFFSET_ALERT_P_TITLE;
  SetPos(title, {0, titleY});
  const float halfHeight = std::max({m.y, m_stMinBGSize.y, std::fabs(titleY) + t.y / 2});

  // The buttons below the message: OK alone in the middle, or OK and Cancel side by side.
  const float buttonY = -(m.y / 2 + o.y / 2 + KAppDefine::G_V_OFFSET_ALERT_P_BTN);
  // The Cancel label decides the layout: empty or missing, OK moves to the middle and Cancel is
  // switched off below.
  const bool isSingle = !m_oCancelBtnText || m_oCancelBtnText->text.empty();
  const float halfGap = KAppDefine::G_H_OFFSET_ALERT_P_BTN / 2;
  const qe::Vec2 okPos = isSingle ? qe::Vec2{0, buttonY} : qe::Vec2{-(o.x / 2 + halfGap), buttonY};
  const qe::Vec2 cancelPos = isSingle ? qe::Vec2{0, buttonY} : qe::Vec2{o.x / 2 + halfGap, buttonY};
  SetPos(ok, okPos);
  SetPos(cancel, cancelPos);
  if (cancel) cancel->setActive(!isSingle);

  // The background around all of it.
  const float width = std::max({m.x, m_stMinBGSize.x, t.x});
  // Spans from the outer edge of one button to that of the other. With both 200 wide and a gap of
  // 20 the centres lie at -110 and 110, so the sum is 110 + 100 + 110 + 100 = 420.
  const float buttonsWidth = std::fabs(okPos.x) + o.x / 2 + std::fabs(cancelPos.x) + c.x / 2;
  // The reach from the message's middle down to the lower edge of the taller button. It is doubled
  // for the background, which spreads equally up and down from its centre.
  const float bottom = std::max(o.y, c.y) / 2 + std::fabs(okPos.y);
  if (bg)
    bg->setSizeDelta({std::max(width, buttonsWidth) + KAppDefine::G_H_OFFSET_ALERT_P_BG,
                      std::max(halfHeight, bottom) * 2 + KAppDefine::G_V_OFFSET_ALERT_P_BG});

  // Comes after the background has been sized, so these offsets move the parts inside the box
  // without making it larger.
  ShiftY(title, KAppDefine::G_V_EXTRA_OFFSET_ALERT_P_TITLE);
  ShiftY(msg, KAppDefine::G_V_EXTRA_OFFSET_ALERT_P_MSG);
  ShiftY(ok, KAppDefine::G_V_EXTRA_OFFSET_ALERT_P_BTN);
  ShiftY(cancel, KAppDefine::G_V_EXTRA_OFFSET_ALERT_P_BTN);
}
