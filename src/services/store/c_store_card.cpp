/*
 * Fills a card with a product's texts and turns a click, the back key or the card's destruction
 * into a single answer. The template's parts are resolved first, then Init shows the product and
 * hooks up the input, and from then on Answer or OnDestroy settles the card. Both set
 * m_bIsAnswered before the callback runs, so whichever comes first wins and the other does
 * nothing.
 */
#include "services/store/c_store_card.h"

#include "framework/resources/c_res_manager.h"
#include "framework/ui/c_navigation_manager.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"

namespace {

void SetText(qe::Text* a_oText, const std::string& a_oValue) {
  if (a_oText) a_oText->text = a_oValue;
}

}  // namespace

void CStoreCard::Init(const STStoreCardInfo& a_stInfo, std::function<void(bool)> a_oOnAnswer) {
  if (m_bIsInit) return;
  m_bIsInit = true;
  m_oOnAnswer = std::move(a_oOnAnswer);
  SetText(m_oTitleText.get(), a_stInfo.m_oTitle);
  SetText(m_oDetailText.get(), a_stInfo.m_oDetail);
  SetText(m_oPriceText.get(), a_stInfo.m_oPrice);
  // With an empty path, or a sprite that cannot be had, the template's picture stays.
  if (qe::Image* icon = m_oIcon.get(); icon && !a_stInfo.m_oIconPath.empty())
    if (auto sprite = CResManager::Instance()->GetSprite(a_stInfo.m_oIconPath)) icon->sprite = sprite;
  BindClick(m_oBuyBtn.get(), true);
  BindClick(m_oCancelBtn.get(), false);
  // The sheet holds the back key, as a phone's does: nothing below it closes while it is up.
  if (auto* nav = CNavigationManager::InstanceOrNull()) {
    SetIsIgnoreNavigationEvent(true);
    nav->AddComponent(this);
  }
}

void CStoreCard::BindClick(qe::GameObject* a_oButton, bool a_bIsConfirm) {
  auto* button = a_oButton ? a_oButton->getComponent<qe::Button>() : nullptr;
  if (!button) return;
  // The listener keeps a handle instead of this, so a click that outlives the card finds null and
  // does nothing.
  qe::Handle<CStoreCard> self(this);
  button->onClick.addListener([self, a_bIsConfirm] {
    if (CStoreCard* card = self.get()) card->Answer(a_bIsConfirm);
  });
}

bool CStoreCard::Answer(bool a_bIsConfirmed) {
  // Before Init there is no callback to call, so a click or key then neither answers nor removes
  // the card.
  if (!m_bIsInit || m_bIsAnswered) return false;
  m_bIsAnswered = true;
  if (auto* nav = CNavigationManager::InstanceOrNull()) nav->RemoveComponent(this);
  qe::Engine::get().destroy(gameObject());
  // Taken out first: the answer may open the next card.
  if (auto answer = std::move(m_oOnAnswer)) answer(a_bIsConfirmed);
  return true;
}

void CStoreCard::OnDestroy() {
  CComponent::OnDestroy();
  // The destruction that Answer itself asked for ends here, so a confirmed card is not cancelled
  // afterwards.
  if (m_bIsAnswered || !m_bIsInit) return;
  m_bIsAnswered = true;
  if (qe::Engine::exists() && qe::Engine::get().isQuitting()) return;
  if (auto answer = std::move(m_oOnAnswer)) answer(false);
}

void CStoreCard::OnReceiveNavigationEvent(ENavigationEventType a_eEventType) {
  if (a_eEventType == ENavigationEventType::BACK_KEY_DOWN) Cancel();
}

void CStoreCard::resolveReferences(const qe::FieldReader& a_oFields) {
  CComponent::resolveReferences(a_oFields);
  m_oTitleText = a_oFields.getComponentRef<qe::Text>("titleText", "Text");
  m_oDetailText = a_oFields.getComponentRef<qe::Text>("detailText", "Text");
  m_oPriceText = a_oFields.getComponentRef<qe::Text>("priceText", "Text");
  if (a_oFields.has("icon")) m_oIcon = a_oFields.getComponentRef<qe::Image>("icon", "Image");
  // Without both buttons the player could not answer: the template must have them.
  for (const char* key : {"buyBtn", "cancelBtn"}) {
    qe::GameObject* btn = a_oFields.has(key) ? a_oFields.getObject(key) : nullptr;
    // A missing or buttonless object is reported and its handle stays empty, which BindClick
    // skips. The loop goes on, so one load reports both buttons.
    if (!btn || !btn->getComponent<qe::Button>()) {
      a_oFields.error(std::string(key) + ": the card needs a button there");
      continue;
    }
    (std::string_view(key) == "buyBtn" ? m_oBuyBtn : m_oCancelBtn) = btn;
  }
}
