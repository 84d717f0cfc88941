#pragma once
// The ad card preview (scene "AdCardPreview"): shows house-ad cards one after another over a
// stand-in game screen, for designers and for scripts of the scripted driver. It writes what
// each card did into its status text ("Rewarded ad paid and closed") and counts the taps that
// reached the game's button under the cards.
//
//   {"CAdCardPreview": {"kinds": ["Rewarded", "Interstitial"], "statusText": "Canvas/Status",
//                       "gameBtn": "Canvas/GameBtn", "tapText": "Canvas/GameBtn/Text"}}
#include <memory>
#include <string>
#include <vector>

#include "framework/core/c_component.h"
#include "platform/ui/graphic.h"
#include "services/ads/house_ads_presenter.h"

class CHouseAdsCardPresenter;

class CAdCardPreview : public CComponent {
 public:
  CAdCardPreview();
  ~CAdCardPreview() override;
  std::string_view typeName() const override { return "CAdCardPreview"; }

  void Start() override;
  void readFields(const qe::FieldReader& a_oFields) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 private:
  void ShowNext();
  void ShowStatus();

  std::shared_ptr<CHouseAdsCardPresenter> m_oPresenter;
  std::vector<EHouseAdKind> m_oKinds;
  size_t m_nNext = 0;
  std::vector<std::string> m_oStatusList;  // one line per card shown
  int m_nTapCount = 0;
  qe::Handle<qe::Text> m_oStatusText;
  qe::Handle<qe::Text> m_oTapText;
  qe::Handle<qe::GameObject> m_oGameBtn;
};
