/*
 * Answers each show on the spot or parks its two callbacks until Reward() or Close() is called,
 * depending on the mode.
 */
#include "services/ads/c_headless_ads_presenter.h"

void CHeadlessAdsPresenter::Show(const STHouseAdCard& a_stCard, std::function<void()> a_oOnReward,
                                 std::function<void()> a_oOnClosed) {
  ++m_nShowCount;
  m_stLastCard = a_stCard;
  m_oOnReward = std::move(a_oOnReward);
  m_oOnClosed = std::move(a_oOnClosed);
  if (m_eMode == EMode::COMPLETE) {
    if (a_stCard.m_eKind == EHouseAdKind::REWARDED) Reward();
    Close();
  } else if (m_eMode == EMode::SKIP) {
    Close();
  }
}

void CHeadlessAdsPresenter::Reward() {
  if (m_oOnReward) m_oOnReward();
}

void CHeadlessAdsPresenter::Close() {
  // Taken out first: the close may show the next ad through this presenter.
  auto closed = std::move(m_oOnClosed);
  m_oOnReward = nullptr;
  // A moved-from std::function has no specified content, and IsShowing() tests this one, so it is
  // emptied explicitly.
  m_oOnClosed = nullptr;
  if (closed) closed();
}
