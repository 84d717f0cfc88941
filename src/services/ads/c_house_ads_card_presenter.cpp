/*
 * Puts each house ad on screen as its own instance of the card template and hands the ad's
 * callbacks to that card, which runs the ad from then on. The presenter keeps handles to its cards
 * and prunes them on the next show. The banner is one object, made when first shown, resized by
 * later calls and destroyed on hiding.
 */
#include "services/ads/c_house_ads_card_presenter.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene/scene_file.h"
#include "services/native/service_log.h"

namespace {

constexpr const char* kLogSource = "HouseAds";

// A copy of a template at the top level that outlives scene changes, or null (logged).
qe::GameObject* MakePersistent(const std::string& a_oTemplatePath) {
  std::string error;
  qe::GameObject* obj = qe::instantiate(a_oTemplatePath, nullptr, &error);
  if (!obj) {
    CServiceLog::Error(kLogSource, fmt::format("cannot show {}: {}", a_oTemplatePath, error));
    return nullptr;
  }
  qe::Engine::get().dontDestroyOnLoad(obj);
  return obj;
}

}  // namespace

CHouseAdsCardPresenter::CHouseAdsCardPresenter(std::string_view a_oCardTemplatePath,
                                               std::string_view a_oBannerTemplatePath)
    : m_oCardTemplatePath(a_oCardTemplatePath), m_oBannerTemplatePath(a_oBannerTemplatePath) {}

void CHouseAdsCardPresenter::Show(const STHouseAdCard& a_stCard, std::function<void()> a_oOnReward,
                                  std::function<void()> a_oOnClosed) {
  std::erase_if(m_oCards, [](const qe::Handle<CHouseAdCard>& h) { return !h || h->IsClosed(); });
  qe::GameObject* obj = MakePersistent(m_oCardTemplatePath);
  CHouseAdCard* card = obj ? obj->getComponent<CHouseAdCard>() : nullptr;
  if (!card) {
    if (obj) {
      CServiceLog::Error(kLogSource, fmt::format("{} holds no CHouseAdCard", m_oCardTemplatePath));
      // The object was already made persistent, so no scene change would remove it.
      qe::Engine::get().destroy(obj);
    }
    // The ad could not be shown: it ends at once, unwatched.
    if (a_oOnClosed) a_oOnClosed();
    return;
  }
  // Listed before Init: a rewarded card with a countdown of 0 closes inside Init, and its close
  // callback may call Show() again, whose newer card must stand last.
  m_oCards.emplace_back(card);
  card->Init(a_stCard, std::move(a_oOnReward), std::move(a_oOnClosed));
}

CHouseAdCard* CHouseAdsCardPresenter::ShownCard() const {
  for (auto it = m_oCards.rbegin(); it != m_oCards.rend(); ++it)
    if (CHouseAdCard* card = it->get(); card && !card->IsClosed()) return card;
  return nullptr;
}

void CHouseAdsCardPresenter::ShowBanner(float a_fHeight) {
  if (!m_oBanner) m_oBanner = MakePersistent(m_oBannerTemplatePath);
  qe::GameObject* banner = m_oBanner.get();
  if (!banner) return;
  if (qe::GameObject* strip = banner->findDescendant(kBannerStripName)) {
    qe::Vec2 size = strip->sizeDelta();
    // A negative height counts as 0; the width stays as it was.
    size.y = std::max(a_fHeight, 0.0f);
    strip->setSizeDelta(size);
  }
  banner->setActive(true);
}

void CHouseAdsCardPresenter::HideBanner() {
  if (qe::GameObject* banner = m_oBanner.get()) qe::Engine::get().destroy(banner);
  // Emptied here so that the next ShowBanner() makes a new banner.
  m_oBanner.reset();
}
