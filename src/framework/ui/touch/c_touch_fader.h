#pragma once
// Darkens a UI element while it is held and greys it while it is disabled. Tints are the
// element's own colour times NormalColor, SelectColor or DisableColor, fading over 0.25 s of real
// time. It takes over from a button's own colour tint.
//
// Scene fields: "isRecursive" (tint every graphic below rather than the first one only),
// "isEnableAnimation", "normalColor", "selectColor", "disableColor".
#include <vector>

#include "framework/core/c_ui_component.h"
#include "framework/tables/k_define.h"
#include "platform/anim/tween.h"
#include "platform/ui/graphic.h"

class CTouchFader : public CUIComponent {
 public:
  std::string_view typeName() const override { return "CTouchFader"; }

  void SetColor(qe::Color a_stColor, bool a_bIsAnimation);
  void ResetAnimation();
  void SetRecursive(bool a_bIsRecursive) { m_bIsRecursive = a_bIsRecursive; }
  bool IsRecursive() const { return m_bIsRecursive; }
  // The graphics tinted: all of them when recursive, else at most the first.
  size_t NumGraphics() const;
  bool IsTouch() const { return m_bIsTouch; }

  bool IsEnableAnimation() const { return m_bIsEnableAnimation; }
  void SetIsEnableAnimation(bool a_bIsEnable) { m_bIsEnableAnimation = a_bIsEnable; }
  qe::Color OriginColor() const { return m_stOriginColor; }
  void SetOriginColor(qe::Color a_stColor) { m_stOriginColor = a_stColor; }
  qe::Color NormalColor() const { return m_stNormalColor; }
  void SetNormalColor(qe::Color a_stColor) { m_stNormalColor = a_stColor; }
  qe::Color SelectColor() const { return m_stSelectColor; }
  void SetSelectColor(qe::Color a_stColor) { m_stSelectColor = a_stColor; }
  qe::Color DisableColor() const { return m_stDisableColor; }
  void SetDisableColor(qe::Color a_stColor) { m_stDisableColor = a_stColor; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void readFields(const qe::FieldReader& a_oFields) override;
  unsigned pointerEvents() const override {
    return qe::kPointerDown | qe::kPointerUp | qe::kPointerEnter | qe::kPointerExit;
  }
  void onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData& a_oData) override;

 private:
  void Tint(qe::Color a_stTint) { SetColor(m_stOriginColor * a_stTint, m_bIsEnableAnimation); }

  std::vector<qe::Handle<qe::Graphic>> m_oGraphicList;
  std::vector<qe::TweenHandle> m_oAnimationList;
  bool m_bIsRecursive = false;
  bool m_bIsTouch = false;
  bool m_bIsEnableAnimation = true;
  qe::Color m_stOriginColor{0, 0, 0, 1};
  // The tints are read from the scene before the object wakes, so their defaults are set here
  // rather than when it wakes.
  qe::Color m_stNormalColor = KDefine::U_DEF_COLOR_NORMAL;
  qe::Color m_stSelectColor = KDefine::U_DEF_COLOR_SELECT;
  qe::Color m_stDisableColor = KDefine::U_DEF_COLOR_DISABLE;
};
