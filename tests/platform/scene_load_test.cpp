// Loading the scene and templates of tests/data/scenes: template instances with overrides,
// nested templates, references, the moment of awake, and copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/render/camera.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/image_codec.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "scene_test_support.h"

namespace qe {
namespace {

using test::Probe;
using test::TempDir;

// Built from the source folder given at compile time, so the tests find their data whatever
// directory they are run from.
const std::string kFixtures = std::string(QUENLODE_SOURCE_DIR) + "/tests/data/scenes";

// Loads the real test data with made-up pictures. The scene and its templates come from the
// fixtures folder, which the tests only read; anything a test writes goes to its temporary
// folders.
class SceneLoad : public ::testing::Test {
 protected:
  // data_ is used here and pictures_ just below, so both are declared ahead of the engine, which
  // is destroyed before them.
  SceneLoad() : engine_(test::configFor(kFixtures, data_)) {
    installSceneLoader(engine_);
    ComponentRegistry::add<Probe>("Probe");
    // The pictures come from a second root, as generated assets do.
    engine_.resources().addRoot(pictures_.path());
    // Must be set before the first load, since the scene's images refer to pictures and a sprite
    // without a decoder fails.
    engine_.resources().setImageDecoder(test::fakeDecode);
    pictures_.write("Images/Panel.png", "PNG 720x1280");
    pictures_.write("Images/Button.png", "PNG 240x96");
    pictures_.write("Images/Icon.png", "PNG 48x48");
  }

  // Loads the demo scene and returns its panel. A failed load is recorded with its message but
  // does not stop the test, so callers that need the scene assert on the result.
  GameObject* load() {
    std::string error;
    EXPECT_TRUE(engine_.scenes().loadScene("Demo", LoadSceneMode::Single, &error)) << error;
    return engine_.findPath("Canvas/Panel");
  }
  // Looks up a path from the top of the scene. A missing object is recorded under its path, and
  // null is still returned to the caller.
  GameObject* at(std::string_view path) {
    GameObject* o = engine_.findPath(path);
    EXPECT_TRUE(o) << path;
    return o;
  }

  TempDir data_, pictures_;
  Engine engine_;
};

// Follows values through three layers: what a template says, what a template that contains it
// overrides, and what the scene overrides last.
TEST_F(SceneLoad, InstancesTakeTheirOverrides) {
  ASSERT_TRUE(load());
  Scene* scene = engine_.scenes().activeScene();
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->roots().size(), 3u);
  EXPECT_EQ(at("Canvas")->layer(), 5);
  EXPECT_FLOAT_EQ(at("Main Camera")->position().z, -10);
  EXPECT_EQ(at("Main Camera")->getComponent<Camera>()->backgroundColor, Color(0.1f, 0.1f, 0.2f, 1));

  GameObject* ok = at("Canvas/Panel/OkButton");
  GameObject* cancel = at("Canvas/Panel/CancelButton");
  ASSERT_TRUE(ok && cancel);
  // The instance's own values over the template root's.
  EXPECT_EQ(ok->anchoredPosition(), Vec2(0, -400));
  // The scene's own position does not replace the rest of the rect: the size is still there beside
  // it.
  EXPECT_EQ(ok->sizeDelta(), Vec2(240, 96));
  EXPECT_TRUE(ok->activeSelf());
  EXPECT_FALSE(cancel->activeSelf());
  // Overrides of the root and of a child, and none on the other instance.
  EXPECT_EQ(ok->getComponent<Image>()->color, Color(0, 1, 0, 1));
  // White here proves that the green given to the OK button went to that instance alone and not
  // into the cached template both were built from.
  EXPECT_EQ(cancel->getComponent<Image>()->color, Color::white());
  EXPECT_EQ(ok->getComponent<Image>()->sprite->name, "Button");
  // The two labels come from the same place in the template; only the OK button's text is
  // overridden by the scene.
  EXPECT_EQ(ok->findPath("Label")->getComponent<Text>()->text, "OK");
  EXPECT_EQ(cancel->findPath("Label")->getComponent<Text>()->text, "Button");
  EXPECT_FLOAT_EQ(cancel->findPath("Label")->getComponent<Text>()->fontSize, 32);

  // The nested icon: named by its template, placed by the button, coloured by the button's
  // override, which the scene's override beats on the OK button.
  GameObject* okGlow = ok->findPath("Icon/Glow");
  // Glow lies two templates deep: the button holds the icon, and the icon holds the glow.
  GameObject* cancelGlow = cancel->findPath("Icon/Glow");
  ASSERT_TRUE(okGlow && cancelGlow);
  EXPECT_EQ(ok->findPath("Icon")->anchoredPosition(), Vec2(-90, 0));
  EXPECT_EQ(ok->findPath("Icon")->sizeDelta(), Vec2(48, 48));
  EXPECT_FALSE(okGlow->activeSelf());
  EXPECT_TRUE(cancelGlow->activeSelf());
  // Overrides apply from the inside out. The button's template sets yellow (1, 1, 0), which stays
  // on the cancel button, and the scene then sets red (1, 0, 0) on the OK button.
  EXPECT_EQ(okGlow->getComponent<Image>()->color, Color(1, 0, 0, 1));
  EXPECT_EQ(cancelGlow->getComponent<Image>()->color, Color(1, 1, 0, 1));
  EXPECT_FALSE(cancelGlow->getComponent<Image>()->raycastTarget);
}

TEST_F(SceneLoad, ReferencesLeadWhereTheirFileSays) {
  ASSERT_TRUE(load());
  Camera* camera = at("Main Camera")->getComponent<Camera>();
  // The file names an object, but the field holds a Camera, so the loader has to go from the
  // object to its component.
  EXPECT_EQ(at("Canvas")->getComponent<Canvas>()->worldCamera.get(), camera);

  Probe* watcher = at("Canvas/Panel/Watcher")->getComponent<Probe>();
  EXPECT_EQ(watcher->target.get(), at("Canvas/Panel/Title"));
  EXPECT_EQ(watcher->camera.get(), at("Main Camera"));
  // In a template, paths start at the instance's own root.
  for (const char* button : {"Canvas/Panel/OkButton", "Canvas/Panel/CancelButton"}) {
    GameObject* b = at(button);
    // Both instances have a child called Label, so a search over the whole scene could give both
    // buttons the same one.
    EXPECT_EQ(b->getComponent<Probe>()->target.get(), b->findPath("Label")) << button;
  }
}

// Probe notes during awake what it can see, so these checks show the state at that moment and not
// the finished scene looked at afterwards.
TEST_F(SceneLoad, AwakeSeesTheWholeSceneWithItsReferences) {
  // The static count is cleared before loading, because the awakes happen inside the load.
  Probe::awakes = 0;
  ASSERT_TRUE(load());
  Probe* watcher = at("Canvas/Panel/Watcher")->getComponent<Probe>();
  EXPECT_TRUE(watcher->awoken);
  EXPECT_TRUE(watcher->targetSetAtAwake);
  EXPECT_EQ(watcher->targetTextAtAwake, "Demo");
  EXPECT_TRUE(watcher->lastFoundAtAwake) << "a later top-level object exists before the first awake";
  Probe* ok = at("Canvas/Panel/OkButton")->getComponent<Probe>();
  EXPECT_EQ(ok->targetTextAtAwake, "OK") << "overrides are in place before awake";
  // The canvas placed itself in front of its camera in awake, so that reference was resolved.
  EXPECT_FLOAT_EQ(at("Canvas")->position().z, -10 + at("Canvas")->getComponent<Canvas>()->planeDistance);

  Probe* cancel = at("Canvas/Panel/CancelButton")->getComponent<Probe>();
  EXPECT_FALSE(cancel->awoken) << "inactive objects sleep until shown";
  // The cancel button's Probe is not among the three, though its object has been built.
  EXPECT_EQ(Probe::awakes, 3);
  // Showing the object wakes it within the call; no engine step is run before the next check.
  at("Canvas/Panel/CancelButton")->setActive(true);
  EXPECT_TRUE(cancel->awoken);
  EXPECT_EQ(cancel->targetTextAtAwake, "Button");
}

TEST_F(SceneLoad, TemplatesInstantiateUnderAParentOrAtTheTop) {
  GameObject* panel = load();
  ASSERT_TRUE(panel);
  std::string error;
  // A button placed this way gets the values of its template alone: it is active, unlike the
  // scene's cancel button, and keeps the template's name.
  GameObject* b = instantiate("Templates/Button", panel, &error);
  ASSERT_TRUE(b) << error;
  EXPECT_EQ(b->parent(), panel);
  EXPECT_EQ(b->name(), "Button");
  EXPECT_TRUE(b->activeInHierarchy());
  Probe* probe = b->getComponent<Probe>();
  // The awake has already happened when instantiate returns, with the reference resolved first, so
  // callers can use the object at once.
  EXPECT_TRUE(probe->awoken);
  EXPECT_EQ(probe->target.get(), b->findPath("Label"));
  EXPECT_EQ(probe->targetTextAtAwake, "Button");
  // The button template's own override of its nested icon applies here too, though no scene file
  // is involved.
  EXPECT_EQ(b->findPath("Icon/Glow")->getComponent<Image>()->color, Color(1, 1, 0, 1));

  GameObject* top = instantiate("Templates/Icon", nullptr, &error);
  ASSERT_TRUE(top) << error;
  EXPECT_EQ(top->parent(), nullptr);
  // Without a parent the object still belongs to a scene: it becomes a root of the active one.
  EXPECT_EQ(top->scene(), engine_.scenes().activeScene());
}

// A copy of an object that came from a file is built from that data again, then given the live
// object's placement and children. Component values changed in code are therefore lost, while
// positions, layers and added or removed children are kept.
TEST_F(SceneLoad, CopiesOfDataBuiltObjectsAreRebuiltWithTheirLiveTransform) {
  GameObject* panel = load();
  ASSERT_TRUE(panel);
  GameObject* ok = at("Canvas/Panel/OkButton");
  // Live changes: a new place and layer, a lost child, a child made in code, a changed label.
  ok->setAnchoredPosition({10, 20});
  ok->setLayer(3);
  // The icon is part of the button's template, so rebuilding from data alone would bring it back.
  engine_.destroy(ok->findChild("Icon"));
  // The badge has no data behind it, so the copy can only take it from the live object.
  GameObject* badge = engine_.createObject("Badge", ok);
  badge->addComponent<Image>()->color = Color(0, 0, 1, 1);
  badge->setLocalScale({2, 2, 1});
  ok->findChild("Label")->getComponent<Text>()->text = "changed in code";
  // A frame runs between the destroy and the copy, so the copy is taken from a button that no
  // longer has its icon.
  engine_.step(0.016f);

  std::string error;
  GameObject* copy = instantiate(*ok, panel, &error);
  ASSERT_TRUE(copy) << error;
  EXPECT_NE(copy, ok);
  EXPECT_EQ(copy->parent(), panel);
  EXPECT_EQ(copy->name(), "OkButton");
  // The scene placed the button at (0, -400); the copy takes the live place set above.
  EXPECT_EQ(copy->anchoredPosition(), Vec2(10, 20));
  EXPECT_EQ(copy->layer(), 3);
  EXPECT_EQ(copy->getComponent<Image>()->color, Color(0, 1, 0, 1)) << "the scene's override again";
  // Label and Badge, in that order: the destroyed icon stays away and the child made in code
  // follows the one from the data.
  ASSERT_EQ(copy->childCount(), 2u);
  EXPECT_EQ(copy->child(0)->name(), "Label");
  EXPECT_EQ(copy->child(1)->name(), "Badge");
  EXPECT_EQ(copy->findChild("Label")->getComponent<Text>()->text, "OK") << "component state comes from the data";
  // Unlike the label's text, this colour was set in code and survives, because the badge is copied
  // from its live component.
  EXPECT_EQ(copy->findChild("Badge")->getComponent<Image>()->color, Color(0, 0, 1, 1));
  EXPECT_EQ(copy->findChild("Badge")->localScale(), Vec3(2, 2, 1));
  // Its reference leads into the copy, and it woke up with it resolved.
  Probe* probe = copy->getComponent<Probe>();
  EXPECT_EQ(probe->target.get(), copy->findChild("Label"));
  // "OK" and not "changed in code": the data and its overrides were in place before the copy woke.
  EXPECT_EQ(probe->targetTextAtAwake, "OK");
  // Making the copy must not redirect the original's reference to the new label.
  EXPECT_EQ(ok->getComponent<Probe>()->target.get(), ok->findChild("Label"));
}

TEST_F(SceneLoad, CopiedReferencesStayInsideTheCopyOrLeadOut) {
  GameObject* panel = load();
  ASSERT_TRUE(panel);
  GameObject* canvas = at("Canvas");
  GameObject* camera = at("Main Camera");

  std::string error;
  // The copy goes beside its original with the same name, so "Canvas/Panel" now fits two objects
  // and a lookup by path alone could not tell them apart.
  GameObject* first = instantiate(*panel, canvas, &error);
  ASSERT_TRUE(first) << error;
  Probe* watcher = first->findChild("Watcher")->getComponent<Probe>();
  EXPECT_EQ(watcher->target.get(), first->findChild("Title"));
  // The camera lies outside the copied panel, so the copy shares the original's camera.
  EXPECT_EQ(watcher->camera.get(), camera);
  EXPECT_EQ(first->findPath("OkButton/Label")->getComponent<Text>()->text, "OK");
  EXPECT_FALSE(first->findPath("CancelButton")->activeSelf());

  // A copy of the copy, renamed first: its references lead into itself, even once the
  // original and the first copy are gone.
  first->setName("Panel 2");
  GameObject* second = instantiate(*first, canvas, &error);
  ASSERT_TRUE(second) << error;
  EXPECT_EQ(second->name(), "Panel 2");
  Probe* watcher2 = second->findChild("Watcher")->getComponent<Probe>();
  EXPECT_EQ(watcher2->target.get(), second->findChild("Title"));
  EXPECT_EQ(watcher2->camera.get(), camera);
  engine_.destroy(panel);
  engine_.destroy(first);
  engine_.step(0.016f);
  // The sources of the earlier copies are gone by now, so the third copy must need nothing from
  // them.
  GameObject* third = instantiate(*second, canvas, &error);
  ASSERT_TRUE(third) << error;
  EXPECT_EQ(third->findChild("Watcher")->getComponent<Probe>()->target.get(), third->findChild("Title"));
}

// These objects have no file behind them, so each component is copied by what its type registered,
// and a type without a copy function is left out.
TEST_F(SceneLoad, CopiesOfObjectsMadeInCodeKeepWhatTheRegistryCanCopy) {
  // Only an active scene is needed here, so the returned panel is ignored.
  load();
  SpritePtr icon = engine_.resources().loadSprite("Images/Icon");
  GameObject* card = engine_.createObject("Card");
  auto* image = card->addComponent<Image>();
  image->sprite = icon;
  image->color = Color(1, 0, 0, 1);
  image->fillAmount = 0.25f;
  image->type = Image::Type::Sliced;
  image->fillCenter = false;
  card->setLocalPosition({1, 2, 3});
  card->setLocalRotation(45);
  GameObject* caption = engine_.createObject("Caption", card);
  caption->layout().sizeDelta = {300, 40};
  caption->setAnchoredPosition({5, 6});
  auto* label = caption->addComponent<Text>();
  label->text = "hi";
  label->bestFit = true;
  label->minFontSize = 14;
  // Probe is registered without a copy function. It checks that such a component is dropped
  // without making the whole copy fail.
  caption->addComponent<Probe>();
  // The inactive state belongs to the child itself and has to be carried over; the card above it
  // stays active.
  caption->setActive(false);

  std::string error;
  GameObject* copy = instantiate(*card, nullptr, &error);
  ASSERT_TRUE(copy) << error;
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_EQ(copy->localPosition(), Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(copy->localRotation(), 45);
  Image* copiedImage = copy->getComponent<Image>();
  ASSERT_TRUE(copiedImage);
  // The same sprite object is shared with the copy, and the picture is not loaded again.
  EXPECT_EQ(copiedImage->sprite, icon);
  EXPECT_EQ(copiedImage->color, Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(copiedImage->fillAmount, 0.25f);
  EXPECT_EQ(copiedImage->type, Image::Type::Sliced);
  EXPECT_FALSE(copiedImage->fillCenter);
  GameObject* copiedCaption = copy->findChild("Caption");
  ASSERT_TRUE(copiedCaption);
  EXPECT_FALSE(copiedCaption->activeSelf());
  EXPECT_TRUE(copiedCaption->isRect());
  EXPECT_EQ(copiedCaption->sizeDelta(), Vec2(300, 40));
  EXPECT_EQ(copiedCaption->anchoredPosition(), Vec2(5, 6));
  EXPECT_EQ(copiedCaption->getComponent<Text>()->text, "hi");
  EXPECT_TRUE(copiedCaption->getComponent<Text>()->bestFit);
  EXPECT_FLOAT_EQ(copiedCaption->getComponent<Text>()->minFontSize, 14);
  EXPECT_EQ(copiedCaption->getComponent<Probe>(), nullptr) << "Probe has no copy function";
}

// Covers fields that the demo scene's checks leave out, with a small scene written into the second
// root, which also shows that scenes are found there.
TEST_F(SceneLoad, SlicedImagesTakeTheBorderOfTheirPictureAndLabelsTheirFit) {
  pictures_.write("Images/Frame.png", "PNG 64x32");
  pictures_.write("Images/Frame.png.json", R"({"border": [8, 4, 6, 2]})");
  pictures_.write("Scenes/Sliced.json", R"({"objects": [{"name": "Canvas", "components": [{"Canvas": {}}],
      "children": [{"name": "Frame", "rect": {}, "components": [
          {"Image": {"sprite": "Images/Frame", "type": "Sliced", "fillCenter": false}}]},
        {"name": "Label", "rect": {}, "components": [{"Text": {"text": "긴 글", "bestFit": true, "minFontSize": 12}}]}]}]})");
  std::string error;
  ASSERT_TRUE(engine_.scenes().loadScene("Sliced", LoadSceneMode::Single, &error)) << error;
  const Image* frame = at("Canvas/Frame")->getComponent<Image>();
  EXPECT_EQ(frame->type, Image::Type::Sliced);
  EXPECT_FALSE(frame->fillCenter);
  // The scene file gives no border. The numbers come with the sprite, from the settings file
  // beside the picture, in the order left, top, right, bottom.
  EXPECT_EQ(frame->sprite->border, (SpriteBorder{8, 4, 6, 2}));
  const Text* label = at("Canvas/Label")->getComponent<Text>();
  EXPECT_TRUE(label->bestFit);
  EXPECT_FLOAT_EQ(label->minFontSize, 12);
}

// An additive load that fails must drop only its own objects. The scene loaded before it stays in
// place and stays the active one.
TEST_F(SceneLoad, AFailedAdditiveLoadLeavesTheLoadedScenes) {
  ASSERT_TRUE(load());
  pictures_.write("Scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"Nope": {}}]}]})");
  std::string error;
  EXPECT_FALSE(engine_.scenes().loadScene("Broken", LoadSceneMode::Additive, &error));
  EXPECT_NE(error.find("X: unknown component type \"Nope\""), std::string::npos) << error;
  EXPECT_EQ(engine_.scenes().sceneCount(), 1u);
  EXPECT_EQ(engine_.scenes().activeScene()->name(), "Demo");
  EXPECT_TRUE(engine_.findPath("Canvas/Panel/OkButton"));
  // X is named before its component turns out to be unknown, so it must not remain as a half-built
  // object.
  EXPECT_FALSE(engine_.find("X"));
}

// Collects the .json files under both folders, subfolders included. Errors go into an error code
// and throw nothing: a missing folder adds no files, and a fault midway ends that folder's walk.
std::vector<std::string> dataFilesUnder(const std::string& root) {
  std::vector<std::string> files;
  for (const char* folder : {"Scenes", "Templates"}) {
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(root + "/" + folder, ec), end; !ec && it != end;
         it.increment(ec))
      if (it->path().extension() == ".json") files.push_back(it->path().string());
  }
  // Directories are listed in no fixed order, so sorting makes the files, and any failures, appear
  // in the same order on every run.
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(SceneLoad, TheTestDataValidates) {
  const auto files = dataFilesUnder(kFixtures);
  // An empty list would let the loop below pass without checking anything. The exact count
  // prevents that, and it has to be raised when a scene or template is added to the test data.
  EXPECT_EQ(files.size(), 3u);
  for (const std::string& file : files) {
    std::string error;
    // Templates go through the same call as scenes, so the validator has to accept both kinds of
    // file.
    EXPECT_TRUE(validateSceneFile(file, error)) << error;
  }
  EXPECT_EQ(engine_.scenes().sceneCount(), 0u) << "validating places nothing";
}

}  // namespace
}  // namespace qe
