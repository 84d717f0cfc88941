/*
 * Sets up a button of the game's screens, keeps its badges and pictures current, and answers its
 * click. SetupButton settles the type, hooks the click and draws the first state; until it has
 * run, clicks are ignored. A click goes through button_actions, which picks the action by
 * btn.btnType, and then an event is logged if the button's panel is a win or lose panel. The
 * panel, scene and pause methods work on panelSet and the shared play state.
 */
#include "menus/button_handler.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "board/stage_tile_handler.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "menus/button_actions.h"
#include "menus/button_handler_parts.h"
#include "menus/panel_handler.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "play/item_manager.h"
#include "play/root_scene.h"
#include "play/timer_handler.h"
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

void SetText(qe::GameObject* a_oLabel, const std::string& a_oText) {
  // A null label or one without a Text is skipped, so ChangeItemCnt can hand over its search
  // result unchecked.
  if (auto* text = a_oLabel ? a_oLabel->getComponent<qe::Text>() : nullptr) text->text = a_oText;
}

void SetChildActive(qe::GameObject* a_oParent, std::string_view a_oName, bool a_bIsActive) {
  if (qe::GameObject* child = a_oParent->findChild(a_oName)) child->setActive(a_bIsActive);
}

}  // namespace

namespace button_parts {

bool InPlayScene() { return RootSceneName() == MyPlaySceneManager::kSceneName; }

void ShowEmptyCoins() { PanelHandler::ShowEmptyPanel("TAB_NOTICE", "DESC_GOLD_EMPTY"); }

qe::GameObject* NearestPanelHandler(qe::GameObject* a_oFrom) {
  // The walk starts at the parent, so a PanelHandler on a_oFrom itself does not count.
  for (qe::GameObject* o = a_oFrom ? a_oFrom->parent() : nullptr; o; o = o->parent())
    if (o->getComponent<PanelHandler>()) return o;
  return nullptr;
}

void ShowPanel(qe::GameObject* a_oPanel) {
  if (auto* handler = a_oPanel->getComponent<PanelHandler>()) {
    handler->Setup();
    handler->OnShowPanel(a_oPanel, false);
  } else {
    a_oPanel->setActive(true);
  }
}

int StoredItemCnt(BtnType a_eType) { return std::max(0, GData::GetItemCnt(static_cast<int>(a_eType), 0)); }

}  // namespace button_parts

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
  // When this is false the button has no listener and ignores clicks until SetupButton is called
  // from elsewhere.
  if (GData::isInitScene()) SetupButton();
}

void ButtonHandler::BindClick() {
  qe::Button* button = gameObject()->getComponent<qe::Button>();
  if (!button)
    if (qe::GameObject* zone = gameObject()->findChild("ClickZone")) button = zone->getComponent<qe::Button>();
  if (!button) return;
  // The listener holds a handle instead of this, because the Button may outlive the handler; once
  // the handler is gone, the click does nothing.
  qe::Handle<ButtonHandler> self(this);
  button->onClick.addListener([self] {
    if (ButtonHandler* live = self.get()) live->OnClickButton();
  });
}

void ButtonHandler::SetupButton() {
  // A second run would add a second listener, and each click would then act twice.
  if (m_bIsSetup) return;
  m_bIsSetup = true;
  btnName = gameObject()->name();
  // A listed object name overrides the type read from the scene. This has to come before the
  // switch and the item checks below, which go by btn.btnType.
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
      // The nearest panel above replaces a clickHandlerObj set in the scene; with none above, the
      // scene's stays.
      if (qe::GameObject* panel = button_parts::NearestPanelHandler(gameObject())) panelSet.clickHandlerObj = panel;
      break;
    default:
      break;
  }
  if (button_parts::InPlayScene()) {
    if (IsItemType(btn.btnType)) UnlockItem();
    // Buttons the scene gave no board to (those of the panels) take the play scene's.
    if (qe::GameObject* tiles = MyPlaySceneManager::GetObj("StageTiles"); tiles && !stageHandle)
      stageHandle = tiles->getComponent<StageTileHandler>();
  }
  ChangeItemCnt(btn.btnType, true, false, 0);
}

// The label follows its own flag, not the active one: (false, true) keeps BtnText on while
// StopClick takes ClickZone's place.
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
  // A button without both badges ends here, which lets SetupButton call this whatever the type;
  // isUseItemOk then keeps its value.
  if (!numBg || !freeBg) return;
  if (!IsItemType(a_eType)) {
    freeBg->setActive(a_bIsFree);
    numBg->setActive(!a_bIsFree);
    return;
  }
  // StoredItemCnt never goes below 0, so -1 arises in test play alone, and the item then stays
  // usable whatever a_nAddCnt is. Otherwise a_nAddCnt alters just the number shown, not the stored
  // count: with 2 stored, adding -5 is clamped to 0 and isUseItemOk turns false.
  const int stored = GData::isTestPlay() ? -1 : button_parts::StoredItemCnt(a_eType);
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
  // A panel without a PanelHandler is only moved to the end of its siblings and switched on;
  // isCloseParrent has no effect on it.
  panel->setAsLastSibling();
  panel->setActive(true);
}

void ButtonHandler::ClosePanel(qe::GameObject* a_oTargetObj) {
  qe::GameObject* target = a_oTargetObj ? a_oTargetObj : panelSet.panelObj.get();
  if (!target) return;
  // Closing the shop also clears the panel handler shared through ItemManager, whichever button
  // closes it.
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
  PlayStatus::OnPaused();
  if (button_parts::InPlayScene())
    if (qe::GameObject* timer = MyPlaySceneManager::GetObj("StageTimer"))
      if (auto* handler = timer->getComponent<TimerHandler>()) handler->ResetTimer(0);
  if (a_oPausePanel) button_parts::ShowPanel(a_oPausePanel);
}

// One open panel that holds play is enough to keep it paused: with two such panels open, closing
// the first changes nothing. A panel still listed counts as open, so call this after the closing
// one has left the list.
void ButtonHandler::ResumePlayWhenNothingHolds() {
  for (const auto& panel : PanelHandler::openedPanels())
    if (panel && HoldsPlay(PanelKindOf(panel.get()))) return;
  PlayStatus::OnHoldingPanelsClosed();
}

// --- the click

void ButtonHandler::OnClickButton() {
  if (!m_bIsSetup) return;  // a button of a scene opened on its own does nothing
  RunAction();
  ActionByAllBtns();
}

void ButtonHandler::RunAction() { button_actions::Run(*this); }

void ButtonHandler::ActionByAllBtns() {
  // This runs after the button's action, so it sees panelSet as the action left it.
  qe::GameObject* panel = panelSet.panelObj.get();
  if (!panel) return;
  const PanelKind kind = PanelKindOf(panel);
  // Panels of other kinds leave event null and send nothing.
  const char* event = kind == PanelKind::kWin ? "c_scene_clear" : kind == PanelKind::kLose ? "c_scene_failed" : nullptr;
  if (event) MFunc::SendLog(event, {{"option1", GData::GetStrStage()}, {"option2", btnName}});
}
