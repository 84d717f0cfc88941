// The settings: sound toggles, the language, the tutorial, the support mail, the like question
// and the store's pages.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "board/g_data.h"
#include "framework/core/func.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/tables/config_tables.h"
#include "framework/tables/k_define.h"
#include "menus/button_actions.h"
#include "menus/button_handler.h"
#include "menus/notice_panel.h"
#include "menus/panel_handler.h"
#include "menus/title/my_title_scene_manager.h"
#include "menus/zo_tutorial_front.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "play/root_scene.h"

namespace {

constexpr std::string_view kSettingPanelName = "SettingPanel";
// The mail's greeting when no text table is at hand.
constexpr std::string_view kSupportAskFallback = "Please write your questions:";

// One action for the three toggles; the button's own type tells ChangeSounds which flag to flip.
void OnSoundBtn(ButtonHandler& a_oBtn) { a_oBtn.ChangeSounds(a_oBtn.btn.btnType); }

void OnLanguageChoice(ButtonHandler& a_oBtn) {
  a_oBtn.ChangeLanguage(a_oBtn.btn.btnType);
  a_oBtn.ClosePanel();  // the choice is made: the question goes away
}

// Both page buttons share this action: the flag is true for BTN_TUTORIAL_NEXT and false for
// BTN_TUTORIAL_PREV. The pages are looked up from the pressed button's object, so no panel
// reference is needed.
void OnTutorialPageBtn(ButtonHandler& a_oBtn) {
  ZoTutorialFront::TurnPageFrom(a_oBtn.gameObject(), a_oBtn.btn.btnType == BtnType::BTN_TUTORIAL_NEXT);
}

void OnRateOkBtn(ButtonHandler& a_oBtn) {
  Func::OpenURL(CProjectInfoTable::Load().ProjectInfo().m_oStoreURL);
  a_oBtn.ClosePanel();
}

constexpr ButtonAction kRows[] = {
    {BtnType::BTN_BGM, OnSoundBtn},
    {BtnType::BTN_FX, OnSoundBtn},
    {BtnType::BTN_VIB, OnSoundBtn},
    {BtnType::BTN_LANGUAGE, [](ButtonHandler& a_oBtn) { a_oBtn.OnLanguageBtn(); }},
    {BtnType::LAN_KO, OnLanguageChoice},
    {BtnType::LAN_EN, OnLanguageChoice},
    {BtnType::BTN_TUTORIAL, [](ButtonHandler& a_oBtn) { a_oBtn.OnTutorialBtn(); }},
    {BtnType::BTN_TUTORIAL_PREV, OnTutorialPageBtn},
    {BtnType::BTN_TUTORIAL_NEXT, OnTutorialPageBtn},
    {BtnType::BTN_SUPPORT, [](ButtonHandler& a_oBtn) { a_oBtn.OnSupport(); }},
    {BtnType::BTN_LIKE, [](ButtonHandler& a_oBtn) { a_oBtn.OnLikeBtn(); }},
    {BtnType::BTN_RATE_OK, OnRateOkBtn},
    {BtnType::BTN_MORE_GAMES,
     [](ButtonHandler&) { Func::OpenURL(CProjectInfoTable::Load().ProjectInfo().m_oDeveloperURL); }},
};

}  // namespace

std::span<const ButtonAction> button_actions::SettingsAndLinks() { return kRows; }

// The record stores each setting as "disabled", so one value serves the flag, the sound manager
// and the button's image. With music on, isDisableBgm is false; a press makes it true, mutes the
// background sound and passes true to ChangeOnOffImg. The next press turns all three back.
void ButtonHandler::ChangeSounds(BtnType a_eType) {
  UserData& user = GData::userData();
  CSndManager* sound = CSndManager::Instance();
  bool isOff = false;
  if (a_eType == BtnType::BTN_BGM) {
    // The flag is flipped and the new value kept in isOff in one step, so what is stored and what
    // is applied can't differ.
    isOff = user.isDisableBgm = !user.isDisableBgm;
    sound->SetIsMuteBGSnd(isOff);
  } else if (a_eType == BtnType::BTN_FX) {
    isOff = user.isDisableFxSound = !user.isDisableFxSound;
    sound->SetIsMuteFXSnds(isOff);
  } else if (a_eType == BtnType::BTN_VIB) {
    isOff = user.isDisableVibrate = !user.isDisableVibrate;
    sound->SetIsDisableVibrate(isOff);
  } else {
    // Another type leaves before the image is touched; falling through would show that button as
    // on.
    return;
  }
  ChangeOnOffImg(isOff);
}

// The choice goes into the player's record and is then applied to the texts. Any type but the two
// language buttons is ignored, so the second half of the conditional below can only mean LAN_EN.
void ButtonHandler::ChangeLanguage(BtnType a_eType) {
  if (a_eType != BtnType::LAN_KO && a_eType != BtnType::LAN_EN) return;
  std::string code(a_eType == BtnType::LAN_KO ? KDefine::B_KOREA_COUNTRY_CODE : KDefine::B_UNKNOWN_COUNTRY_CODE);
  GData::userData().currentLanguage = code;
  MyTitleSceneManager::ApplyLanguage(code);
}

// The view is loaded and its tick set before the panel opens, so the player doesn't see an
// outdated choice. A panel without a NoticePanel skips the title but is still opened.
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
  // Languages are compared by name rather than by code, so a shown code that differs from a
  // button's code still ticks that button when both stand for the same language.
  const std::string_view shown = GData::LanguageNameOf(MyTitleSceneManager::ShownLanguageCode());
  std::vector<ButtonHandler*> buttons;
  a_oView->getComponentsInChildren(buttons);
  for (ButtonHandler* button : buttons) {
    const BtnType type = button->btn.btnType;
    if (type != BtnType::LAN_KO && type != BtnType::LAN_EN) continue;
    const std::string_view language = GData::LanguageNameOf(type == BtnType::LAN_KO ? KDefine::B_KOREA_COUNTRY_CODE
                                                                                    : KDefine::B_UNKNOWN_COUNTRY_CODE);
    // The mark is set both ways, which also clears the tick left from an earlier choice. A button
    // without a "Selected" child is passed over.
    if (qe::GameObject* mark = button->gameObject()->findChild("Selected")) mark->setActive(language == shown);
  }
}

// Built from its arguments and the text table alone, without asking the device or the project.
// Model "X1", system "OS 9" and version "1.2" give the greeting, an empty line, then "Device: X1",
// "OS: OS 9" and "Game Version: 1.2" on lines of their own.
std::string ButtonHandler::SupportMailBody(std::string_view a_oLanguageCode, std::string_view a_oDeviceModel,
                                           std::string_view a_oOS, std::string_view a_oVersion) {
  // A missing text falls back to the English greeting, so the mail still opens with a request.
  const std::string ask =
      GData::TextInLanguage(a_oLanguageCode, "DESC_SUPPORT_MAIL").value_or(std::string(kSupportAskFallback));
  return fmt::format("{0} \n\nDevice: {1}\nOS: {2}\nGame Version: {3}", ask, a_oDeviceModel, a_oOS, a_oVersion);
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
  // The notice is looked up among the title scene's objects, so under any other root scene the
  // press does nothing.
  if (RootSceneName() != MyTitleSceneManager::kSceneName) return;
  auto& objs = MyTitleSceneManager::objs();
  // Looked up with find, because indexing the map would add an empty entry when the panel is
  // missing.
  const auto found = objs.find("NoticePanel");
  qe::GameObject* holder = found != objs.end() ? found->second.get() : nullptr;
  if (auto* notice = holder ? holder->getComponent<NoticePanel>() : nullptr) notice->ShowNoticePanel("LikeFunc");
}

// Closes the settings the button sits in, opens the tutorial panel, then sets up its pages. A
// button outside any settings panel skips the first step and still opens the tutorial.
void ButtonHandler::OnTutorialBtn() {
  // Climbs from the button's parent and stops at the nearest object with the settings panel's
  // name, so nothing further up is closed.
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
  // The search upwards from the pages can climb past the panel and find a keeper that belongs to
  // something else. Such a find is dropped, and the panel's own children are searched instead, as
  // they are when "TutorialFront" is missing.
  if (!front || !front->gameObject()->isDescendantOf(panel))
    front = panel->getComponentInChildren<ZoTutorialFront>(true);
  if (front) front->SetupTutorials();
}
