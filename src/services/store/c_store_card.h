#pragma once
// The stand-in store's confirmation card (the template Prefabs/Services/StoreCard): what a
// phone's own payment sheet shows before a purchase, drawn in-game over everything. It names the
// product, what it gives and its price, and says plainly that this store charges no real money.
// The player answers with its buy button ("buyBtn": confirmed) or its cancel button
// ("cancelBtn"; the back key does the same). The answer is given once; the card then goes.
// A card taken away by anything else (its container went) answers as a cancel, so the store
// never waits for it for ever (not when the game quits).
//
// The template names the parts: "titleText", "detailText", "priceText" (Text), "icon" (an
// optional Image), "buyBtn" and "cancelBtn" (each with a Button). Its fixed texts (the note,
// the buttons) are localised labels of their own.
#include <functional>
#include <string>

#include "framework/core/c_component.h"
#include "platform/ui/graphic.h"

// What the card shows of a product, in the player's language.
struct STStoreCardInfo {
  std::string m_oTitle;
  std::string m_oDetail;
  std::string m_oPrice;
  std::string m_oIconPath;  // empty: the template's picture stays
};

class CStoreCard : public CComponent {
 public:
  std::string_view typeName() const override { return "CStoreCard"; }

  // Shows the product and waits for the answer. Call once, right after the card was made.
  void Init(const STStoreCardInfo& a_stInfo, std::function<void(bool a_bIsConfirmed)> a_oOnAnswer);
  // What the buttons do. False when the card has answered already.
  bool Confirm() { return Answer(true); }
  bool Cancel() { return Answer(false); }

  bool IsAnswered() const { return m_bIsAnswered; }
  qe::GameObject* BuyBtn() const { return m_oBuyBtn.get(); }
  qe::GameObject* CancelBtn() const { return m_oCancelBtn.get(); }

  void OnDestroy() override;
  void OnReceiveNavigationEvent(ENavigationEventType a_eEventType) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 private:
  bool Answer(bool a_bIsConfirmed);
  void BindClick(qe::GameObject* a_oButton, bool a_bIsConfirm);

  bool m_bIsInit = false;
  bool m_bIsAnswered = false;
  std::function<void(bool)> m_oOnAnswer;
  qe::Handle<qe::Text> m_oTitleText;
  qe::Handle<qe::Text> m_oDetailText;
  qe::Handle<qe::Text> m_oPriceText;
  qe::Handle<qe::Image> m_oIcon;
  qe::Handle<qe::GameObject> m_oBuyBtn;
  qe::Handle<qe::GameObject> m_oCancelBtn;
};
