#pragma once
// The message box: a title, a message and an OK button, with a Cancel button beside it when
// it has a text. The box is laid out around its texts when it shows.
//
//   alert->Init({{"Title", "..."}, {"Msg", "..."}, {"OKBtnText", "OK"}, {"CancelBtnText", ""}},
//               [](CAlertPopup* popup, bool isOK) { ... });
//
// The template sets "textRoot" and "btnRoot" (the parents of "TitleText" / "MsgText" and of
// "OKBtn" / "CancelBtn"); each button carries a child "Text" for its label.
#include <functional>
#include <map>
#include <string>

#include "framework/ui/c_popup.h"
#include "platform/ui/graphic.h"

class CAlertPopup : public CPopup {
 public:
  using AlertCallback = std::function<void(CAlertPopup*, bool)>;

  std::string_view typeName() const override { return "CAlertPopup"; }

  virtual void Init(const std::map<std::string, std::string>& a_oDataList, AlertCallback a_oCallback);
  virtual void OnTouchOKBtn();
  virtual void OnTouchCancelBtn();

  qe::Vec2 MinBGSize() const { return m_stMinBGSize; }
  void SetMinBGSize(qe::Vec2 a_stSize) { m_stMinBGSize = a_stSize; }

  qe::Text* TitleText() const { return m_oTitleText.get(); }
  qe::Text* MsgText() const { return m_oMsgText.get(); }
  qe::Text* OKBtnText() const { return m_oOKBtnText.get(); }
  qe::Text* CancelBtnText() const { return m_oCancelBtnText.get(); }
  qe::GameObject* OKBtn() const { return m_oOKBtn.get(); }
  qe::GameObject* CancelBtn() const { return m_oCancelBtn.get(); }
  qe::Image* OKBtnImg() const { return m_oOKBtnImg.get(); }
  qe::Image* CancelBtnImg() const { return m_oCancelBtnImg.get(); }
  // The box behind the texts ("BGImg" under the contents), not the dimmed blocker.
  qe::GameObject* BGImgObj() const { return m_oBGImgObj.get(); }
  qe::Image* ContentBGImg() const { return m_oBGImgImage.get(); }

  void Awake() override;
  void readFields(const qe::FieldReader& a_oFields) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 protected:
  void SetupPopupContents() override;

 private:
  AlertCallback m_oCallback;
  qe::Handle<qe::GameObject> m_oTextRoot;
  qe::Handle<qe::GameObject> m_oBtnRoot;
  qe::Handle<qe::GameObject> m_oBGImgObj;
  qe::Handle<qe::GameObject> m_oTitleObj, m_oMsgObj, m_oOKBtn, m_oCancelBtn;
  qe::Handle<qe::Text> m_oTitleText, m_oMsgText, m_oOKBtnText, m_oCancelBtnText;
  qe::Handle<qe::Image> m_oOKBtnImg, m_oCancelBtnImg, m_oBGImgImage;
  qe::Vec2 m_stMinBGSize{0, 0};
};
