/*
 * Colours graphics in answer to pointer events and to being enabled or disabled. Awake collects
 * the graphics and records the origin colour; each state change multiplies that origin by a tint
 * and passes the result to SetColor, which stops the running fades before it sets or fades each
 * graphic. The origin has to be recorded before the first tint, or a tinted colour would become
 * the base for later ones.
 */
#include "framework/ui/touch/c_touch_fader.h"

#include <algorithm>

#include "framework/ui/ui_support.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

void CTouchFader::readFields(const qe::FieldReader& a_oFields) {
  a_oFields.read("isRecursive", m_bIsRecursive);
  a_oFields.read("isEnableAnimation", m_bIsEnableAnimation);
  a_oFields.read("normalColor", m_stNormalColor);
  a_oFields.read("selectColor", m_stSelectColor);
  a_oFields.read("disableColor", m_stDisableColor);
}

void CTouchFader::Awake() {
  CUIComponent::Awake();
  std::vector<qe::Graphic*> graphics;
  gameObject()->getComponentsInChildren(graphics, true);  // the object's own first
  m_oGraphicList.assign(graphics.begin(), graphics.end());
  // Read once, from the first graphic, with opaque black when there is none. A colour put on the
  // graphic later is overwritten by the next tint unless SetOriginColor is told of it.
  m_stOriginColor = graphics.empty() ? qe::Color{0, 0, 0, 1} : graphics.front()->color;
  // Two tints on one graphic would fight: the button's own one gives way.
  if (auto* button = gameObject()->getComponent<qe::Button>();
      button && button->transition == qe::Selectable::Transition::ColorTint)
    button->transition = qe::Selectable::Transition::None;
}

// With five graphics this gives 5 when recursive and 1 otherwise; with an empty list it gives 0
// either way.
size_t CTouchFader::NumGraphics() const {
  return m_bIsRecursive ? m_oGraphicList.size() : std::min<size_t>(m_oGraphicList.size(), 1);
}

void CTouchFader::OnEnable() {
  CUIComponent::OnEnable();
  Tint(m_stNormalColor);
}

void CTouchFader::OnDisable() {
  if (ui_support::IsAppQuit()) return;
  CUIComponent::OnDisable();
  Tint(m_stDisableColor);
}

void CTouchFader::OnDestroy() {
  CUIComponent::OnDestroy();
  if (!ui_support::IsAppQuit()) ResetAnimation();
}

void CTouchFader::ResetAnimation() {
  for (auto& animation : m_oAnimationList) animation.kill();
  m_oAnimationList.clear();
}

// Old fades are killed first, since one still running would keep writing its own colour over the
// new one. In recursive mode every graphic heads for the same a_stColor.
void CTouchFader::SetColor(qe::Color a_stColor, bool a_bIsAnimation) {
  ResetAnimation();
  const size_t count = NumGraphics();
  for (size_t i = 0; i < count; ++i) {
    qe::Graphic* graphic = m_oGraphicList[i].get();
    // A graphic may have been destroyed since Awake collected it.
    if (!graphic) continue;
    // A hidden element cannot fade (its tween would be dropped): it takes the colour at once.
    if (IsIgnoreAnimation() || !a_bIsAnimation || !gameObject()->activeInHierarchy())
      graphic->color = a_stColor;
    else
      m_oAnimationList.push_back(qe::Engine::get()
                                     .tweens()
                                     .color(graphic, a_stColor, KDefine::U_DEF_DURATION_ANIMATION)
                                     .owner(this)
                                     .realtime());
  }
}

// The touch flag outlasts leaving the element: press selects, sliding off returns to normal,
// sliding back selects again, and release ends it. A pointer that enters without a press here
// changes nothing.
void CTouchFader::onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData&) {
  switch (a_eKind) {
    case qe::kPointerDown:
      m_bIsTouch = true;
      Tint(m_stSelectColor);
      break;
    case qe::kPointerUp:
      m_bIsTouch = false;
      Tint(m_stNormalColor);
      break;
    case qe::kPointerEnter:
      if (m_bIsTouch) Tint(m_stSelectColor);
      break;
    case qe::kPointerExit:
      if (m_bIsTouch) Tint(m_stNormalColor);
      break;
    default:
      break;
  }
}
