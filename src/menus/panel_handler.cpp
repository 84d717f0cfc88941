/*
 * Runs the open-panel stack and the set-up, tabs, titles and front views that panels share. Setup
 * does its work once, from Awake or from the first SetActivePanel that shows the panel, and its
 * isAwake flag steers later title and redraw steps. SetActivePanel and OnShowPanel put panels on
 * the stack; SetActivePanel and ClosePanel take them off. A tab press enters at OnClickTab, which
 * moves the tabs and title before it redraws the skin cells and the shop page.
 */
#include "menus/panel_handler.h"

#include <algorithm>
#include <string>

#include "board/cache_objs_cs.h"
#include "board/g_data.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/tables/localizer.h"
#include "menus/button_handler.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"

namespace {

constexpr std::string_view kNoticePanelName = "NoticePanel";
constexpr std::string_view kNoticeTitleKey = "TAB_NOTICE";

bool IsTabType(BtnType a_eType) {
  return a_eType == BtnType::TAB_SKIN || a_eType == BtnType::TAB_TILE || a_eType == BtnType::TAB_STORE ||
         a_eType == BtnType::TAB_COIN;
}

// Every descendant that is a tab (its button's type, set in the scene, is a tab type), under its
// type.
void CollectTabs(qe::GameObject* a_oObject, std::map<BtnType, qe::Handle<qe::GameObject>>& a_oTabs) {
  for (const auto& child : a_oObject->children()) {
    if (auto* button = child->getComponent<ButtonHandler>(); button && IsTabType(button->btn.btnType))
      a_oTabs[button->btn.btnType] = child.get();  // a later tab replaces an earlier
    CollectTabs(child.get(), a_oTabs);
  }
}

}  // namespace

qe::GameObject* PanelHandler::TopPanel() {
  auto& stack = openedPanels();
  // Dead handles are swept out before back() is read, or a destroyed panel on top would hide the
  // live one below it.
  std::erase_if(stack, [](const qe::Handle<qe::GameObject>& h) { return !h; });
  return stack.empty() ? nullptr : stack.back().get();
}

void PanelHandler::readFields(const qe::FieldReader& a_oFields) {
  if (auto word = a_oFields.getString("kind")) {
    if (auto named = PanelKindNamed(*word))
      kind = *named;
    else
      a_oFields.error("kind: no panel kind \"" + *word + "\"");
  }
  a_oFields.read("isUseTitleTabs", titleTab.isUseTitleTabs);
  titleTab.defaultTab = ReadBtnType(a_oFields, "defaultTab", titleTab.defaultTab);
  a_oFields.read("isUseFrontPanel", frontPanel.isUseFrontPanel);
  a_oFields.read("visibleFrontName", frontPanel.visibleFrontName);
  ReadSkinFields(a_oFields);
}

void PanelHandler::resolveReferences(const qe::FieldReader& a_oFields) {
  if (a_oFields.has("frontObj")) frontPanel.frontObj = a_oFields.getObject("frontObj");
  if (a_oFields.has("initPosObj")) skinUi.initPosObj = a_oFields.getObject("initPosObj");
}

void PanelHandler::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) Setup();
}

void PanelHandler::Setup() {
  if (isAwake) return;
  SetupPanel();
  // Set after SetupPanel, so during set-up the flag is still false; ChangeTabActive uses that to
  // look up a title not yet found. Load already runs with it true.
  isAwake = true;
  Load();
}

void PanelHandler::FindTitleText() {
  if (qe::GameObject* title = gameObject()->findDescendant("TitleBg"))
    if (qe::GameObject* label = title->findDescendant("Text")) titleText = label->getComponent<CLocalizer>();
}

void PanelHandler::SetupPanel() {
  if (titleTab.isUseTitleTabs) {
    CollectTabs(gameObject(), titleTabs);
    FindTitleText();
  }
  if (skinUi.isUseSkinUI) SetupSkinUi();
  // Comes last because OnClickTab works on the tabs, the title and the skin cells gathered above.
  if (titleTab.defaultTab != BtnType::DEFAULT) OnClickTab(titleTab.defaultTab);
}

void PanelHandler::PushAndShow(qe::GameObject* a_oPanelObj) {
  auto& stack = openedPanels();
  if (std::find(stack.begin(), stack.end(), a_oPanelObj) == stack.end()) stack.emplace_back(a_oPanelObj);
  a_oPanelObj->setAsLastSibling();
  a_oPanelObj->setActive(true);
}

// A window inside the panel (a notice's "Panel") goes with it: hidden, it could not be closed.
void PanelHandler::RemoveFromStack(qe::GameObject* a_oPanelObj) {
  // The null test must come first, since the last test looks through the handle. An object that is
  // not on the stack is simply not found, so hiding a closed panel does no harm.
  std::erase_if(openedPanels(), [a_oPanelObj](const qe::Handle<qe::GameObject>& h) {
    return !h || h == a_oPanelObj || h->isDescendantOf(a_oPanelObj);
  });
}

void PanelHandler::SetActivePanel(qe::GameObject* a_oPanelObj, bool a_bIsActive, FrontPanel* a_oFrontPanel,
                                  std::string_view a_oFrontName) {
  if (!a_oPanelObj) return;
  if (auto* panel = a_oPanelObj->getComponent<PanelHandler>()) {
    if (a_bIsActive) {
      auto& stack = openedPanels();
      if (std::find(stack.begin(), stack.end(), a_oPanelObj) == stack.end()) stack.emplace_back(a_oPanelObj);
      // Set-up and the choice of front view happen while the object may still be hidden, so it
      // appears with its contents already in place.
      panel->Setup();
      if (a_oFrontPanel && a_oFrontPanel->isUseFrontPanel) {
        a_oFrontPanel->visibleFrontName = std::string(a_oFrontName);
        LoadFrontPanel(*a_oFrontPanel);
      }
    } else {
      RemoveFromStack(a_oPanelObj);
      // A notice may have put its own title on the panel; the shared title goes back on here.
      if (a_oPanelObj->name() == kNoticePanelName) panel->SetTitleText(kNoticeTitleKey, true);
    }
    a_oPanelObj->setAsLastSibling();
    a_oPanelObj->setActive(a_bIsActive);
    return;
  }
  // An object without a PanelHandler is shown but not stacked here, so the back key reaches it
  // only if PushAndShow has added it.
  if (a_bIsActive) {
    a_oPanelObj->setAsLastSibling();
    a_oPanelObj->setActive(true);
    return;
  }
  // A view inside a panel (a notice's window): its panel closes it.
  qe::GameObject* parent = a_oPanelObj->parent();
  // NoticePanel::ClosePanel calls this method again with the holder as the target. The holder has
  // a PanelHandler, so that second call takes the branch above and the round ends.
  if (auto* owner = parent ? parent->getComponent<PanelHandler>() : nullptr;
      owner && parent->name() == kNoticePanelName) {
    owner->ClosePanel(a_oPanelObj);
    return;
  }
  RemoveFromStack(a_oPanelObj);
  a_oPanelObj->setActive(false);
}

void PanelHandler::SetLabel(qe::GameObject* a_oLabel, std::string_view a_oValue, bool a_bIsLocalText) {
  if (!a_oLabel) return;
  qe::GameObject* holder = a_oLabel->getComponent<qe::Text>() ? a_oLabel : a_oLabel->findDescendant("Text");
  if (!holder) return;
  auto* localizer = holder->getComponent<CLocalizer>();
  // A label that has no localizer gets one the first time it shows a key; plain text does not add
  // one.
  if (a_bIsLocalText) {
    if (!localizer) localizer = holder->addComponent<CLocalizer>();
    localizer->SetKey(std::string(a_oValue));
    localizer->SetString(a_oValue);
    return;
  }
  // Plain text stays when the language changes.
  if (localizer) localizer->SetKey("");
  if (auto* text = holder->getComponent<qe::Text>()) text->text = std::string(a_oValue);
}

void PanelHandler::SetTitleText(std::string_view a_oValue, bool a_bIsLocalText) {
  qe::GameObject* title = gameObject()->findDescendant("TitleBg");
  if (!title) return;
  qe::GameObject* label = title->findDescendant("Text");
  if (gameObject()->name() == "ListPanel") {
    // "Chapter 3": the second word is the number, never localised.
    auto* text = label ? label->getComponent<qe::Text>() : nullptr;
    if (!text) return;
    // With the value "12", "Chapter 3" has its space at 7, so the text from 8 on is replaced and
    // gives "Chapter 12". In "Chapter 3 / 9" the next space is at 9, so one character goes and the
    // rest stays. A title without a space is left as it is.
    const size_t first = text->text.find(' ');
    if (first == std::string::npos) return;
    const size_t second = text->text.find(' ', first + 1);
    text->text.replace(first + 1, second == std::string::npos ? std::string::npos : second - first - 1, a_oValue);
    return;
  }
  SetLabel(label, a_oValue, a_bIsLocalText);
}

void PanelHandler::SetMessageText(std::string_view a_oTargetName, std::string_view a_oValue, bool a_bIsLocalText) {
  SetLabel(gameObject()->findDescendant(a_oTargetName), a_oValue, a_bIsLocalText);
}

void PanelHandler::OnShowPanel(bool a_bIsCloseParrent) { OnShowPanel(gameObject(), a_bIsCloseParrent); }

void PanelHandler::OnShowPanel(qe::GameObject* a_oPanelObj, bool a_bIsCloseParrent) {
  if (!a_oPanelObj) return;
  // Only the panel's own object is redrawn; an inner window, such as the one NoticePanel passes,
  // is not. Before set-up there is nothing to redraw.
  if (a_oPanelObj == gameObject() && isAwake) RedrawOnShow();
  // The old top is closed before the new panel is pushed, while TopPanel can still find it. With a
  // handler it closes through the virtual ClosePanel; without one, SetActivePanel looks for an
  // owning notice panel.
  if (a_bIsCloseParrent)
    if (qe::GameObject* top = TopPanel(); top && top != a_oPanelObj) {
      if (auto* handler = top->getComponent<PanelHandler>())
        handler->ClosePanel(top);
      else
        SetActivePanel(top, false);
    }
  PushAndShow(a_oPanelObj);
}

// A shop or skin panel shown again starts on its default tab as on its first showing: a purchase
// or a stage won since may have changed its rows or its locks. A shop registers itself again
// (its close forgot it).
void PanelHandler::RedrawOnShow() {
  if (!IsShopPanel() && !skinUi.isUseSkinUI) return;
  if (titleTab.defaultTab != BtnType::DEFAULT) OnClickTab(titleTab.defaultTab);
  Load();
}

void PanelHandler::ClosePanel(qe::GameObject* a_oTargetObj) {
  qe::GameObject* target = a_oTargetObj ? a_oTargetObj : gameObject();
  RemoveFromStack(target);
  target->setActive(false);
}

void PanelHandler::ShowEmptyPanel(std::string_view a_oTitleKey, std::string_view a_oMessageKey) {
  CacheObjsCs::ObjTable* table = CacheObjsCs::TableFor(CSceneManager::RootSceneName());
  // Without a table this iterator belongs to no container, so the next line tests the table before
  // comparing the iterator with end().
  const auto found = table ? table->find("EmptyPanel") : CacheObjsCs::ObjTable::iterator();
  qe::GameObject* object = table && found != table->end() ? found->second.get() : nullptr;
  auto* panel = object ? object->getComponent<PanelHandler>() : nullptr;
  if (!panel) return;
  // The panel comes straight from the cache and is shown through OnShowPanel, which does not run
  // the set-up itself.
  panel->Setup();
  panel->SetTitleText(a_oTitleKey, true);
  panel->SetMessageText("NoticeTxt", a_oMessageKey, true);
  panel->OnShowPanel(false);
}

void PanelHandler::PopOpendPanel() {
  qe::GameObject* top = TopPanel();
  if (!top) return;
  // A result on top ends the call here, so the panels under it are not reached either.
  if (IsResultPanelKind(PanelKindOf(top))) return;  // results stay
  SetActivePanel(top, false);
}

void PanelHandler::OnClickTab(BtnType a_eType) {
  ChangeTabActiveAll(a_eType);
  if (skinUi.isUseSkinUI) LoadSkinUis(a_eType);
  // Called for any tab: a type other than the store or coin tab returns before it touches a page.
  LoadShopPanel(a_eType);
}

void PanelHandler::ChangeTabActiveAll(BtnType a_eTarget) {
  // Inactive tabs go to the back and the chosen one to the front, so it ends up in front of the
  // others wherever it comes in the map's order.
  for (const auto& [type, tab] : titleTabs) ChangeTabActive(type, type == a_eTarget);
}

void PanelHandler::ChangeTabActive(BtnType a_eType, bool a_bIsActive) {
  auto found = titleTabs.find(a_eType);
  qe::GameObject* tab = found == titleTabs.end() ? nullptr : found->second.get();
  if (!tab) return;
  // The cover lies on the tabs that are not chosen.
  if (qe::GameObject* cover = tab->findChild("Cover")) cover->setActive(!a_bIsActive);
  if (!a_bIsActive) {
    tab->setAsFirstSibling();
    return;
  }
  tab->setAsLastSibling();
  // A tab chosen before the panel's set-up (its default, from the set-up itself) still finds
  // the title to rename.
  if (!titleText && !isAwake) FindTitleText();
  if (!titleText) return;
  qe::GameObject* label = tab->findDescendant("Text");
  // The title takes over the key of the tab's own label; a tab whose label has no localizer leaves
  // the title unchanged.
  if (auto* key = label ? label->getComponent<CLocalizer>() : nullptr) {
    titleText->SetKey(key->Key());
    titleText->ResetLocalize();
  }
}

qe::GameObject* PanelHandler::LoadFrontPanel() { return LoadFrontPanel(frontPanel); }

qe::GameObject* PanelHandler::LoadFrontPanel(std::string_view a_oFrontName) {
  frontPanel.visibleFrontName = std::string(a_oFrontName);
  return LoadFrontPanel(frontPanel);
}

qe::GameObject* PanelHandler::LoadFrontPanel(qe::GameObject* a_oFrontObj, std::string_view a_oFrontName) {
  if (!a_oFrontObj) return nullptr;
  qe::GameObject* shown = nullptr;
  for (const auto& handle : a_oFrontObj->childHandles()) {
    qe::GameObject* view = handle.get();
    if (!view) continue;
    // A name that matches no view hides them all and returns null. If several views share the name
    // they are all shown, and the first is returned.
    const bool match = view->name() == a_oFrontName;
    view->setActive(match);
    if (match && !shown) shown = view;
  }
  return shown;
}

qe::GameObject* PanelHandler::LoadFrontPanel(FrontPanel& a_oFrontPanel) {
  qe::GameObject* shown = LoadFrontPanel(a_oFrontPanel.frontObj.get(), a_oFrontPanel.visibleFrontName);
  // Stored even when null, so that after a failed match no earlier view is still recorded as
  // active.
  a_oFrontPanel.activeFrontChild = shown;
  return shown;
}
