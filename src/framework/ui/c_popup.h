#pragma once
// The base of every popup: a dimmed full-screen blocker behind its "Contents" (none for a
// toast), which scale in when shown and out when closed, on real time. While a popup is the top
// of the navigation stack the game clock runs at its ShowTimeScale (0 by default: the game
// stands still); the back key, or the closing of a popup below it, closes it.
//
//   popup->ShowPopup(onShown, onClosed);   // shows at the end of this frame
//   popup->ClosePopup();                   // scales out, then destroys the popup's object
//
// A negative ShowTimeScale or CloseTimeScale leaves the game clock as it is (toasts use this).
#include <functional>
#include <string_view>

#include "framework/core/c_ui_component.h"
#include "framework/tables/k_define.h"
#include "platform/anim/sequence.h"
#include "platform/anim/tween.h"
#include "platform/ui/graphic.h"

class CPopup : public CUIComponent {
 public:
  using PopupCallback = std::function<void(CPopup*)>;

  std::string_view typeName() const override { return "CPopup"; }

  // --- the popup's own operations, in their order of use
  virtual qe::Color BGColor() const;
  virtual void OnTouchCloseBtn();
  virtual void ShowPopup(PopupCallback a_oShowCallback = nullptr, PopupCallback a_oCloseCallback = nullptr);
  virtual void ClosePopup();

  void SetBGColor(qe::Color a_stColor, bool a_bIsAnimation);

  bool IsClose() const { return m_bIsClose; }
  bool IsEnableBGAnimation() const { return m_bIsEnableBGAnimation; }
  void SetIsEnableBGAnimation(bool a_bIsEnable) { m_bIsEnableBGAnimation = a_bIsEnable; }
  float ShowTimeScale() const { return m_fShowTimeScale; }
  void SetShowTimeScale(float a_fTimeScale) { m_fShowTimeScale = a_fTimeScale; }
  float CloseTimeScale() const { return m_fCloseTimeScale; }
  void SetCloseTimeScale(float a_fTimeScale) { m_fCloseTimeScale = a_fTimeScale; }
  float ShowAnimationDelay() const { return m_fShowAnimationDelay; }
  void SetShowAnimationDelay(float a_fDelay) { m_fShowAnimationDelay = a_fDelay; }

  qe::GameObject* ContentRoot() const { return m_oContentRoot.get(); }
  qe::GameObject* TouchResponder() const { return m_oTouchResponder.get(); }
  qe::Image* BGImg() const { return m_oBGImg.get(); }

  void Awake() override;
  void OnDestroy() override;
  void OnReceiveNavigationEvent(ENavigationEventType a_eEventType) override;
  void readFields(const qe::FieldReader& a_oFields) override;

 protected:
  virtual void OnShowPopup() {}
  virtual void OnClosePopup() {}
  virtual void SetupPopupContents() {}
  // The blocker and background, made a child of the popup; null when it cannot be made.
  virtual qe::GameObject* CreateTouchResponder();
  // The caller runs these on real time and owns what happens when they end.
  virtual qe::Sequence& CreateShowAnimation();
  virtual qe::Sequence& CreateCloseAnimation();

  // Stops the show and close animations.
  void StopAnimations();

 private:
  void DoShowPopup();
  void StartShowAnimation();
  void StartCloseAnimation();
  static void ApplyTimeScale(float a_fTimeScale);

  qe::Handle<qe::GameObject> m_oContentRoot;
  qe::Handle<qe::GameObject> m_oTouchResponder;
  qe::Handle<qe::Image> m_oBGImg;
  qe::TweenHandle m_oBGAnimation;
  qe::TweenHandle m_oShowAnimation;
  qe::TweenHandle m_oCloseAnimation;
  PopupCallback m_oShowCallback;
  PopupCallback m_oCloseCallback;

  bool m_bIsClose = false;
  bool m_bIsEnableBGAnimation = true;
  float m_fShowTimeScale = 0;
  float m_fCloseTimeScale = 1;
  float m_fShowAnimationDelay = KDefine::U_DEF_DELAY_POPUP_SHOW_ANIMATION;
};
