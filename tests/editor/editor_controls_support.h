#pragma once
// A headless engine in fixed steps whose active scene is "10.EditorScene", with the editor's
// controls built in code the way the scene lays them out (named children: "StageInput/Text",
// "SLPButtons/PlayBtn", "SaveBox/WarnTxt", ...), and the shipped assets behind an empty folder
// that stands for the packaged assets of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/component_types.h"
#include "board/g_data.h"
#include "editor/editor_tiles_handler.h"
#include "editor/input_field_handler.h"
#include "editor/my_editor_scene_manager.h"
#include "editor/oz_clear_button.h"
#include "editor/oz_layer_button_handler.h"
#include "editor/oz_layer_buttons.h"
#include "editor/oz_slp_buttons.h"
#include "editor/oz_stage_level.h"
#include "editor/oz_tile_count.h"
#include "editor/zt_notice_popup.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/static_state.h"
#include "menus/menu_components.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "play/play_components.h"
#include "support/test_engine.h"
#include "support/test_folder.h"

class EditorControlsTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60;
  static constexpr const char* kLayerButtonTemplate = "Prefabs/Editor/TestLayerButton";

  void SetUp() override {
    root_ = FreshTestFolder("quenlode_editor_");
    static_state::ResetAll();
    engine_ = MakeTestEngine(root_, kStep);
    qe::installSceneLoader(*engine_);
    quenlode::RegisterComponentTypes();
    InstallPlayHooks();
    InstallMenuHooks();
    // Scenes made in the test: a scene is empty until the test fills it.
    engine_->scenes().setBuilder([](qe::Scene&, const std::string&, std::string&) { return true; });
    std::string error;
    ASSERT_TRUE(engine_->scenes().loadScene(MyEditorSceneManager::kSceneName, qe::LoadSceneMode::Single, &error))
        << error;
    CScheduleManager::Create();
    GData::isInitScene() = true;
    WriteLayerButtonTemplate();
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
    static_state::ResetAll();
  }

  std::filesystem::path assets() const { return root_ / "assets"; }
  std::filesystem::path dataDir() const { return root_ / "data"; }
  qe::Engine& engine() { return *engine_; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(0);
  }

  qe::GameObject* Obj(const std::string& name, qe::GameObject* parent) {
    qe::GameObject* o = engine_->createObject(name, parent);
    o->makeRect();
    return o;
  }
  qe::Button* Btn(const std::string& name, qe::GameObject* parent) {
    qe::GameObject* o = Obj(name, parent);
    o->addComponent<qe::Image>();
    return o->addComponent<qe::Button>();
  }
  qe::Text* Label(const std::string& name, qe::GameObject* parent) {
    return Obj(name, parent)->addComponent<qe::Text>();
  }
  // A text entry field with its "Text" and its handler; the handler acts by the field's name.
  InputFieldHandler* Field(const std::string& name, qe::GameObject* parent) {
    qe::GameObject* o = Obj(name, parent);
    auto* field = o->addComponent<qe::InputField>();
    field->textComponent = Label("Text", o);
    Label("Placeholder", o);
    return o->addComponent<InputFieldHandler>();
  }
  // A message box, hidden, with its texts.
  qe::GameObject* Box(const std::string& name, qe::GameObject* parent, bool hasWarn) {
    qe::GameObject* o = Obj(name, parent);
    Label("MessageTxt", o);
    if (hasWarn) Label("WarnTxt", o);
    Btn("CloseBtn", o);
    o->setActive(false);
    return o;
  }

  // The editor's controls under an inactive UI root that comes alive at once, as a scene's
  // objects do (every object in place before the first awake). With a board, "EditorTiles"
  // holds the board component and its record.
  void BuildControls(bool withBoard) {
    qe::GameObject* ui = Obj("Canvas", nullptr);
    ui->setActive(false);
    qe::GameObject* stageLevel = Obj("StageLevel", ui);
    Btn("LArrowBtn", stageLevel);
    stage_ = Field("StageInput", stageLevel);
    Btn("RArrowBtn", stageLevel);
    stageLevelHandler_ = stageLevel->addComponent<OzStageLevel>();
    tileType_ = Field("TileTypeInput", ui);

    saveBox_ = Box("SaveBox", ui, true);
    loadFailBox_ = Box("LoadFailBox", ui, false);
    qe::GameObject* controls = Obj("Controls", ui);
    qe::GameObject* count = Obj("TileCount", controls);
    num_ = Label("Num", count);
    Label("Caption", count);
    qe::GameObject* slp = Obj("SLPButtons", controls);
    Btn("SaveBtn", slp);
    Btn("LoadBtn", slp);
    play_ = Btn("PlayBtn", slp);

    if (withBoard) {
      board_ = Obj("EditorTiles", ui)->addComponent<EditorTilesHandler>();
      board_->tileTemplate = "Prefabs/Editor/EditorTile";
      board_->stopClickTemplate = "Prefabs/Editor/StopClickZone";
      board_->loadFailObj = loadFailBox_;
    }
    qe::GameObject* layerButtons = Obj("LayerButtons", ui);
    Obj("InitPosObj", layerButtons);
    auto* buttons = layerButtons->addComponent<OzLayerButtons>();
    buttons->buttonTemplate = kLayerButtonTemplate;
    layers_ = buttons;

    qe::GameObject* clear = Obj("ClearButtons", ui);
    Btn("ClearLayerBtn", clear);
    Btn("ClearStageBtn", clear);
    clear->addComponent<OzClearButton>();

    qe::GameObject* notice = Obj("NoticePopup", ui);
    qe::GameObject* success = Obj("SuccessSaveFile", notice);
    Label("MessageTxt", success);
    success->setActive(false);
    auto* popup = notice->addComponent<ZtNoticePopup>();

    // The scene sets these references before anything wakes.
    slp_ = slp->addComponent<OzSlpButtons>();
    slp_->saveOkObj = saveBox_;
    slp_->loadFailObj = loadFailBox_;
    slp_->noticePopup = popup;
    count_ = count->addComponent<OzTileCount>();
    ui->setActive(true);
    Frames(1);
  }

  OzLayerButtonHandler& LayerBtn(int layer) { return *layers_->layerButtons.at(layer); }
  // A click on a layer button through its Button, as a tap gives it.
  void ClickLayer(int layer) {
    auto* button = LayerBtn(layer).gameObject()->getComponent<qe::Button>();
    ASSERT_TRUE(button && button->press());
  }
  static std::string TextOf(qe::GameObject* box, const std::string& child) {
    qe::GameObject* o = box->findDescendant(child);
    auto* text = o ? o->getComponent<qe::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  static qe::Color ColorOf(const InputFieldHandler* field) { return field->textSetting->color; }
  static std::string TextOf(const InputFieldHandler* field) { return field->textSetting->text; }

  OzStageLevel* stageLevelHandler_ = nullptr;
  InputFieldHandler* stage_ = nullptr;
  InputFieldHandler* tileType_ = nullptr;
  qe::Text* num_ = nullptr;
  qe::Button* play_ = nullptr;
  OzSlpButtons* slp_ = nullptr;
  OzTileCount* count_ = nullptr;
  OzLayerButtons* layers_ = nullptr;
  EditorTilesHandler* board_ = nullptr;
  qe::GameObject* saveBox_ = nullptr;
  qe::GameObject* loadFailBox_ = nullptr;

 private:
  // One layer button as the scene's template lays it out: a 68 x 68 button with its frame,
  // swatch and number.
  void WriteLayerButtonTemplate() {
    const std::filesystem::path file = assets() / (std::string(kLayerButtonTemplate) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"object": {"name": "LayerButton", "rect": {"size": [68, 68]},
      "components": [{"Image": {}}, {"OzLayerButtonHandler": {}}, {"Button": {}}],
      "children": [
        {"name": "TileBg", "rect": {}, "components": [{"Image": {}}]},
        {"name": "TileFg", "rect": {}, "components": [{"Image": {"raycastTarget": false}}]},
        {"name": "Index", "rect": {}, "components": [{"Text": {"raycastTarget": false}}]}]}})";
  }

  std::filesystem::path root_;
  std::unique_ptr<qe::Engine> engine_;
};
