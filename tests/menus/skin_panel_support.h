#pragma once
// A skin panel and a shop panel as the scenes lay them out, built in code over the play-scene
// fixture: title tabs with covers and keys, the skin cells made from a cell template written to
// the test's own assets, and preview pictures that are plain named sprites.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "menus/skin_ui_handler.h"
#include "platform/scene/component_registry.h"
#include "play/play_scene_support.h"

inline std::vector<qe::SpritePtr> Previews(const std::string& a_oKind, int a_nCount) {
  std::vector<qe::SpritePtr> out;
  for (int k = 0; k < a_nCount; ++k) {
    auto sprite = std::make_shared<qe::Sprite>();
    // Tile sets by their symbol (A, B, C, ...), backgrounds by their number.
    sprite->name = "UI_Skin_" + a_oKind + "_" + (a_oKind == "Tile" ? std::string(1, char('A' + k)) : std::to_string(k));
    out.push_back(std::move(sprite));
  }
  return out;
}

// A skin cell 200 x 240; its picture at alpha 0.8 shows that a lock's shade keeps the alpha.
inline constexpr const char* kSkinCellJson = R"({"object": {"name": "SkinCell", "rect": {"size": [200, 240]},
  "components": [{"ButtonHandler": {"btnType": "BTN_SKIN_UI"}}],
  "children": [
    {"name": "BgImg", "components": [{"Image": {"color": [1, 1, 1, 0.8]}}]},
    {"name": "F_Select"}, {"name": "F_Normal"},
    {"name": "L_Level", "children": [{"name": "Stage", "components": [{"Text": {}}]}]},
    {"name": "L_Solo"},
    {"name": "ClickZone", "components": [{"Image": {}}, {"Button": {}}]}
  ]}})";

// Writes the skin-cell template as a resource below an assets root.
inline void WriteSkinCellTemplate(const std::filesystem::path& a_oRoot, const std::string& a_oPath) {
  const std::filesystem::path file = a_oRoot / (a_oPath + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << kSkinCellJson;
}

class SkinPanelTest : public PlaySceneTest {
 protected:
  static constexpr const char* kCellTemplate = "Prefabs/Test/SkinCell";

  void SetUp() override {
    PlaySceneTest::SetUp();
    qe::registerEngineComponents();
    qe::ComponentRegistry::add<qe::Button>("Button");
    RegisterMenuComponents();
    InstallMenuHooks();
    WriteSkinCellTemplate(engine().resources().roots().front(), kCellTemplate);
  }

  // A tab button named "Tab_<kind>": its click zone, its cover and its localised label; its type
  // is its label's key (TAB_SKIN), as the scenes give it.
  void Tab(const std::string& a_oKind, const std::string& a_oKey, qe::GameObject* a_oParent) {
    qe::GameObject* o = Obj("Tab_" + a_oKind, a_oParent);
    o->setActive(false);
    Obj("ClickZone", o)->addComponent<qe::Button>();
    Obj("Cover", o);
    Label("Text", o);
    o->findChild("Text")->addComponent<CLocalizer>()->SetKey(a_oKey);
    o->addComponent<ButtonHandler>()->btn.btnType = BtnTypeFromText(a_oKey).value_or(BtnType::DEFAULT);
    o->setActive(true);
  }

  // The skin panel with its tabs and previews; hidden and not yet set up.
  PanelHandler* SkinPanel(int a_nBgs, int a_nTiles) {
    PanelHandler* panel = Panel("SkinPanel");
    qe::GameObject* o = panel->gameObject();
    o->findPath("TitleBg/Text")->addComponent<CLocalizer>();
    qe::GameObject* tabs = Obj("Tabs", o);
    Tab("Skin", "TAB_SKIN", tabs);
    Tab("Tile", "TAB_TILE", tabs);
    Obj("InitPosObj", o);
    o->addComponent<SkinUiHandler>();
    panel->titleTab.isUseTitleTabs = true;
    panel->titleTab.defaultTab = BtnType::TAB_SKIN;
    panel->skinUi.isUseSkinUI = true;
    panel->skinUi.uiTemplate = kCellTemplate;
    panel->skinUi.uiHorizonBlank = 10;
    panel->skinUi.uiVerticalBlank = 20;
    panel->skinUi.uiImgs[BtnType::TAB_SKIN] = Previews("Bg", a_nBgs);
    panel->skinUi.uiImgs[BtnType::TAB_TILE] = Previews("Tile", a_nTiles);
    return panel;
  }
  // Shown as the skin button shows it; a frame lets the tab buttons start and type themselves.
  void Open(PanelHandler* a_oPanel) {
    PanelHandler::SetActivePanel(a_oPanel->gameObject(), true);
    Frames(1);
  }
  static qe::GameObject* TabButton(PanelHandler* a_oPanel, const char* a_pName) {
    return a_oPanel->gameObject()->findDescendant(a_pName);
  }
  static bool PressZone(qe::GameObject* a_oButton) {
    return a_oButton->findChild("ClickZone")->getComponent<qe::Button>()->press();
  }
};
