/*
 * Runs a popup from creation to destruction. Awake puts it on the navigation stack and builds the
 * touch blocker behind the contents, ShowPopup schedules DoShowPopup, which lays out the contents
 * and starts the show animation, and ClosePopup plays the close animation, whose end destroys the
 * object. m_bIsClose is set once and never cleared here, so a popup that has begun to close cannot
 * be shown or closed again. Showing, closing and becoming the top of the stack each set the
 * engine's time scale, which is why the animations run in real time.
 */
#include "framework/ui/c_popup.h"

#include <fmt/format.h>

#include <string>

#include "framework/core/float_compare.h"
#include "framework/core/func.h"
#include "framework/log/log_func.h"
#include "framework/tables/k_app_define.h"
#include "framework/ui/c_navigation_manager.h"
#include "framework/ui/ui_support.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace {

qe::Color WithAlpha(qe::Color a_stColor, float a_fAlpha) {
  a_stColor.a = a_fAlpha;
  return a_stColor;
}

}  // namespace

qe::Color CPopup::BGColor() const { return KAppDefine::G_DEF_COLOR_POPUP_BG; }

void CPopup::OnTouchCloseBtn() { ClosePopup(); }

void CPopup::Awake() {
  CUIComponent::Awake();
  // On the stack from the start: the popup takes the back key and stops the clock at once.
  CNavigationManager::Instance()->AddComponent(this);

  qe::GameObject* self = gameObject();
  m_oContentRoot = self->findDescendant(KDefine::U_OBJ_NAME_POPUP_CONTENT_ROOT);
  if (!m_oContentRoot)
    ShowLogError("CPopup.Awake: {0} has no \"{1}\"; it can neither show nor close", self->path(),
                 KDefine::U_OBJ_NAME_POPUP_CONTENT_ROOT);

  if (qe::GameObject* responder = CreateTouchResponder()) {
    if (responder->parent() != self) responder->setParent(self, false);
    responder->setAsFirstSibling();  // drawn behind the contents
    m_oTouchResponder = responder;
    m_oBGImg = responder->getComponent<qe::Image>();
  }

  // The contents start at the smallest scale, from which the show animation grows them.
  if (qe::GameObject* content = m_oContentRoot.get()) {
    const float s = KDefine::U_MIN_SCALE_POPUP;
    content->setLocalScale({s, s, s});
  }
  // Starts with the final colour at alpha 0, so the fade in SetBGColor changes only the alpha and
  // not the tint.
  if (qe::Image* bg = m_oBGImg.get()) bg->color = WithAlpha(BGColor(), 0);

  if (qe::GameObject* content = m_oContentRoot.get())
    if (qe::GameObject* close = content->findDescendant(KDefine::U_OBJ_NAME_POPUP_CLOSE_BTN))
      if (auto* button = close->getComponent<qe::Button>()) {
        qe::Handle<CPopup> popup(this);
        button->onClick.addListener([popup] {
          if (CPopup* p = popup.get()) p->OnTouchCloseBtn();
        });
      }
}

// Returns null when the template cannot be made. The popup then works without a blocker or
// background, as the code that uses them checks for null.
qe::GameObject* CPopup::CreateTouchResponder() {
  std::string error;
  qe::GameObject* responder = qe::instantiate(KDefine::U_OBJ_PATH_TOUCH_RESPONDER, gameObject(), &error);
  if (!responder) {
    ShowLogError("CPopup.CreateTouchResponder: {0}", error);
    return nullptr;
  }
  responder->setName(fmt::format("PopupTouchResponder_{0}", gameObject()->name()));
  responder->setSizeDelta(ui_support::CanvasSize());
  responder->setPosition({0, 0, 0});  // the world origin is the middle of the screen
  if (auto* image = responder->getComponent<qe::Image>()) image->color = KDefine::U_DEF_COLOR_TRANSPARENT;
  return responder;
}

// The show is put off through LateCallFunc on both paths, so the popup may be closed or destroyed
// in the meantime; DoShowPopup checks for that again. A second call before then replaces both
// callbacks.
void CPopup::ShowPopup(PopupCallback a_oShowCallback, PopupCallback a_oCloseCallback) {
  // A closing popup keeps the callbacks it was shown with.
  if (m_bIsClose || IsDestroy()) return;
  m_oShowCallback = std::move(a_oShowCallback);
  m_oCloseCallback = std::move(a_oCloseCallback);
  auto show = [](CComponent* a_oSelf) { static_cast<CPopup*>(a_oSelf)->DoShowPopup(); };
  // A negative delay counts as the default one, and both take the call without a waiting time.
  if (m_fShowAnimationDelay < 0 || ExIsEquals(m_fShowAnimationDelay, KDefine::U_DEF_DELAY_POPUP_SHOW_ANIMATION))
    Func::LateCallFunc(this, show);
  else
    Func::LateCallFunc(this, m_fShowAnimationDelay, show, true);
}

void CPopup::DoShowPopup() {
  if (m_bIsClose || IsDestroy()) return;
  // The layout is done before the animation starts, so the contents already have their final
  // arrangement while they grow.
  SetupPopupContents();
  StartShowAnimation();
  SetBGColor(BGColor(), m_bIsEnableBGAnimation);
}

void CPopup::StartShowAnimation() {
  StopAnimations();
  ApplyTimeScale(m_fShowTimeScale);
  qe::Handle<CPopup> popup(this);
  m_oShowAnimation = CreateShowAnimation().owner(this).realtime().onComplete([popup] {
    CPopup* p = popup.get();
    if (!p) return;
    p->OnShowPopup();
    // Runs a copy, so the callback may call ShowPopup and replace m_oShowCallback while it is
    // running.
    if (auto callback = p->m_oShowCallback) callback(p);
    // The handle is asked again because the callback may have destroyed the popup.
    if (CPopup* still = popup.get())
      if (qe::GameObject* content = still->m_oContentRoot.get()) {
        const float s = KDefine::U_DEF_SCALE_POPUP;
        content->setLocalScale({s, s, s});
      }
  });
}

qe::Sequence& CPopup::CreateShowAnimation() {
  auto& tweens = qe::Engine::get().tweens();
  const float s = KDefine::U_DEF_SCALE_POPUP;
  return tweens.sequence().append(
      tweens.scale(m_oContentRoot.get(), {s, s, s}, KDefine::U_DEF_DURATION_POPUP_ANIMATION).ease(qe::Ease::OutExpo));
}

void CPopup::SetBGColor(qe::Color a_stColor, bool a_bIsAnimation) {
  // A fade still running would go on writing its own colour over the new one.
  m_oBGAnimation.kill();
  qe::Image* bg = m_oBGImg.get();
  if (!bg) return;
  if (a_bIsAnimation)
    m_oBGAnimation =
        qe::Engine::get().tweens().color(bg, a_stColor, KDefine::U_DEF_DURATION_ANIMATION).owner(this).realtime();
  else
    bg->color = a_stColor;
}

void CPopup::ClosePopup() {
  if (m_bIsClose || IsDestroy()) return;
  // Set before anything else: RemoveComponent below sends REMOVE back to this popup, and the
  // ClosePopup that follows from it must return at once.
  m_bIsClose = true;
  // Comes before the removal from the stack. This sets the close time scale, and the popup below,
  // on becoming the top, then sets its own; in the other order the close scale would win.
  StartCloseAnimation();
  auto* navigation = CNavigationManager::InstanceOrNull();
  if (navigation && navigation->Contains(this)) {
    NavigationCallback = nullptr;
    navigation->RemoveComponent(this);  // closes every popup opened after this one
  }
}

void CPopup::StartCloseAnimation() {
  StopAnimations();
  ApplyTimeScale(m_fCloseTimeScale);
  qe::Handle<CPopup> popup(this);
  m_oCloseAnimation = CreateCloseAnimation().owner(this).realtime().onComplete([popup] {
    CPopup* p = popup.get();
    if (!p) return;
    p->OnClosePopup();
    if (auto callback = p->m_oCloseCallback) callback(p);
    // The object lives until the close callback has returned, so the callback can still read the
    // popup. If the callback destroyed it, the handle is empty and nothing is left to do.
    if (CPopup* still = popup.get()) qe::Engine::get().destroy(still->gameObject());
  });
}

// The mirror of the show animation: the same duration, back to the smallest scale, with the easing
// reversed.
qe::Sequence& CPopup::CreateCloseAnimation() {
  auto& tweens = qe::Engine::get().tweens();
  const float s = KDefine::U_MIN_SCALE_POPUP;
  return tweens.sequence().append(
      tweens.scale(m_oContentRoot.get(), {s, s, s}, KDefine::U_DEF_DURATION_POPUP_ANIMATION).ease(qe::Ease::InExpo));
}

void CPopup::StopAnimations() {
  m_oShowAnimation.kill();
  m_oCloseAnimation.kill();
}

// A negative scale means that the clock is left alone; 0 is a real value and stops it.
void CPopup::ApplyTimeScale(float a_fTimeScale) {
  if (a_fTimeScale >= 0 && qe::Engine::exists()) qe::Engine::get().time().setTimeScale(a_fTimeScale);
}

// TOP arrives when the popup is added and again when the ones above it are gone, so its time scale
// returns after theirs. A popup that ignores navigation events stays open on REMOVE, although it
// is off the stack by then.
void CPopup::OnReceiveNavigationEvent(ENavigationEventType a_eEventType) {
  CUIComponent::OnReceiveNavigationEvent(a_eEventType);
  if (a_eEventType == ENavigationEventType::TOP)
    ApplyTimeScale(m_fShowTimeScale);
  else if (a_eEventType == ENavigationEventType::REMOVE && !IsIgnoreNavigationEvent())
    ClosePopup();
}

void CPopup::OnDestroy() {
  // After ClosePopup the clock is not touched again here: the close scale was set when closing
  // began, and a popup below may have set its own since. While the application quits, neither the
  // clock nor the animations are touched.
  const bool quitting = ui_support::IsAppQuit();
  // Gone without closing (its scene went away): give the clock back first, so that a popup
  // below that becomes the top again sets its own time scale after this.
  if (!quitting && !m_bIsClose) ApplyTimeScale(m_fCloseTimeScale);
  CUIComponent::OnDestroy();
  if (quitting) return;
  StopAnimations();
  m_oBGAnimation.kill();
}

void CPopup::readFields(const qe::FieldReader& a_oFields) {
  a_oFields.read("isEnableBGAnimation", m_bIsEnableBGAnimation);
  a_oFields.read("showTimeScale", m_fShowTimeScale);
  a_oFields.read("closeTimeScale", m_fCloseTimeScale);
  a_oFields.read("showAnimationDelay", m_fShowAnimationDelay);
}
