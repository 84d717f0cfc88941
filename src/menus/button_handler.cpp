#include "menus/button_handler.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_tile_handler.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/func.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/storage/app_info_storage.h"
#include "framework/tables/config_tables.h"
#include "framework/tables/k_define.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "menus/list/list_actions.h"
#include "menus/list/my_list_scene_manager.h"
#include "menus/little_shop.h"
#include "menus/notice_panel.h"
#include "menus/panel_handler.h"
#include "menus/shop_purchase.h"
#include "menus/skin_ui_handler.h"
#include "menus/title/my_title_scene_manager.h"
#include "menus/zo_tutorial_front.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "play/item_manager.h"
#include "play/result_handler.h"
#include "play/reward_handler.h"
#include "play/root_scene.h"
#include "play/timer_handler.h"
#include "play/zt_reward_guage.h"
#include "services/ads/c_ads_func.h"
#include "services/ads/c_ads_manager.h"
#include "services/analytics/c_facebook_manager.h"
#include "services/analytics/m_func.h"

namespace {

// Names that give a button its type when it is set up.
constexpr std::array<std::pair<std::string_view, BtnType>, 18> kNamedTypes{{
    {"UndoBtn", BtnType::ITM_UNDO},
    {"HintBtn", BtnType::ITM_HINT},
    {"ShuffleBtn", BtnType::ITM_SHUFFLE},
    {"PauseBtn", BtnType::BTN_PAUSE},
    {"CloseBtn", BtnType::BTN_CLOSE},
    {"SetupBtn", BtnType::BTN_SETUP},
    {"ContinueBtn", BtnType::BTN_CONTINUE},
    {"RestartBtn", BtnType::BTN_RESTART},
    {"SkinBtn", BtnType::BTN_SKIN},
    {"MainBtn", BtnType::BTN_MAIN},
    {"BgmBtn", BtnType::BTN_BGM},
    {"FxBtn", BtnType::BTN_FX},
    {"VibBtn", BtnType::BTN_VIB},
    {"TutorialBtn", BtnType::BTN_TUTORIAL},
    {"TutoPrevBtn", BtnType::BTN_TUTORIAL_PREV},
    {"TutoNextBtn", BtnType::BTN_TUTORIAL_NEXT},
    {"TitleGiftBtn", BtnType::BTN_GIFT_TITLE},
    {"StoreBtn", BtnType::BTN_STORE},
}};

constexpr std::string_view kSettingPanelName = "SettingPanel";

bool InPlayScene() { return RootSceneName() == MyPlaySceneManager::kSceneName; }

// Too few coins: the root scene's own "EmptyPanel" (the title's or the play scene's) says so.
void ShowEmptyCoins() { PanelHandler::ShowEmptyPanel("TAB_NOTICE", "DESC_GOLD_EMPTY"); }

qe::GameObject* NearestPanelHandler(qe::GameObject* a_oFrom) {
  for (qe::GameObject* o = a_oFrom ? a_oFrom->parent() : nullptr; o; o = o->parent())
    if (o->getComponent<PanelHandler>()) return o;
  return nullptr;
}

// The player's stock is never below none: only a test play's -1 stands for a free item.
int StoredItemCnt(BtnType a_eType) { return std::max(0, GData::GetItemCnt(static_cast<int>(a_eType), 0)); }

bool* OpenFlagOf(UserData& a_oUser, BtnType a_eType) {
  switch (a_eType) {
    case BtnType::ITM_UNDO:
      return &a_oUser.isOpenUndo;
    case BtnType::ITM_HINT:
      return &a_oUser.isOpenHint;
    case BtnType::ITM_SHUFFLE:
      return &a_oUser.isOpenShuffle;
    default:
      return nullptr;
  }
}

void SetText(qe::GameObject* a_oLabel, const std::string& a_oText) {
  if (auto* text = a_oLabel ? a_oLabel->getComponent<qe::Text>() : nullptr) text->text = a_oText;
}

void SetChildActive(qe::GameObject* a_oParent, std::string_view a_oName, bool a_bIsActive) {
  if (qe::GameObject* child = a_oParent->findChild(a_oName)) child->setActive(a_bIsActive);
}

}  // namespace

void ButtonHandler::readFields(const qe::FieldReader& a_oFields) {
  btn.Read(a_oFields);
  panelSet.Read(a_oFields);
}

void ButtonHandler::resolveReferences(const qe::FieldReader& a_oFields) {
  panelSet.Resolve(a_oFields);
  if (auto* stage = a_oFields.getComponentRef<StageTileHandler>("stageHandle", "StageTileHandler")) stageHandle = stage;
}

void ButtonHandler::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) SetupButton();
}

void ButtonHandler::Start() {
  CComponent::Start();
  if (GData::isInitScene()) SetupTitleTabs();
}

void ButtonHandler::BindClick() {
  qe::Button* button = gameObject()->getComponent<qe::Button>();
  if (!button)
    if (qe::GameObject* zone = gameObject()->findChild("ClickZone")) button = zone->getComponent<qe::Button>();
  if (!button) return;
  qe::Handle<ButtonHandler> self(this);
  button->onClick.addListener([self] {
    if (ButtonHandler* live = self.get()) live->OnClickButton();
  });
}

void ButtonHandler::SetupButton() {
  if (m_bIsSetup) return;
  m_bIsSetup = true;
  btnName = gameObject()->name();
  for (const auto& [name, type] : kNamedTypes)
    if (name == btnName) btn.btnType = type;
  BindClick();
  const UserData& user = GData::userData();
  switch (btn.btnType) {
    case BtnType::BTN_BGM:
      ChangeOnOffImg(user.isDisableBgm);
      break;
    case BtnType::BTN_FX:
      ChangeOnOffImg(user.isDisableFxSound);
      break;
    case BtnType::BTN_VIB:
      ChangeOnOffImg(user.isDisableVibrate);
      break;
    case BtnType::BTN_SKIN_UI:
      if (qe::GameObject* panel = NearestPanelHandler(gameObject())) panelSet.clickHandlerObj = panel;
      break;
    default:
      break;
  }
  if (InPlayScene()) {
    if (IsItemType(btn.btnType)) UnlockItem();
    // Buttons the scene gave no board to (those of the panels) take the play scene's.
    if (qe::GameObject* tiles = MyPlaySceneManager::GetObj("StageTiles"); tiles && !stageHandle)
      stageHandle = tiles->getComponent<StageTileHandler>();
  }
  ChangeItemCnt(btn.btnType, true, false, 0);
}

bool ButtonHandler::IsItemUnlocked(BtnType a_eType) {
  // A designer's test play has every item, whatever the player has reached.
  return GData::isTestPlay() || GData::GetOpenGlobalLevel() >= item_rules::UnlockStage(static_cast<int>(a_eType));
}

void ButtonHandler::UnlockItem() {
  if (!IsItemUnlocked(btn.btnType)) {
    ChangeButtonActive(false, false);
    return;
  }
  ChangeButtonActive(true, true);
  if (GData::isTestPlay()) return;  // the player's first items come with the player's progress
  UserData& user = GData::userData();
  bool* opened = OpenFlagOf(user, btn.btnType);
  if (!opened || *opened) return;  // given once: the flag is saved with the record
  *opened = true;
  GData::GetItemCnt(static_cast<int>(btn.btnType), kItemUnlockGift);
}

void ButtonHandler::RefreshItemButton(BtnType a_eType) {
  for (const auto& [name, type] : kNamedTypes) {
    if (type != a_eType || !IsItemType(type)) continue;
    qe::GameObject* object = MyPlaySceneManager::GetObj(name);
    if (auto* button = object ? object->getComponent<ButtonHandler>() : nullptr)
      button->ChangeItemCnt(type, true, false, 0);
    return;
  }
}

void ButtonHandler::SetupTitleTabs() {
  if (const BtnType tab = PanelHandler::TitleTabTypeOf(gameObject()->name()); tab != BtnType::DEFAULT)
    btn.btnType = tab;
}

void ButtonHandler::ChangeButtonActive(bool a_bIsActive, bool a_bIsAlwaysOnBtnTxt) {
  SetChildActive(gameObject(), "BtnText", a_bIsAlwaysOnBtnTxt);
  SetChildActive(gameObject(), "ClickZone", a_bIsActive);
  SetChildActive(gameObject(), "StopClick", !a_bIsActive);
}

void ButtonHandler::ChangeOnOffImg(bool a_bIsOff) {
  SetChildActive(gameObject(), "BtnFgOn", !a_bIsOff);
  SetChildActive(gameObject(), "BtnFgOff", a_bIsOff);
}

void ButtonHandler::ChangeItemCnt(BtnType a_eType, int a_nAddCnt) { ChangeItemCnt(a_eType, true, false, a_nAddCnt); }

void ButtonHandler::ChangeItemCnt(BtnType a_eType, bool a_bIsActive, bool a_bIsFree, int a_nAddCnt) {
  qe::GameObject* numBg = gameObject()->findChild("NumBg");
  qe::GameObject* freeBg = gameObject()->findChild("FreeBg");
  if (!numBg || !freeBg) return;
  if (!IsItemType(a_eType)) {
    freeBg->setActive(a_bIsFree);
    numBg->setActive(!a_bIsFree);
    return;
  }
  const int stored = GData::isTestPlay() ? -1 : StoredItemCnt(a_eType);
  // A negative stock means the item is free to use.
  const int n = stored < 0 ? -1 : std::clamp(stored + a_nAddCnt, 0, kMaxBadgeCnt);
  if (n == -1) {
    numBg->setActive(!a_bIsActive);
    freeBg->setActive(a_bIsActive);
    isUseItemOk = true;
    return;
  }
  numBg->setActive(a_bIsActive);
  freeBg->setActive(!a_bIsActive);
  SetText(numBg->findDescendant("Text"), std::to_string(n));
  isUseItemOk = n != 0;
}

// --- panels and scenes

void ButtonHandler::OnShowPanel() {
  qe::GameObject* panel = panelSet.panelObj.get();
  if (!panel) return;
  if (auto* handler = panel->getComponent<PanelHandler>()) {
    handler->Setup();
    handler->OnShowPanel(panel, panelSet.isCloseParrent);
    return;
  }
  panel->setAsLastSibling();
  panel->setActive(true);
}

void ButtonHandler::ClosePanel(qe::GameObject* a_oTargetObj) {
  qe::GameObject* target = a_oTargetObj ? a_oTargetObj : panelSet.panelObj.get();
  if (!target) return;
  if (PanelKindOf(target) == PanelKind::kShop) ItemManager::tempPanelHandler() = nullptr;
  PanelHandler::SetActivePanel(target, false);
}

qe::GameObject* ButtonHandler::LoadFrontPanel(std::string_view a_oFrontName) {
  qe::GameObject* panel = panelSet.panelObj.get();
  auto* handler = panel ? panel->getComponent<PanelHandler>() : nullptr;
  return handler ? handler->LoadFrontPanel(a_oFrontName) : nullptr;
}

void ButtonHandler::GoOtherScene(std::string_view a_oSceneName, bool a_bIsStartActivityIndicator) {
  if (a_bIsStartActivityIndicator) CActivityIndicatorManager::Instance()->StartActivityIndicator();
  CSceneLoader::Instance()->LoadScene(std::string(a_oSceneName), false, false, false,
                                      CScheduleManager::Instance()->UnscaleDeltaTime(), qe::LoadSceneMode::Single);
}

void ButtonHandler::PausePlay(qe::GameObject* a_oPausePanel) {
  GAction::IS_GAME_OVER() = true;
  if (InPlayScene())
    if (qe::GameObject* timer = MyPlaySceneManager::GetObj("StageTimer"))
      if (auto* handler = timer->getComponent<TimerHandler>()) handler->ResetTimer(0);
  if (!a_oPausePanel) return;
  if (auto* panel = a_oPausePanel->getComponent<PanelHandler>()) {
    panel->Setup();
    panel->OnShowPanel(a_oPausePanel, false);
  } else {
    a_oPausePanel->setActive(true);
  }
}

void ButtonHandler::ResumePlayWhenNothingHolds() {
  for (const auto& panel : PanelHandler::openedPanels())
    if (panel && HoldsPlay(PanelKindOf(panel.get()))) return;
  GAction::IS_GAME_OVER() = false;
}

// --- the click

void ButtonHandler::OnClickButton() {
  if (!m_bIsSetup) return;  // a button of a scene opened on its own does nothing
  RunAction();
  ActionByAllBtns();
}

void ButtonHandler::RunAction() {
  UserData& user = GData::userData();
  switch (btn.btnType) {
    case BtnType::ITM_UNDO:
    case BtnType::ITM_HINT:
    case BtnType::ITM_SHUFFLE:
      UseItem(btn.btnType);
      break;
    case BtnType::BTN_PAUSE:
      PausePlay(panelSet.panelObj.get());
      break;
    case BtnType::BTN_SETUP:
    case BtnType::BTN_SKIN:
    case BtnType::BTN_GIFT_TITLE:
    case BtnType::BTN_STORE:
      OnShowPanel();
      break;
    case BtnType::BTN_CLOSE:
    case BtnType::BTN_CONTINUE:
      ClosePanel();
      ResumePlayWhenNothingHolds();
      break;
    case BtnType::BTN_RESTART:
      ShowAdsOnBtn();
      if (StageTileHandler* stage = stageHandle.get()) stage->RestartStage();
      ClosePanel();
      ResumePlayWhenNothingHolds();
      break;
    case BtnType::BTN_MAIN:
      // A test play's way home is the editor it came from.
      if (GData::isTestPlay()) {
        BackToEditor();
        break;
      }
      ShowAdsOnBtn();
      GoOtherScene(KDefine::G_SCENE_NAME_TITLE, true);
      break;
    case BtnType::BTN_BGM:
    case BtnType::BTN_FX:
    case BtnType::BTN_VIB:
      ChangeSounds(btn.btnType);
      break;
    case BtnType::BTN_LANGUAGE:
      OnLanguageBtn();
      break;
    case BtnType::BTN_TUTORIAL_PREV:
    case BtnType::BTN_TUTORIAL_NEXT:
      ZoTutorialFront::TurnPageFrom(gameObject(), btn.btnType == BtnType::BTN_TUTORIAL_NEXT);
      break;
    case BtnType::BTN_GO_TITLE:
      GoOtherScene(KDefine::G_SCENE_NAME_TITLE, false);
      break;
    case BtnType::BTN_GO_LIST:
      GoOtherScene(KDefine::G_SCENE_NAME_LIST, false);
      break;
    case BtnType::BTN_NEXT:
      OnNextBtn();
      break;
    case BtnType::BTN_GET_REWARD:
      GetReward(false);
      break;
    case BtnType::BTN_GET_REWARD_AD:
      GetReward(true);
      break;
    case BtnType::BTN_RE_CONTINUE_ADS:
      // The rewarded ad is this press's ad: an interstitial asked for as well would stand
      // behind it and greet the player when the continue should give the board back.
      OnReContinueBtn(true);
      break;
    case BtnType::BTN_RE_CONTINUE_COIN:
      ShowAdsOnBtn();
      OnReContinueBtn(false);
      break;
    case BtnType::BTN_EXIT:
      GData::isGameQuit() = true;
      GData::SaveGameData();
      qe::Engine::get().quit();
      break;
    case BtnType::BTN_TEST:
      CFacebookManager::Instance()->SendLog("TestLog", {{"Option1", "This is Test log.. "}});
      break;
    case BtnType::BTN_TITLE_START:
      GData::current_chapter() = user.openChapter;
      GData::current_lv() = user.openLevel;
      GoOtherScene(KDefine::G_SCENE_NAME_PLAY, true);
      break;
    case BtnType::BTN_GET_REWARD_SHOW_AD:
      GetRewardShowAd();
      break;
    case BtnType::BTN_FOR_TEST:
      user.openChapter = std::max(1, GData::chapterIndex());
      user.openLevel = GData::stageLimit;
      ItemManager::OnAddItems(1000000, 0, 0, 0, false);
      ChangeButtonActive(false, false);
      break;
    case BtnType::BTN_BUY_ITM:
      OnBuyItemBtn();
      break;
    case BtnType::BTN_BUY_PRODUCT:
      ShopPurchase::Buy(ShopPurchase::OfferOf(gameObject()), NearestPanelHandler(gameObject()));
      break;
    case BtnType::BTN_ADS_OK:
      OnAdsOkBtn();
      break;
    case BtnType::BTN_SKIP_FOR_TEST:
      GAction::inputAction() = InputAction::A_OPEN_RESULT;
      GData::isPlayerWin() = true;
      ClosePanel();
      break;
    case BtnType::TAB_SKIN:
    case BtnType::TAB_TILE:
    case BtnType::TAB_STORE:
    case BtnType::TAB_COIN: {
      // A tab the scene gave no panel switches the panel it sits in.
      qe::GameObject* holder =
          panelSet.clickHandlerObj ? panelSet.clickHandlerObj.get() : NearestPanelHandler(gameObject());
      if (auto* panel = holder ? holder->getComponent<PanelHandler>() : nullptr) panel->OnClickTab(btn.btnType);
      break;
    }
    case BtnType::BTN_SKIN_UI:
      SkinUiHandler::SelectSkinUi(panelSet.clickHandlerObj.get(), gameObject());
      break;
    case BtnType::BTN_SKIN_UNLOCK:
      if (InPlayScene()) ApplyUnlockedSkin();
      ClosePanel();
      break;
    case BtnType::BTN_LIST:
      if (MyListSceneManager::IsListScene()) list_actions::OnListBtn();
      break;
    case BtnType::BTN_CHAPTER_LIST:
      if (MyListSceneManager::IsListScene()) list_actions::OnChapterListBtn(gameObject());
      break;
    case BtnType::BTN_LEVEL_LIST:
      if (MyListSceneManager::IsListScene()) list_actions::OnLevelListBtn(gameObject());
      break;
    case BtnType::BTN_SUPPORT:
      OnSupport();
      break;
    case BtnType::BTN_LIKE:
      OnLikeBtn();
      break;
    case BtnType::BTN_TUTORIAL:
      OnTutorialBtn();
      break;
    case BtnType::BTN_RATE_OK:
      Func::OpenURL(CProjectInfoTable::Load().ProjectInfo().m_oStoreURL);
      ClosePanel();
      break;
    case BtnType::BTN_MORE_GAMES:
      Func::OpenURL(CProjectInfoTable::Load().ProjectInfo().m_oDeveloperURL);
      break;
    case BtnType::LAN_KO:
    case BtnType::LAN_EN:
      ChangeLanguage(btn.btnType);
      ClosePanel();  // the choice is made: the question goes away
      break;
    case BtnType::BTN_SAVE:
      OnSaveBtn();
      break;
    default:
      break;
  }
}

void ButtonHandler::UseItem(BtnType a_eType) {
  StageTileHandler* stage = stageHandle.get();
  if (!stage) return;
  // In a test play the items are free (a negative stock): the designer tries the stage with
  // every item, and the player's stock stays as it was.
  const int count = GData::isTestPlay() ? -1 : StoredItemCnt(a_eType);
  bool used = false;
  if (a_eType == BtnType::ITM_UNDO) used = stage->UndoOneTile(isUseItemOk, false, count);
  if (a_eType == BtnType::ITM_HINT) used = stage->HintOneMatch(isUseItemOk, count);
  if (a_eType == BtnType::ITM_SHUFFLE) used = stage->ShuffleStage(isUseItemOk, count);
  if (used && GData::isTestPlay()) return;
  if (used) {
    ItemManager::OnAddItems(0, a_eType == BtnType::ITM_UNDO ? -1 : 0, a_eType == BtnType::ITM_HINT ? -1 : 0,
                            a_eType == BtnType::ITM_SHUFFLE ? -1 : 0, false);
    ChangeItemCnt(a_eType, true, false, 0);
    return;
  }
  if (count != 0) return;
  // None left: the little shop offers one.
  qe::GameObject* holder = MyPlaySceneManager::GetObj("NoticePanel");
  auto* notice = holder ? holder->getComponent<NoticePanel>() : nullptr;
  if (!notice) return;
  PanelHandler::SetActivePanel(holder, true, &notice->frontPanel, "LittleShopFunc");
  notice->ShowNoticePanel("LittleShopFunc");
  static constexpr std::array<std::string_view, 3> kTitles{"TAB_UNDO", "TAB_HINT", "TAB_SHUFFLE"};
  notice->SetTitleText(kTitles[static_cast<size_t>(a_eType)], true);
  if (qe::GameObject* view = notice->GetNoticePanel("LittleShopFunc"))
    if (auto* shop = view->getComponentInChildren<LittleShop>(true)) shop->LoadItemType(a_eType);
}

void ButtonHandler::OnBuyItemBtn() {
  int price = 0;
  if (!btn.isGoodsFree) {
    // The price is the number written on the button.
    qe::GameObject* label = gameObject()->findDescendant("Text");
    auto* text = label ? label->getComponent<qe::Text>() : nullptr;
    if (text) {
      std::string digits;
      for (char c : text->text)
        if (c >= '0' && c <= '9') digits += c;
      std::from_chars(digits.data(), digits.data() + digits.size(), price);
    }
  }
  const bool priced = btn.isGoodsFree || price > 0;
  if (!priced || !IsItemType(btn.goodsType) || !GData::IsEnoughGold(price)) {
    ShowEmptyCoins();
    return;
  }
  const int count = std::max(0, btn.goodsCnt);
  ItemManager::OnAddItems(-price, btn.goodsType == BtnType::ITM_UNDO ? count : 0,
                          btn.goodsType == BtnType::ITM_HINT ? count : 0,
                          btn.goodsType == BtnType::ITM_SHUFFLE ? count : 0, false);
}

void ButtonHandler::ApplyUnlockedSkin() {
  UserData& user = GData::userData();
  const int idx = ResultHandler::skinIdx();
  if (ResultHandler::unlockType() == UnlockType::UNL_TILE_UI) {
    const auto& pictures = GData::tileUis();
    if (idx >= 0 && idx < static_cast<int>(pictures.size()) && pictures[static_cast<size_t>(idx)])
      user.current_tileSetName = SkinUiHandler::LastNamePart(pictures[static_cast<size_t>(idx)]->name);
  } else if (ResultHandler::unlockType() == UnlockType::UNL_BG_UI) {
    user.current_bgIdx = idx;
  }
}

void ButtonHandler::OnNextBtn() {
  ShowAdsOnBtn();
  const StageNumber next =
      GData::GetNormalStageLevel(GData::current_chapter(), GData::current_lv() + 1, GData::stageLimit);
  if (next.chapter <= 0 || next.level <= 0 || !GTile::IsExistStage(next.chapter, next.level)) return;
  GData::current_chapter() = next.chapter;
  GData::current_lv() = next.level;
  GoOtherScene(KDefine::G_SCENE_NAME_PLAY, true);
  ClosePanel();
}

void ButtonHandler::OnSaveBtn() {
  qe::GameObject* panel = panelSet.panelObj.get();
  qe::GameObject* view = LoadFrontPanel(kSaveViewName);
  if (StageTileHandler* stage = stageHandle.get()) {
    // The record is saved from a fresh build of the stage, as the editor would read it back.
    stage->RestartStage();
    stage->SaveStage(view);
  }
  OnShowPanel();
  // A notice panel also opens its window with the view: a window the back key closed stays
  // hidden otherwise.
  if (auto* notice = panel ? panel->getComponent<NoticePanel>() : nullptr) notice->ShowNoticePanel(kSaveViewName);
}

void ButtonHandler::BackToEditor() {
  // The flag stays set: the editor reads the test stage back, shows it and clears the flag.
  GoOtherScene(KDefine::G_SCENE_NAME_EDITOR, false);
}

void ButtonHandler::OnReContinueBtn(bool a_bIsAds) {
  if (a_bIsAds) {
    // One ad per continue: a second tap before the ad answers asks for nothing more.
    if (tempBtnHandler()) return;
    IS_RECONTINUE() = true;
    tempBtnHandler() = this;
    CAdsFunc::ShowAds(true, true);
    return;
  }
  if (!GData::IsEnoughGold(kContinueCoins)) {
    ShowEmptyCoins();
    return;
  }
  IS_RECONTINUE() = true;
  ItemManager::OnAddItems(-kContinueCoins, 0, 0, 0, false);
  AfterReContinue();
}

void ButtonHandler::AfterReContinue() {
  // A loss the bar declared again while its lose panel was up (every tile at rest runs its test
  // once more when another lands) is answered by this continue; left pending, it would open the
  // lose panel again over the tiles coming back.
  GData::ResetResult();
  ClosePanel();
  ResumePlayWhenNothingHolds();
  if (StageTileHandler* stage = stageHandle.get())
    stage->Undo4Tiles();
  else
    IS_RECONTINUE() = false;  // no board to take the tiles back: nothing is under way
}

void ButtonHandler::StagePanelReward() {
  const bool chapter = GAction::IS_SET_REWARD_GUAGE();
  ItemManager::SetAddItems(chapter ? ZtRewardGuage::kChapterRewardCoins : RewardHandler::kGiftCoins, 0, 0, 0);
}

void ButtonHandler::GetReward(bool a_bIsAds) {
  StagePanelReward();
  if (!a_bIsAds) {
    RewardHandler::CreditPendingReward(false);
  } else {
    // The pending goods now hold the chapter's coins; a later gift box pays its own.
    GAction::IS_SET_REWARD_GUAGE() = false;
    if (qe::GameObject* holder = MyPlaySceneManager::GetObj("NoticePanel"))
      if (auto* notice = holder->getComponent<NoticePanel>()) notice->ShowNoticePanel("NoticeAdsFunc");
  }
  ClosePanel();
}

void ButtonHandler::GetRewardShowAd() {
  // The ad doubles what the panel shows: the gift box's coins were taken off the pending goods
  // when its own ad was asked for, so they are staged again here. An ad closed early pays them
  // plain (reward_ads_flow).
  StagePanelReward();
  IS_DOUBLE_REWARD_ADS() = true;
  CAdsFunc::ShowAds(true, true);
  ClosePanel();
}

void ButtonHandler::OnAdsOkBtn() {
  // The gift box pays once per ad: a second tap before the ad answers asks for nothing more.
  if (!IS_REWARD_ADS_OK()) {
    ItemManager::ClearAddItems();
    IS_REWARD_ADS_OK() = true;
    CAdsFunc::ShowAds(true, false);
  }
  ClosePanel();
}

void ButtonHandler::AfterAdsOkBtn() {
  qe::GameObject* panel = MyPlaySceneManager::GetObj("RewardPanel");
  if (!panel) return;
  if (auto* handler = panel->getComponent<PanelHandler>()) {
    handler->Setup();
    handler->OnShowPanel(panel, false);
  } else {
    panel->setActive(true);
  }
}

bool ButtonHandler::ShowAdsOnBtn() {
  // A designer's test play shows no ads and leaves their count alone.
  if (GData::isTestPlay()) return false;
  if (!GAction::IS_GAME_OVER() || !GData::userData().isFrontAdsOn) return false;
  int& played = GData::adsPlayCnt();
  const bool turn = CAdsFunc::IsFrontAdsTurn(GData::adsPerPlayCount, played);
  played += 1;
  // An interstitial shown now starts the count again from itself (the ads' after-show step).
  if (turn) CAdsFunc::ShowAds(false, false);
  return turn;
}

void ButtonHandler::ChangeSounds(BtnType a_eType) {
  UserData& user = GData::userData();
  CSndManager* sound = CSndManager::Instance();
  bool isOff = false;
  if (a_eType == BtnType::BTN_BGM) {
    isOff = user.isDisableBgm = !user.isDisableBgm;
    sound->SetIsMuteBGSnd(isOff);
  } else if (a_eType == BtnType::BTN_FX) {
    isOff = user.isDisableFxSound = !user.isDisableFxSound;
    sound->SetIsMuteFXSnds(isOff);
  } else if (a_eType == BtnType::BTN_VIB) {
    isOff = user.isDisableVibrate = !user.isDisableVibrate;
    sound->SetIsDisableVibrate(isOff);
  } else {
    return;
  }
  ChangeOnOffImg(isOff);
}

// --- settings: language, support, like, tutorial

void ButtonHandler::ChangeLanguage(BtnType a_eType) {
  if (a_eType != BtnType::LAN_KO && a_eType != BtnType::LAN_EN) return;
  std::string code(a_eType == BtnType::LAN_KO ? KDefine::B_KOREA_COUNTRY_CODE : KDefine::B_UNKNOWN_COUNTRY_CODE);
  GData::userData().currentLanguage = code;
  MyTitleSceneManager::ApplyLanguage(code);
}

void ButtonHandler::OnLanguageBtn() {
  constexpr std::string_view kViewName = "LanguageFunc";
  MarkShownLanguage(LoadFrontPanel(kViewName));
  qe::GameObject* panel = panelSet.panelObj.get();
  if (auto* notice = panel ? panel->getComponent<NoticePanel>() : nullptr) {
    notice->Setup();
    notice->SetNoticeTitle(kViewName);
  }
  OnShowPanel();
}

void ButtonHandler::MarkShownLanguage(qe::GameObject* a_oView) {
  if (!a_oView) return;
  const std::string_view shown = GData::LanguageNameOf(MyTitleSceneManager::ShownLanguageCode());
  std::vector<ButtonHandler*> buttons;
  a_oView->getComponentsInChildren(buttons);
  for (ButtonHandler* button : buttons) {
    const BtnType type = button->btn.btnType;
    if (type != BtnType::LAN_KO && type != BtnType::LAN_EN) continue;
    const std::string_view language = GData::LanguageNameOf(
        type == BtnType::LAN_KO ? KDefine::B_KOREA_COUNTRY_CODE : KDefine::B_UNKNOWN_COUNTRY_CODE);
    if (qe::GameObject* mark = button->gameObject()->findChild("Selected")) mark->setActive(language == shown);
  }
}

std::string ButtonHandler::SupportMailBody(std::string_view a_oLanguageCode, std::string_view a_oDeviceModel,
                                           std::string_view a_oOS, std::string_view a_oVersion) {
  const char* ask =
      a_oLanguageCode == KDefine::B_KOREA_COUNTRY_CODE ? "문의사항을 적어주세요: " : "Please write your questions: ";
  return fmt::format("{0}\n\nDevice: {1}\nOS: {2}\nGame Version: {3}", ask, a_oDeviceModel, a_oOS, a_oVersion);
}

void ButtonHandler::OnSupport() {
  const CProjectInfoTable& project = CProjectInfoTable::Load();
  const qe::Device& device = qe::Engine::get().device();
  // The player writes in the language the game speaks to them, which may not be the device's.
  const std::string body = SupportMailBody(MyTitleSceneManager::ShownLanguageCode(), device.deviceModel(),
                                           device.operatingSystem(), project.ProjectInfo().m_oBuildVersion);
  Func::SendMail(project.ProjectInfo().m_oSupportMail, "Support: [" + project.m_oProductName + "]", body);
}

void ButtonHandler::OnLikeBtn() {
  if (RootSceneName() != MyTitleSceneManager::kSceneName) return;
  auto& objs = MyTitleSceneManager::objs();
  const auto found = objs.find("NoticePanel");
  qe::GameObject* holder = found != objs.end() ? found->second.get() : nullptr;
  if (auto* notice = holder ? holder->getComponent<NoticePanel>() : nullptr) notice->ShowNoticePanel("LikeFunc");
}

void ButtonHandler::OnTutorialBtn() {
  for (qe::GameObject* o = gameObject()->parent(); o; o = o->parent()) {
    if (o->name() != kSettingPanelName) continue;
    PanelHandler::SetActivePanel(o, false);
    break;
  }
  OnShowPanel();
  qe::GameObject* panel = panelSet.panelObj.get();
  if (!panel) return;
  // The pages' keeper sits on "TutorialFront" itself or on an object above it in the panel.
  ZoTutorialFront* front = nullptr;
  if (qe::GameObject* pages = panel->findDescendant("TutorialFront"))
    front = pages->getComponentInParent<ZoTutorialFront>();
  if (!front || !front->gameObject()->isDescendantOf(panel))
    front = panel->getComponentInChildren<ZoTutorialFront>(true);
  if (front) front->SetupTutorials();
}

void ButtonHandler::ActionByAllBtns() {
  qe::GameObject* panel = panelSet.panelObj.get();
  if (!panel) return;
  const PanelKind kind = PanelKindOf(panel);
  const char* event = kind == PanelKind::kWin ? "c_scene_clear" : kind == PanelKind::kLose ? "c_scene_failed" : nullptr;
  if (event) MFunc::SendLog(event, {{"option1", GData::GetStrStage()}, {"option2", btnName}});
}
