/*
 * Plays a configured list of ad cards in order, each close starting the next, and mirrors their
 * progress into text fields. The scene reader fills the kinds and references, Start hooks the tap
 * counter and shows the first card, and ShowNext then chains itself through the presenter's close
 * callback until the list runs out.
 */
#include "services/ads/c_ad_card_preview.h"

#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"
#include "services/ads/c_house_ads_card_presenter.h"

namespace {

const char* NameOf(EHouseAdKind a_eKind) {
  return a_eKind == EHouseAdKind::REWARDED ? "Rewarded ad" : "Interstitial ad";
}

}  // namespace

CAdCardPreview::CAdCardPreview() : m_oPresenter(std::make_shared<CHouseAdsCardPresenter>()) {}

CAdCardPreview::~CAdCardPreview() = default;

void CAdCardPreview::Start() {
  CComponent::Start();
  if (qe::GameObject* btn = m_oGameBtn.get()) {
    if (auto* button = btn->getComponent<qe::Button>()) {
      // The listener holds a handle instead of this, so a tap after the preview is gone finds
      // nothing and does nothing.
      qe::Handle<CAdCardPreview> self(this);
      button->onClick.addListener([self] {
        if (CAdCardPreview* preview = self.get()) {
          ++preview->m_nTapCount;
          preview->ShowStatus();
        }
      });
    }
  }
  ShowNext();
}

void CAdCardPreview::ShowNext() {
  if (m_nNext >= m_oKinds.size()) {
    ShowStatus();
    return;
  }
  STHouseAdCard card;
  card.m_eKind = m_oKinds[m_nNext++];
  card.m_oPlacement = "Preview";
  // The callbacks remember the line by index, since later push_back calls may move the strings in
  // memory.
  const size_t line = m_oStatusList.size();
  m_oStatusList.push_back(std::string(NameOf(card.m_eKind)) + " showing");
  ShowStatus();
  qe::Handle<CAdCardPreview> self(this);
  const std::string name = NameOf(card.m_eKind);
  // Shared by both callbacks so the close knows whether the payout came first: "Rewarded ad paid"
  // then becomes "Rewarded ad paid and closed", otherwise "Rewarded ad closed".
  auto paid = std::make_shared<bool>(false);
  m_oPresenter->Show(
      card,
      [self, line, name, paid] {
        *paid = true;
        if (CAdCardPreview* preview = self.get()) {
          preview->m_oStatusList[line] = name + " paid";
          preview->ShowStatus();
        }
      },
      [self, line, name, paid] {
        if (CAdCardPreview* preview = self.get()) {
          preview->m_oStatusList[line] = name + (*paid ? " paid and closed" : " closed");
          // Also refreshes the status text, either with the next card's line or, after the last
          // card, by itself.
          preview->ShowNext();
        }
      });
}

void CAdCardPreview::ShowStatus() {
  if (qe::Text* text = m_oStatusText.get()) {
    std::string all;
    for (const std::string& line : m_oStatusList) all += (all.empty() ? "" : " · ") + line;
    text->text = all;
  }
  if (qe::Text* text = m_oTapText.get()) text->text = "Taps on the game: " + std::to_string(m_nTapCount);
}

void CAdCardPreview::readFields(const qe::FieldReader& a_oFields) {
  CComponent::readFields(a_oFields);
  if (auto kinds = a_oFields.getStrings("kinds")) {
    for (const std::string& kind : *kinds) {
      if (kind == "Rewarded") {
        m_oKinds.push_back(EHouseAdKind::REWARDED);
      } else if (kind == "Interstitial") {
        m_oKinds.push_back(EHouseAdKind::INTERSTITIAL);
      } else {
        // An unknown kind is reported and skipped; the valid ones around it are still shown in
        // their order.
        a_oFields.error("kinds: unknown ad kind \"" + kind + "\" (Rewarded or Interstitial)");
      }
    }
  }
}

void CAdCardPreview::resolveReferences(const qe::FieldReader& a_oFields) {
  CComponent::resolveReferences(a_oFields);
  m_oStatusText = a_oFields.getComponentRef<qe::Text>("statusText", "Text");
  m_oTapText = a_oFields.getComponentRef<qe::Text>("tapText", "Text");
  // Without this field the handle stays empty, and Start then counts no taps.
  if (a_oFields.has("gameBtn")) m_oGameBtn = a_oFields.getObject("gameBtn");
}
