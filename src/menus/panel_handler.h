#pragma once
// A panel of the game's screens (settings, results, shops, notices, pause): shown and hidden
// through one process-wide stack of open panels, topmost last, which the back key pops. A panel
// may carry a title, message texts, title tabs with covers, and front views (one of several
// alternative child views, chosen by name).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/c_component.h"
#include "framework/core/static_state.h"
#include "menus/btn_type.h"
#include "menus/panel_kind.h"
#include "menus/skin_ui.h"
#include "platform/core/handle.h"

class CLocalizer;

// Tab settings of a panel, set in the scene.
struct TitleTab {
  bool isUseTitleTabs = false;
  BtnType defaultTab = BtnType::DEFAULT;  // the tab opened at set-up
};

// Front-view settings of a panel, set in the scene.
struct FrontPanel {
  bool isUseFrontPanel = false;
  qe::Handle<qe::GameObject> frontObj;  // its direct children are the views
  qe::Handle<qe::GameObject> activeFrontChild;
  std::string visibleFrontName;
};

enum class PanelType : int { DEFAULT = -1, PNL_LIST = 0, PNL_SHOP = 1 };

class PanelHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "PanelHandler"; }

  struct State {
    std::vector<qe::Handle<qe::GameObject>> openedPanels;
    bool operator==(const State&) const = default;
  };
  // The stack of open panels, topmost last; a panel is in it at most once.
  static std::vector<qe::Handle<qe::GameObject>>& openedPanels() { return Shared().openedPanels; }
  // The topmost open panel still alive, or null.
  static qe::GameObject* TopPanel();

  std::map<BtnType, qe::Handle<qe::GameObject>> titleTabs;
  int titleTabCnt = -1;
  std::vector<qe::Handle<qe::GameObject>> skinUis;
  qe::Handle<CLocalizer> titleText;
  bool isAwake = false;
  PanelType panelType = PanelType::DEFAULT;
  PanelKind kind = PanelKind::kPlain;  // the scene's "kind"; a word it does not know fails the load
  SkinUI skinUi;
  TitleTab titleTab;
  FrontPanel frontPanel;

  // Shows or hides a panel object; a panel shown goes on the stack (and is set up first when it
  // has not been), a panel hidden leaves it. An object with no panel handler hidden inside a
  // notice panel is closed through that notice panel.
  static void SetActivePanel(qe::GameObject* a_oPanelObj, bool a_bIsActive, FrontPanel* a_oFrontPanel = nullptr,
                             std::string_view a_oFrontName = {});
  // The "Text" of "TitleBg": a text-table key when a_bIsLocalText, else the text as it stands.
  void SetTitleText(std::string_view a_oValue, bool a_bIsLocalText);
  void SetMessageText(std::string_view a_oTargetName, std::string_view a_oValue, bool a_bIsLocalText);

  virtual void OnShowPanel(bool a_bIsCloseParrent);
  virtual void OnShowPanel(qe::GameObject* a_oPanelObj, bool a_bIsCloseParrent);
  // Null closes the panel itself.
  virtual void ClosePanel(qe::GameObject* a_oTargetObj = nullptr);
  // The back key: hides the topmost panel unless it is a result panel (kind win or lose).
  static void PopOpendPanel();
  // The root scene's cached "EmptyPanel" with a title key and the key of its "NoticeTxt" message
  // (the empty bar, too few coins); nothing when the scene has none.
  static void ShowEmptyPanel(std::string_view a_oTitleKey, std::string_view a_oMessageKey);

  void OnClickTab(BtnType a_eType);
  void ChangeTabActiveAll(BtnType a_eTarget);
  void ChangeTabActive(BtnType a_eType, bool a_bIsActive);

  // --- shop panels (kind shop): the page of TAB_STORE or TAB_COIN under
  // "ScrollView/Viewport", without the rows the player has bought away.
  void LoadShopPanel(BtnType a_eType);
  bool IsShopPanel() const;
  // Hides, on every page, the rows the player has bought away since the page was shown.
  void HideBoughtRows();
  // The coin page's note that every offer is owned: shown while that page is up with no row left.
  void ShowAllOwnedNote();

  // --- skin cells (skinUi.isUseSkinUI): 12 cells from the cell template, each showing one
  // preview picture of the chosen tab, the selected one framed, the locked ones grey with the
  // stage that opens them.
  void SetupSkinUi();
  void LoadSkinUis(BtnType a_eType);
  // The pictures under a_oResPath become the tab's; a tab already read keeps its pictures.
  void LoadResource(BtnType a_eType, std::string_view a_oResPath);
  static void ChangeSkinUiImg(const std::vector<qe::Handle<qe::GameObject>>& a_oUiObjs,
                              const std::vector<qe::SpritePtr>& a_oImgs);
  static void ChangeSkinUiImg(qe::GameObject* a_oUiObj, const qe::SpritePtr& a_oImg);
  void ChangeSkinUiSelectedAll(BtnType a_eType);
  static void ChangeSkinUiSelected(qe::GameObject* a_oUiObj, bool a_bIsSelected);
  void ChangeSkinUiEnabledAll(BtnType a_eType);
  static void ChangeSkinUiEnabled(qe::GameObject* a_oUiObj, BtnType a_eType, bool a_bIsEnabled, int a_nLockChapter,
                                  int a_nLockLevel);
  // The chapter whose first level opens skin cell a_nIdx of the tab: 6k for tile sets, 6k - 3
  // for backgrounds (so cell 0 of each is always open).
  static int SkinLockChapter(BtnType a_eType, int a_nIdx);
  // The preview picture a skin cell shows, or null.
  static qe::SpritePtr SkinUiImg(const qe::GameObject* a_oUiObj);

  qe::GameObject* LoadFrontPanel();
  qe::GameObject* LoadFrontPanel(std::string_view a_oFrontName);
  static qe::GameObject* LoadFrontPanel(qe::GameObject* a_oFrontObj, std::string_view a_oFrontName);
  static qe::GameObject* LoadFrontPanel(FrontPanel& a_oFrontPanel);

  // The panel's set-up: SetupPanel, then Load. Runs once.
  void Setup();
  virtual void SetupPanel();
  // A shop panel registers itself as the item manager's open shop and shows its default page.
  virtual void Load();

  void Awake() override;
  void readFields(const qe::FieldReader& a_oFields) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

  // Adds the panel to the stack (once), brings it to the front and shows it.
  static void PushAndShow(qe::GameObject* a_oPanelObj);

  // A label object (its own Text, else its "Text" child) shows a key's text or plain text.
  static void SetLabel(qe::GameObject* a_oLabel, std::string_view a_oValue, bool a_bIsLocalText);

 protected:
  void ReadSkinFields(const qe::FieldReader& a_oFields);
  void FindTitleText();
  void RedrawOnShow();
  static void RemoveFromStack(qe::GameObject* a_oPanelObj);

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
};
