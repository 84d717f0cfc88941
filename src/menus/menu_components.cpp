/*
 * Connects the menus to the rest of the game in two steps: one function registers the component
 * types by name, the other hands plain functions to the board and the play rules. Through those
 * hooks the board switches the item buttons, and the play rules open and close panels, show
 * notices and ask whether a decision is pending, without including the menu classes themselves.
 * The helpers in the unnamed namespace adapt the panel and button classes to the hooks'
 * signatures.
 */
#include "menus/menu_components.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "board/my_play_scene_manager.h"
#include "menus/button_handler.h"
#include "menus/close_button_handler.h"
#include "menus/coin_flight.h"
#include "menus/go_title_btn_handler.h"
#include "menus/key_manager.h"
#include "menus/little_shop.h"
#include "menus/local_broad_caster.h"
#include "menus/my_button_ux.h"
#include "menus/notice_panel.h"
#include "menus/panel_handler.h"
#include "menus/popup_handler.h"
#include "menus/reward_ads_flow.h"
#include "menus/reward_get_buttons.h"
#include "menus/shop_row.h"
#include "menus/skin_ui_handler.h"
#include "menus/text_auto_update.h"
#include "menus/text_handler.h"
#include "menus/zo_game_coin.h"
#include "menus/zo_tutorial_front.h"
#include "platform/scene/component_registry.h"
#include "play/play_panel_hooks.h"

namespace {

// Switching off applies to all three item buttons; switching on also asks whether each item is
// unlocked. With the hint still locked, a call with true enables undo and shuffle and passes false
// for the hint. A button that cannot be found is skipped, so the others still change.
void ChangeItemsActive(bool a_bIsActive) {
  static constexpr std::array<std::string_view, 3> kItemButtons{"UndoBtn", "HintBtn", "ShuffleBtn"};
  for (std::string_view name : kItemButtons) {
    qe::GameObject* object = MyPlaySceneManager::GetObj(name);
    auto* button = object ? object->getComponent<ButtonHandler>() : nullptr;
    if (!button) continue;
    // An item still locked by progress stays locked when the others come back.
    const bool on = a_bIsActive && ButtonHandler::IsItemUnlocked(button->btn.btnType);
    // Both arguments carry the same value, so the two states of a button never part here.
    button->ChangeButtonActive(on, on);
  }
}

// The notices that stand over the board and wait for the player: the notice panel (its views:
// the little shop, the ad offer, ...), the empty-coins notice and the reward panel.
bool IsDecisionOpen() {
  static constexpr std::array<std::string_view, 3> kDecisionPanels{"NoticePanel", "EmptyPanel", "RewardPanel"};
  // Null is accepted because a panel at the top of the hierarchy has no parent to test.
  const auto isDecision = [](const qe::GameObject* a_oObject) {
    return a_oObject &&
           std::find(kDecisionPanels.begin(), kDecisionPanels.end(), a_oObject->name()) != kDecisionPanels.end();
  };
  // The stack keeps a notice panel's window ("Panel") as well as the panel itself.
  for (const auto& entry : PanelHandler::openedPanels()) {
    // The stack holds handles, so an entry may have lost its object and is then passed over.
    const qe::GameObject* panel = entry.get();
    // An entry counts only while it is visible, so a hidden panel still on the stack does not hold
    // up play. For a window "Panel" below "NoticePanel" its own name fails the test and the
    // parent's name matches.
    if (panel && panel->activeInHierarchy() && (isDecision(panel) || isDecision(panel->parent()))) return true;
  }
  return false;
}

// A result panel goes on the stack whether or not it carries a panel handler of its own.
void ShowPanel(qe::GameObject* a_oPanel) {
  // Setup runs before the panel is pushed and shown; an object without a handler goes straight to
  // the stack.
  if (auto* panel = a_oPanel->getComponent<PanelHandler>()) panel->Setup();
  PanelHandler::PushAndShow(a_oPanel);
}
void ClosePanel(qe::GameObject* a_oPanel) { PanelHandler::SetActivePanel(a_oPanel, false); }

// Opens the notice panel, switches it to the view of the given type and returns that view's
// object, so that the caller can go on working with it. The result is null when the panel or its
// component cannot be found, and nothing is shown then.
qe::GameObject* ShowNotice(std::string_view a_oNoticeType) {
  qe::GameObject* object = MyPlaySceneManager::GetObj("NoticePanel");
  auto* notice = object ? object->getComponent<NoticePanel>() : nullptr;
  if (!notice) return nullptr;
  // The panel is made active before its view is chosen.
  PanelHandler::SetActivePanel(object, true);
  notice->ShowNoticePanel(a_oNoticeType);
  return notice->GetNoticePanel(a_oNoticeType);
}

}  // namespace

// Both hook sets are taken by reference and their fields overwritten, so calling this again after
// a reset simply fills the same fields with the same functions.
void InstallMenuHooks() {
  MyPlaySceneManager::STHooks& board = MyPlaySceneManager::Hooks();
  board.m_oChangeItemsActive = ChangeItemsActive;
  board.m_oShowEmptyPanel = &PanelHandler::ShowEmptyPanel;
  board.m_oShowTutorialPage = &ZoTutorialFront::ShowTutorialPage;
  PlayPanelHooks::State& play = PlayPanelHooks::Hooks();
  play.m_oShowPanel = ShowPanel;
  play.m_oClosePanel = ClosePanel;
  play.m_oShowNotice = ShowNotice;
  play.m_oIsDecisionOpen = IsDecisionOpen;
  reward_ads_flow::Install();
}

// The string is the key a component is looked up by, kept apart from the C++ class name; a new
// menu component needs its own line here before it can be created by name.
void RegisterMenuComponents() {
  qe::ComponentRegistry::add<TextAutoUpdate>("TextAutoUpdate");
  qe::ComponentRegistry::add<TextHandler>("TextHandler");
  qe::ComponentRegistry::add<ZoGameCoin>("ZoGameCoin");
  qe::ComponentRegistry::add<CoinFlight>("CoinFlight");
  qe::ComponentRegistry::add<ZoTutorialFront>("ZoTutorialFront");
  qe::ComponentRegistry::add<MyButtonUx>("MyButtonUx");
  qe::ComponentRegistry::add<ButtonHandler>("ButtonHandler");
  qe::ComponentRegistry::add<PanelHandler>("PanelHandler");
  qe::ComponentRegistry::add<SkinUiHandler>("SkinUiHandler");
  qe::ComponentRegistry::add<NoticePanel>("NoticePanel");
  qe::ComponentRegistry::add<PopupHandler>("PopupHandler");
  qe::ComponentRegistry::add<LocalBroadCaster>("LocalBroadCaster");
  qe::ComponentRegistry::add<KeyManager>("KeyManager");
  qe::ComponentRegistry::add<LittleShop>("LittleShop");
  qe::ComponentRegistry::add<ShopRow>("ShopRow");
  qe::ComponentRegistry::add<RewardGetButtons>("RewardGetButtons");
  qe::ComponentRegistry::add<CloseButtonHandler>("CloseButtonHandler");
  qe::ComponentRegistry::add<GoTitleBtnHandler>("GoTitleBtnHandler");
}
