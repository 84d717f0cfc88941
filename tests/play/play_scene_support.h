#pragma once
// A headless engine whose active scene is the play scene, with the menus' hooks filled, and
// helpers that build the panels and buttons the play rules meet, the way the scene lays them
// out (named children: "ClickZone", "StopClick", "TitleBg/Text", "NoticeTxt", ...).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_file_io.h"
#include "framework/core/c_extension.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/static_state.h"
#include "framework/sound/sound_components.h"
#include "framework/tables/localizer.h"
#include "menus/button_handler.h"
#include "menus/menu_components.h"
#include "menus/notice_panel.h"
#include "menus/panel_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/res/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"
#include "support/test_folder.h"

class PlaySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = FreshTestFolder("quenlode_play_");
    static_state::ResetAll();
    engine_ = MakeTestEngine(root_, 1.0f / 60);
    // Scenes made in the test: a scene is empty until the test fills it.
    engine_->scenes().setBuilder([](qe::Scene&, const std::string&, std::string&) { return true; });
    std::string error;
    ASSERT_TRUE(
        engine_->scenes().loadScene(std::string(MyPlaySceneManager::kSceneName), qe::LoadSceneMode::Single, &error))
        << error;
    qe::ComponentRegistry::add<qe::AudioSource>("AudioSource");
    RegisterSoundComponents();
    CScheduleManager::Create();
    GData::isInitScene() = true;
    InstallMenuHooks();
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
    static_state::ResetAll();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(0);
  }
  void PressBackKey() {
    engine_->events().queueKey(qe::Key::Back);
    Frames(1);
  }

  // An object, in the scene's table under its name when asked.
  qe::GameObject* Obj(const std::string& name, qe::GameObject* parent = nullptr, bool isListed = false) {
    qe::GameObject* o = engine_->createObject(name, parent);
    if (isListed) MyPlaySceneManager::objs()[name] = o;
    return o;
  }
  qe::Text* Label(const std::string& name, qe::GameObject* parent) {
    return Obj(name, parent)->addComponent<qe::Text>();
  }
  // A hidden panel with a title and a message text; T is its panel handler. It takes the kind the
  // shipped scenes give the panel of that name.
  template <class T = PanelHandler>
  T* Panel(const std::string& name, qe::GameObject* parent = nullptr) {
    qe::GameObject* o = Obj(name, parent, true);
    o->setActive(false);
    Label("Text", Obj("TitleBg", o));
    Label("NoticeTxt", o);
    T* panel = o->addComponent<T>();
    static const std::map<std::string, PanelKind> kShippedKinds{{"WinPanel", PanelKind::kWin},
                                                                {"LosePanel", PanelKind::kLose},
                                                                {"PausePanel", PanelKind::kPause},
                                                                {"ShopPanel", PanelKind::kShop}};
    if (auto found = kShippedKinds.find(name); found != kShippedKinds.end()) panel->kind = found->second;
    return panel;
  }
  // The play scene's notice panel: a window "Panel" with its title, and the notices.
  NoticePanel* Notices(const std::vector<std::string>& views) {
    qe::GameObject* o = Obj("NoticePanel", nullptr, true);
    o->setActive(false);
    qe::GameObject* window = Obj("Panel", o);
    window->setActive(false);
    Label("Text", Obj("TitleBg", window));
    qe::GameObject* front = Obj("FrontType", window);
    for (const std::string& view : views) Obj(view, front);
    auto* notice = o->addComponent<NoticePanel>();
    notice->Setup();
    return notice;
  }
  // A button with its click zone, blocker, label and badges, set up as it wakes.
  ButtonHandler* Button(const std::string& name, BtnType type, qe::GameObject* parent = nullptr,
                        qe::GameObject* panel = nullptr) {
    qe::GameObject* o = Obj(name, parent, true);
    o->setActive(false);
    Obj("ClickZone", o)->addComponent<qe::Button>();
    Obj("StopClick", o);
    Obj("BtnText", o);
    Label("Text", Obj("NumBg", o));
    Obj("FreeBg", o);
    auto* button = o->addComponent<ButtonHandler>();
    button->btn.btnType = type;
    button->panelSet.panelObj = panel ? panel : parent;
    o->setActive(true);
    return button;
  }
  static bool Shown(const qe::GameObject* o) { return o && o->activeInHierarchy(); }
  static bool Shown(const qe::GameObject* parent, const char* child) {
    return parent && Shown(parent->findChild(child));
  }
  static bool OnStack(const qe::GameObject* o) {
    for (const auto& h : PanelHandler::openedPanels())
      if (h.get() == o) return true;
    return false;
  }
  // The text-table key a label was last given.
  static std::string KeyOf(const qe::GameObject* parent, const char* path) {
    qe::GameObject* label = parent ? parent->findPath(path) : nullptr;
    auto* localizer = label ? label->getComponent<CLocalizer>() : nullptr;
    return localizer ? localizer->Key() : std::string();
  }

  // A packaged stage file of the test's own (a stage exists when its file loads).
  void PackageStage(int chapter, int level) {
    const std::string path = (root_ / "assets").string() + "/Save/Stage/Chapter_" + std::to_string(chapter) +
                             "/Stage_" + std::to_string(chapter) + "." + std::to_string(level);
    const std::string json = "[{\"0\":[0,1,2]}," + std::to_string(chapter) + "," + std::to_string(level) + ",0,0,1]";
    ASSERT_TRUE(StageFileIO::WriteAllBytes(path, CExtension::ExToUTF16LE(json).value()));
  }

  qe::Engine& engine() { return *engine_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<qe::Engine> engine_;
};
