/*
 * Builds a small list scene object by object and steps it frame by frame, then reads the object
 * tree back as plain words and numbers. SetUp makes a fresh folder, an engine over it and an empty
 * root scene; a test then typically packages chapters, builds one or both grids, calls StartScene
 * and clicks. The folder, the engine and the static state are shared by the helpers, and the
 * static state is reset both before and after a test. Component types are registered before the
 * templates that name them are written and used.
 */
#pragma once
// A headless engine whose root scene is the list scene, built in code the way the scene lays it
// out: the chapter grid "ListButtons" with its pager "ArrowButtons" and the page counter
// "StarCounter", and the panel "ListPanel" holding the level grid. The button templates and the
// packaged chapters (stage index and stage files) are the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "board/g_data.h"
#include "board/stage_file_io.h"
#include "framework/core/c_extension.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/static_state.h"
#include "menus/button_handler.h"
#include "menus/list/arrow_buttons.h"
#include "menus/list/chapter_btns.h"
#include "menus/list/ev_stage_list.h"
#include "menus/list/list_actions.h"
#include "menus/list/list_buttons_handler.h"
#include "menus/list/list_components.h"
#include "menus/list/list_pos_ancr.h"
#include "menus/list/my_list_scene_manager.h"
#include "menus/list/star_counter_handler.h"
#include "menus/menu_components.h"
#include "menus/panel_handler.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "play/root_scene.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"
#include "support/test_folder.h"

class ListSceneTest : public ::testing::Test {
 protected:
  // Paths without a suffix, as the grids get them; WriteTemplates adds ".json" when it writes the
  // files under "assets".
  static constexpr const char* kChapterBtnPath = "Prefabs/ListTest/ChapterBtn";
  static constexpr const char* kLevelBtnPath = "Prefabs/ListTest/LevelBtn";

  void SetUp() override {
    root_ = FreshTestFolder("quenlode_list_");
    // Static state outlives an engine, so what an earlier test left in GData is dropped before the
    // new engine is made.
    static_state::ResetAll();
    engine_ = MakeTestEngine(root_, 1.0f / 60);
    // The builder reports success and adds nothing, so a scene loads empty under whatever name is
    // asked for, "01.TitleScene" and "02.PlayScene" included. The objects come from the Make
    // functions below.
    engine_->scenes().setBuilder([](qe::Scene&, const std::string&, std::string&) { return true; });
    qe::registerEngineComponents();
    qe::ComponentRegistry::add<qe::Button>("Button");
    RegisterMenuComponents();
    InstallMenuHooks();
    RegisterListComponents();
    WriteTemplates();
    std::string error;
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // without its root scene.
    ASSERT_TRUE(engine_->scenes().loadScene(MyListSceneManager::kSceneName, qe::LoadSceneMode::Single, &error))
        << error;
    CScheduleManager::Create();
    GData::isInitScene() = true;
  }
  void TearDown() override {
    // The engine goes first, so none of its objects are alive when the folder is deleted. The
    // reset comes last and also clears what the teardown leaves in the statics.
    engine_.reset();
    std::filesystem::remove_all(root_);
    static_state::ResetAll();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(0);
  }

  // Chapters 1..a_nChapters in the stage index; level 1 packaged for the first a_nWithStages.
  void PackageChapters(int a_nChapters, int a_nWithStages) {
    // The index file holds nothing but the count as text. The count may exceed the chapters that
    // have files: PackageChapters(4, 2) writes "4" but stage files for 1 and 2 alone.
    WriteUtf16("Save/StageInfo/StageIndex", std::to_string(a_nChapters));
    for (int c = 1; c <= a_nWithStages; ++c) PackageStage(c, 1);
  }
  // PackageStage(2, 1) writes [{"0":[0,1,2]},2,1,0,0,1] to "Save/Stage/Chapter_2/Stage_2.1".
  // Chapter and level therefore stand both in the path and in the content, and must agree.
  void PackageStage(int chapter, int level) {
    const std::string json = "[{\"0\":[0,1,2]}," + std::to_string(chapter) + "," + std::to_string(level) + ",0,0,1]";
    WriteUtf16("Save/Stage/Chapter_" + std::to_string(chapter) + "/Stage_" + std::to_string(chapter) + "." +
                   std::to_string(level),
               json);
  }

  // The chapter grid (a_nW x a_nH a page) with its pager and the page star counter.
  ListButtonsHandler* MakeChapterList(int a_nW, int a_nH) {
    qe::GameObject* group = engine_->createObject("ChapterGroup", nullptr);
    qe::GameObject* counter = engine_->createObject("StarCounter", nullptr);
    // Kept off while it is put together, so that the label and the component are both in place
    // when the object is switched on.
    counter->setActive(false);
    engine_->createObject("StarTxt", counter)->addComponent<qe::Text>()->text = "Stars 0/0";
    counter_ = counter->addComponent<StarCounterHandler>();
    counter->setActive(true);
    MyListSceneManager::objs()["StarCounter"] = counter;
    // The counter is already entered in objs when the grid is switched on. The pager comes after
    // the grid under the same parent; nothing here hands the one to the other.
    ListButtonsHandler* list = MakeList(group, ListType::LST_CHAPTER_BTN, a_nW, a_nH, kChapterBtnPath);
    qe::GameObject* arrows = engine_->createObject("ArrowButtons", group);
    arrows->setActive(false);
    for (const char* name : {"PrevBtn", "NextBtn"}) engine_->createObject(name, arrows)->addComponent<qe::Button>();
    engine_->createObject("Text", arrows)->addComponent<qe::Text>();
    arrows_ = arrows->addComponent<ArrowButtons>();
    arrows->setActive(true);
    return list;
  }
  // The hidden "ListPanel" with its title and a level grid of 4 x 5.
  ListButtonsHandler* MakeLevelPanel() {
    qe::GameObject* panel = engine_->createObject("ListPanel", nullptr);
    // The panel stays off. MakeList switches its grid on, but under a hidden parent the grid
    // remains inactive in the hierarchy until the panel is opened.
    panel->setActive(false);
    engine_->createObject("Text", engine_->createObject("TitleBg", panel))->addComponent<qe::Text>()->text =
        "Chapter 0";
    panel->addComponent<PanelHandler>();
    MyListSceneManager::objs()["ListPanel"] = panel;
    return MakeList(panel, ListType::LST_LEVEL_BTN, 4, 5, kLevelBtnPath);
  }

  // Steps one frame after the scene's first frame so every start ran.
  void StartScene() { Frames(2); }

  // Asks for the hierarchy, not the object's own flag: a child that is on under a hidden parent
  // counts as hidden. Null counts as hidden too, so a misspelt child name reads as "not shown" in
  // both overloads.
  static bool Shown(const qe::GameObject* o) { return o && o->activeInHierarchy(); }
  static bool Shown(const qe::GameObject* parent, const char* name) {
    return parent && Shown(parent->findDescendant(name));
  }
  // A missing object or text gives "<no label>", so a comparison fails with a readable value
  // instead of crashing.
  static std::string LabelOf(const qe::GameObject* parent, const char* name) {
    qe::GameObject* o = parent ? parent->findDescendant(name) : nullptr;
    auto* text = o ? o->getComponent<qe::Text>() : nullptr;
    return text ? text->text : std::string("<no label>");
  }
  // Open: its open look and click zone; locked: its locked look and blocker. Anything else is
  // a broken button.
  static std::string LookOf(const qe::GameObject* button, const char* looks) {
    qe::GameObject* holder = button->findDescendant(looks);
    // Both halves of a pair must be shown. ImgOn together with StopClick completes neither pair
    // and gives "mixed", as does a button that is hidden altogether.
    const bool on = Shown(holder, "ImgOn") && Shown(button, "ClickZone");
    const bool off = Shown(holder, "ImgOff") && Shown(button, "StopClick");
    if (on && !off) return "open";
    if (off && !on) return "locked";
    return "mixed";
  }
  // Adds one for each child of "Stars" whose "StarFg" is shown. The button must have a "Stars"
  // child, and its panel must be open, since under a hidden panel the count is 0.
  static int FilledStars(const qe::GameObject* button) {
    int filled = 0;
    for (const auto& star : button->findDescendant("Stars")->children()) filled += Shown(star.get(), "StarFg");
    return filled;
  }
  // Calls the handler directly, past the pointer and the click zone, so the button need not be
  // shown or open for the click to arrive.
  static void Click(qe::GameObject* button) { button->getComponent<ButtonHandler>()->OnClickButton(); }

  qe::Engine& engine() { return *engine_; }
  // Set by MakeChapterList and null in tests that do not call it. The objects in the scene own
  // both components.
  StarCounterHandler* counter_ = nullptr;
  ArrowButtons* arrows_ = nullptr;

 private:
  ListButtonsHandler* MakeList(qe::GameObject* parent, ListType type, int w, int h, const char* templatePath) {
    qe::GameObject* object = engine_->createObject("ListButtons", parent);
    // The type, the size and the template path are set while the object is off, so they are in
    // place when the component comes to life.
    object->setActive(false);
    engine_->createObject("InitPos", object);
    auto* list = object->addComponent<ListButtonsHandler>();
    list->listInfo.listType = type;
    list->listInfo.widthCount = w;
    list->listInfo.heightCount = h;
    list->listBtn = templatePath;
    object->setActive(true);
    return list;
  }

  // A failed ASSERT leaves this helper alone: the test is marked as failed but goes on.
  void WriteUtf16(const std::string& path, const std::string& text) {
    ASSERT_TRUE(
        StageFileIO::WriteAllBytes((root_ / "assets").string() + "/" + path, CExtension::ExToUTF16LE(text).value()));
  }
  void WriteText(const std::string& path, const std::string& text) {
    const std::filesystem::path file = root_ / "assets" / path;
    // An output stream does not create folders, so they are made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void WriteTemplates() {
    // Only ImgOn carries an Image, which is where the chapter icon is read from. StopClick is
    // written as inactive, so the locked look appears only once something switches it on.
    const std::string looks = R"({"name": "ImgOn", "components": [{"Image": {}}]}, {"name": "ImgOff"})";
    const std::string common =
        R"({"name": "ClickZone", "rect": {"size": [200, 150]}, "components": [{"Image": {}}, {"Button": {}}]},
           {"name": "StopClick", "active": false})";
    // The template's label says "Chapter 1" while the tests expect "Level 1", so a matching label
    // was written by the grid and not left over from the template.
    WriteText(std::string(kChapterBtnPath) + ".json", R"({"object": {"name": "ChapterBtn", "rect": {"size": [200, 150]},
      "components": [{"ButtonHandler": {"btnType": "BTN_CHAPTER_LIST"}}],
      "children": [{"name": "LvTxt", "components": [{"Text": {"text": "Chapter 1"}}]},
                   {"name": "StarTxt", "components": [{"Text": {"text": ""}}]},
                   {"name": "SkinUI", "children": [)" + looks +
                                                          "]}, " + common + "]}}");
    // "BtnBg" takes the place that "SkinUI" has in the chapter button, which is why LookOf is told
    // the holder's name. S1 to S3 each hold a StarFg for FilledStars to count.
    WriteText(std::string(kLevelBtnPath) + ".json", R"({"object": {"name": "LevelBtn", "rect": {"size": [120, 120]},
      "components": [{"ButtonHandler": {"btnType": "BTN_LEVEL_LIST"}}],
      "children": [{"name": "LvTxt", "components": [{"Text": {"text": "1"}}]},
                   {"name": "BtnBg", "children": [)" + looks +
                                                        R"(]},
                   {"name": "Current", "active": false},
                   {"name": "Stars", "children": [{"name": "S1", "children": [{"name": "StarFg"}]},
                     {"name": "S2", "children": [{"name": "StarFg"}]}, {"name": "S3", "children": [{"name": "StarFg"}]}]}, )" +
                                                        common + "]}}");
  }

  std::filesystem::path root_;
  std::unique_ptr<qe::Engine> engine_;
};
