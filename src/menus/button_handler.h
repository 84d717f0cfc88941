#pragma once
// The action of almost every button of the game's own screens, chosen by its button type: use
// an item, open or close a panel, toggle a sound setting, change scene, take a reward, continue
// a lost stage, and so on. After every click the clicks on the win and lose panels are reported.
//
// A click runs the row of the button's type in the action table (menus/button_actions.h), whose
// rows and actions live in one file per domain (button_handler_items.cpp, _ads, _scenes,
// _settings, _shop, _editor); this file sets the button up and opens and closes its panel.
#include <string>
#include <string_view>

#include "board/item_rules.h"
#include "board/play_status.h"
#include "framework/core/c_component.h"
#include "framework/core/static_state.h"
#include "menus/btn_type.h"
#include "platform/core/handle.h"

class StageTileHandler;

class ButtonHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "ButtonHandler"; }

  struct State {
    qe::Handle<ButtonHandler> tempBtnHandler;  // the button whose continue waits for an ad
    bool operator==(const State&) const = default;
  };
  // Read-only views of the purposes of a rewarded ad under way (PlayStatus owns them).
  static bool IS_REWARD_ADS_OK() { return PlayStatus::IsGiftAdAsked(); }
  static bool IS_RECONTINUE() { return PlayStatus::IsContinuing(); }
  static qe::Handle<ButtonHandler>& tempBtnHandler() { return Shared().tempBtnHandler; }

  // A continue for coins costs this much.
  static constexpr int kContinueCoins = 200;
  // Each item comes with this many when it first unlocks.
  static constexpr int kItemUnlockGift = item_rules::kUnlockGift;
  // The badge has room for three digits.
  static constexpr int kMaxBadgeCnt = 999;

  // --- set in the scene or at set-up
  qe::Handle<StageTileHandler> stageHandle;
  PanelSetting panelSet;
  BtnInfo btn;
  std::string btnName;
  bool isUseItemOk = false;

  void OnClickButton();
  void SetupButton();

  void ChangeButtonActive(bool a_bIsActive, bool a_bIsAlwaysOnBtnTxt);
  void ChangeOnOffImg(bool a_bIsOff);
  void ChangeItemCnt(BtnType a_eType, int a_nAddCnt);
  void ChangeItemCnt(BtnType a_eType, bool a_bIsActive, bool a_bIsFree, int a_nAddCnt);

  void ClosePanel(qe::GameObject* a_oTargetObj = nullptr);
  void OnShowPanel();
  qe::GameObject* LoadFrontPanel(std::string_view a_oFrontName);
  static void GoOtherScene(std::string_view a_oSceneName, bool a_bIsStartActivityIndicator);

  void UseItem(BtnType a_eType);
  void OnBuyItemBtn();
  void OnReContinueBtn(bool a_bIsAds);
  void GetReward(bool a_bIsAds);
  void GetRewardShowAd();
  void OnAdsOkBtn();
  void OnNextBtn();
  // The stage editor's save in a test play: the panel's view "SaveFunc", a fresh build of the
  // stage, its record saved with the path written into the view, and the panel shown.
  void OnSaveBtn();
  static constexpr std::string_view kSaveViewName = "SaveFunc";
  // Leaves a test play for the editor scene, which shows the stage just played.
  static void BackToEditor();
  // The skin the end of the chapter just unlocked becomes the player's choice.
  static void ApplyUnlockedSkin();
  void ChangeSounds(BtnType a_eType);
  // LAN_KO stores "KR", LAN_EN "Unknown" as the player's language; then every text shows it.
  void ChangeLanguage(BtnType a_eType);
  // Opens the language choice with the language shown now ticked.
  void OnLanguageBtn();
  // Ticks ("Selected") the language button of the language shown, under a_oView.
  static void MarkShownLanguage(qe::GameObject* a_oView);
  // The support mail to the maker, with the device and the game's version in its body; its
  // greeting in the language the game shows ("KR" Korean, any other code English).
  void OnSupport();
  static std::string SupportMailBody(std::string_view a_oLanguageCode, std::string_view a_oDeviceModel,
                                     std::string_view a_oOS, std::string_view a_oVersion);
  // The title's like button: the notice asking for a rating.
  void OnLikeBtn();
  // The settings' tutorial button: the settings close and the tutorial opens with its pages set up.
  void OnTutorialBtn();
  // The interstitial turn of a result button; true when an interstitial was asked for.
  bool ShowAdsOnBtn();
  static void AfterAdsOkBtn();
  void AfterReContinue();
  void ActionByAllBtns();

  // The pause: the countdown stops and the pause panel opens.
  static void PausePlay(qe::GameObject* a_oPausePanel);
  // After a result or pause panel closed: the play is no longer held (a result button's press
  // takes no interstitial turn) unless another result or pause panel is still up. The board
  // needs no word: the panel that covered it is gone.
  static void ResumePlayWhenNothingHolds();
  // The play scene's button of the item shows the stock as it is now (its badge and whether
  // a press uses the item): after the stock changed while the button stood still.
  static void RefreshItemButton(BtnType a_eType);
  // The open level counted over all chapters has reached the item's unlock (undo 3, hint 5,
  // shuffle 7: the item table of button_handler_items.cpp).
  static bool IsItemUnlocked(BtnType a_eType);

  void Awake() override;
  void readFields(const qe::FieldReader& a_oFields) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
  void RunAction();
  // The reward panel's goods become the pending ones: the chapter's coins while its reward is
  // up, else the gift box's.
  static void StagePanelReward();
  void BindClick();
  void UnlockItem();
  bool m_bIsSetup = false;
};
