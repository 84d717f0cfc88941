#pragma once
// One house ad on screen: the full-screen card of the house-ad provider (the template
// Prefabs/Services/HouseAdCard). Its clock is real time, so a game clock stopped by a popup
// (time scale 0) does not stop the ad.
//   REWARDED: the countdown runs for the card's m_fRewardCountdown seconds; at its end the card
//     pays (onReward), then closes itself (onClosed).
//   INTERSTITIAL: no reward; the card stays until the player closes it.
// Either kind shows its close button ("CloseBtn") once m_fCloseDelay seconds have passed; a
// rewarded card closed that way forfeits its reward. While the card is up it holds the back key
// (it sits on the navigation stack): the key closes it once the close button shows and does
// nothing before. Each callback runs at most once; a card destroyed by anything but its own
// close still reports the close (not when the game quits).
//
// The template names the parts: "titleText", "countdownText", "closeBtn" and an optional
// filled "gauge" image, and the texts; "{0}" in the countdown texts is the seconds left. The
// texts of the loaded text table (TXT_AD_*, DESC_AD_*) replace the template's when it has them.
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "services/ads/house_ads_presenter.h"

class CHouseAdCard : public CComponent {
 public:
  std::string_view typeName() const override { return "CHouseAdCard"; }

  // The card's own texts in the player's language; the template's texts stand in where no
  // table is loaded (a tool, a test without tables).
  static constexpr std::string_view kRewardedTitleKey = "TXT_AD_REWARDED_TITLE";
  static constexpr std::string_view kInterstitialTitleKey = "TXT_AD_TITLE";
  static constexpr std::string_view kRewardCountdownKey = "DESC_AD_REWARD_COUNTDOWN";  // "{0}": seconds
  static constexpr std::string_view kCloseCountdownKey = "DESC_AD_CLOSE_COUNTDOWN";    // "{0}": seconds
  static constexpr std::string_view kCloseReadyKey = "DESC_AD_THANKS";

  // Starts the ad. Call once, right after the card was made.
  void Init(const STHouseAdCard& a_stCard, std::function<void()> a_oOnReward, std::function<void()> a_oOnClosed);
  // What the close button does: closes the card when its close delay has passed. False when
  // refused (too early, or already closed).
  bool Close();

  EHouseAdKind Kind() const { return m_stCard.m_eKind; }
  bool IsCloseEnabled() const { return m_bIsCloseEnabled; }
  bool IsClosed() const { return m_bIsClosed; }
  bool IsRewarded() const { return m_bIsRewarded; }
  // Seconds of real time since the card started.
  double Elapsed() const { return m_dElapsed; }
  qe::GameObject* CloseBtn() const { return m_oCloseBtn.get(); }
  qe::Text* TitleText() const { return m_oTitleText.get(); }
  qe::Text* CountdownText() const { return m_oCountdownText.get(); }

  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
  void OnDestroy() override;
  void OnReceiveNavigationEvent(ENavigationEventType a_eEventType) override;
  void readFields(const qe::FieldReader& a_oFields) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 private:
  // Advances the card by a_dRealStep seconds and shows where it is.
  void Advance(double a_dRealStep);
  void ShowState();
  // Takes the texts of the loaded language over the template's.
  void LocalizeTexts();
  // Ends the card: off the navigation stack, the object destroyed, then onClosed.
  void Finish();

  STHouseAdCard m_stCard;
  std::function<void()> m_oOnReward;
  std::function<void()> m_oOnClosed;
  bool m_bIsInit = false;
  bool m_bIsCloseEnabled = false;
  bool m_bIsRewarded = false;
  bool m_bIsClosed = false;
  double m_dElapsed = 0;

  // Texts of the template.
  std::string m_oRewardedTitle = "Rewarded ad";
  std::string m_oInterstitialTitle = "Ad";
  std::string m_oRewardCountdownFormat = "{0}";
  std::string m_oCloseCountdownFormat = "{0}";
  std::string m_oCloseReadyText;

  qe::Handle<qe::Text> m_oTitleText;
  qe::Handle<qe::Text> m_oCountdownText;
  qe::Handle<qe::Image> m_oGauge;
  qe::Handle<qe::GameObject> m_oCloseBtn;
};
