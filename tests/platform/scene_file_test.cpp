// Scene and template files that must not load: each fault gives one message naming the file and
// the object, and nothing of the file is left behind or woken up.
#include <gtest/gtest.h>

#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "scene_test_support.h"

namespace qe {
namespace {

using test::Probe;
using test::TempDir;

// Gives each test an engine and a set of assets, some sound and some faulty, which the broken
// scenes refer to. The faulty templates do no harm until a scene or an instantiate call uses them.
class BrokenFiles : public ::testing::Test {
 protected:
  // The engine's configuration is built from the two folders, so they have to be constructed
  // before it.
  BrokenFiles() : engine_(test::configFor(assets_.path(), data_)) {
    installSceneLoader(engine_);
    // The registration is a static call that takes no engine, so it is repeated for each test that
    // builds this fixture.
    ComponentRegistry::add<Probe>("Probe");
    engine_.resources().setImageDecoder(test::fakeDecode);
    assets_.write("Images/Ok.png", "PNG 4x4");
    assets_.write("Images/Bad.png", "not a picture");
    assets_.write("Sounds/Tap.wav", "RIFF");
    // The one Probe sits on the root and none on the label, so placing this template once adds
    // exactly one awake. The label is what the override cases aim at.
    assets_.write("Templates/Good.json",
                  R"({"object": {"name": "Good", "components": [{"Probe": {}}], "children": [{"name": "Label",
                      "components": [{"Text": {"text": "hi"}}]}]}})");
    assets_.write("Templates/BadInside.json",
                  R"({"object": {"name": "Box", "children": [{"name": "Inner", "components": [{"Buton": {}}]}]}})");
    assets_.write("Templates/Malformed.json", R"({"object": {"name": )");
    // A holds B and B holds A, so following the templates without keeping track of the open ones
    // would never end.
    assets_.write("Templates/CycleA.json",
                  R"({"object": {"name": "A", "children": [{"template": "Templates/CycleB"}]}})");
    assets_.write("Templates/CycleB.json",
                  R"({"object": {"name": "B", "children": [{"template": "Templates/CycleA"}]}})");
    // Here the cycle runs through the root object itself and not through a child, which is a
    // separate way into the same trap.
    assets_.write("Templates/Self.json", R"({"object": {"template": "Templates/Self"}})");
  }

  // Members are built in this order and destroyed in reverse, so both folders exist before the
  // engine starts and outlast it.
  TempDir assets_, data_;
  Engine engine_;
};

// One faulty scene and the pieces its message must contain. A case fills either objects or raw and
// leaves the other null.
struct BrokenCase {
  const char* name;
  // Goes inside the list after the healthy object, so it must be valid JSON on its own.
  const char* objects;                // the scene's "objects" list after a healthy first object; or
  // Used for faults in the file's outer shape, which could not be expressed inside a well-formed
  // "objects" list.
  const char* raw;                    // the whole file
  // Each part is searched for on its own, so text between the parts, such as a full path, may
  // differ from machine to machine.
  std::vector<std::string> expected;  // parts of the message after "<file>: "
};

// The first object of every scene is healthy and would wake up if anything were placed.
const char* kHealthy = R"({"name": "Early", "components": [{"Probe": {}}]})";

// Messages give the object's path, then the component and the field. A nameless object appears as
// "?", and an instance whose name is not yet known appears as its template's path in angle
// brackets. In the cycle case, CycleA is opened as A, its child as B, and the second request for
// CycleA is stopped there, giving Menu/A/B/<Templates/CycleA>.
const BrokenCase kCases[] = {
    {"unknown component type",
     R"({"name": "Canvas", "children": [{"name": "Panel", "children": [{"name": "Ok", "components": [{"Buton": {}}]}]}]})",
     nullptr,
     {"Canvas/Panel/Ok: unknown component type \"Buton\""}},
    {"missing sprite",
     R"({"name": "Logo", "components": [{"Image": {"sprite": "Images/Nope"}}]})",
     nullptr,
     {"Logo: Image: sprite: ", "\"Images/Nope\": not found"}},
    {"sprite that does not decode",
     R"({"name": "Logo", "components": [{"Image": {"sprite": "Images/Bad"}}]})",
     nullptr,
     {"Logo: Image: sprite: ", "not a picture"}},
    {"missing sound",
     R"({"name": "Speaker", "components": [{"Probe": {"clip": "Sounds/Nope"}}]})",
     nullptr,
     {"Speaker: Probe: clip: ", "\"Sounds/Nope\": not found"}},
    {"missing template",
     R"({"name": "Menu", "children": [{"template": "Templates/Nope", "name": "Btn"}]})",
     nullptr,
     {"Menu/Btn: template \"Templates/Nope\""}},
    {"dangling reference",
     R"({"name": "Canvas", "components": [{"Canvas": {"worldCamera": "Main Camera"}}]})",
     nullptr,
     {"Canvas: Canvas: worldCamera: no object \"Main Camera\""}},
    {"dangling path below an object",
     R"({"name": "Watcher", "components": [{"Probe": {"target": "Early/Nobody"}}]})",
     nullptr,
     {"Watcher: Probe: target: no object \"Early/Nobody\""}},
    {"reference of the wrong type",
     R"({"name": "Watcher", "components": [{"Probe": {"target": 3}}]})",
     nullptr,
     {"Watcher: Probe: target: expected an object path"}},
    {"malformed JSON", nullptr, R"({"objects": [{"name": "A",)", {"malformed JSON"}},
    {"not a scene", nullptr, R"([1, 2])", {"expected an object"}},
    {"field of the wrong type",
     R"({"name": "Label", "components": [{"Text": {"fontSize": "big"}}]})",
     nullptr,
     {"Label: Text: fontSize: expected a number"}},
    {"whole number expected",
     R"({"name": "Cam", "components": [{"Camera": {"cullingMask": 1.5}}]})",
     nullptr,
     {"Cam: Camera: cullingMask: expected a whole number"}},
    {"unknown enumeration value",
     R"({"name": "Bar", "components": [{"Image": {"fillMethod": "Spiral"}}]})",
     nullptr,
     {"Bar: Image: fillMethod: unknown fill method \"Spiral\""}},
    {"misspelt field",
     R"({"name": "Logo", "components": [{"Image": {"spirte": "Images/Ok"}}]})",
     nullptr,
     {"Logo: Image: unknown field \"spirte\""}},
    {"enabled is not a bool",
     R"({"name": "Logo", "components": [{"Image": {"enabled": 1}}]})",
     nullptr,
     {"Logo: Image: enabled: expected true or false"}},
    {"property of the wrong type",
     R"({"name": "Thing", "position": "here"})",
     nullptr,
     {"Thing: \"position\": expected [x, y] or [x, y, z]"}},
    {"misspelt object key", R"({"name": "Thing", "childs": []})", nullptr, {"Thing: unknown key \"childs\""}},
    {"object without a name",
     R"({"name": "Menu", "children": [{"active": true}]})",
     nullptr,
     {"Menu/?: an object needs a \"name\""}},
    {"list field holding a list",
     R"({"name": "Logo", "components": [{"Image": {"color": [[1]]}}]})",
     nullptr,
     {"Logo: Image.color: list items must be"}},
    {"rect object placed by position",
     R"({"name": "Panel", "rect": {}, "position": [1, 2]})",
     nullptr,
     {"Panel: position: a rect object is placed with rect.pos"}},
    {"template cycle",
     R"({"name": "Menu", "children": [{"template": "Templates/CycleA"}]})",
     nullptr,
     {"Menu/A/B/<Templates/CycleA>: template cycle: ", "CycleA.json -> ", "CycleB.json -> ", "CycleA.json"}},
    {"template that is its own root",
     R"({"template": "Templates/Self", "name": "Loop"})",
     nullptr,
     {"Loop: template cycle: "}},
    {"fault inside a template",
     R"({"name": "Menu", "children": [{"template": "Templates/BadInside", "name": "Box1"}]})",
     nullptr,
     {"Menu/Box1/Inner: unknown component type \"Buton\" (in ", "Templates/BadInside.json)"}},
    {"malformed template",
     R"({"name": "Menu", "children": [{"template": "Templates/Malformed"}]})",
     nullptr,
     {"Menu/<Templates/Malformed>: template \"Templates/Malformed\": ", "Malformed.json: malformed JSON"}},
    {"override for no object",
     R"({"template": "Templates/Good", "overrides": {"Lable": {"active": false}}})",
     nullptr,
     {"Good: overrides: no object \"Lable\" in template \"Templates/Good\""}},
    {"override for a missing component",
     R"({"template": "Templates/Good", "overrides": {"Label": {"Image.color": [1, 0, 0, 1]}}})",
     nullptr,
     {"Good/Label: override \"Image.color\": the object has no Image component"}},
    {"override of the wrong type",
     R"({"template": "Templates/Good", "overrides": {"Label": {"Text.text": 5}}})",
     nullptr,
     {"Good/Label: Text: text: expected a string"}},
    {"override of a misspelt field",
     R"({"template": "Templates/Good", "overrides": {"Label": {"Text.txet": "x"}}})",
     nullptr,
     {"Good/Label: Text: unknown field \"txet\""}},
    {"override with a bad key",
     R"({"template": "Templates/Good", "overrides": {"Label": {"colour": 1}}})",
     nullptr,
     {"<Templates/Good>: overrides \"Label\": unknown key \"colour\""}},
    {"override renaming an object",
     R"({"template": "Templates/Good", "name": "G", "overrides": {"Label": {"name": "Caption"}}})",
     nullptr,
     {"G: overrides \"Label\": objects keep their names"}},
    {"children on an instance",
     R"({"template": "Templates/Good", "children": []})",
     nullptr,
     {"<Templates/Good>: \"children\": a template instance changes its objects through \"overrides\""}},
};

// Runs each case through the real loader and then through the validator, in one engine, so
// anything left behind by one failure would show up in the next case.
TEST_F(BrokenFiles, FailWithTheFileAndObjectAndLeaveNothing) {
  for (const BrokenCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A raw text is the whole file; otherwise the fault is placed after the healthy object, so the
    // loader has already met something it could have placed.
    const std::string text = c.raw ? c.raw : std::string(R"({"objects": [)") + kHealthy + ", " + c.objects + "]}";
    // The same file is overwritten for each case, so the loader has to read it again every time.
    assets_.write("Scenes/Broken.json", text);
    // The counter is static and would otherwise carry over from earlier tests.
    Probe::awakes = 0;

    std::string error;
    EXPECT_FALSE(engine_.scenes().loadScene("Broken", LoadSceneMode::Single, &error));
    const std::string file = assets_.file("Scenes/Broken.json");
    // Searching backwards from position 0 can only match at the start, so this means that the
    // message begins with the file's path.
    EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
    for (const std::string& part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
    EXPECT_EQ(engine_.scenes().sceneCount(), 0u);
    // The healthy object's Probe would count here if objects were woken before the whole file had
    // been checked.
    EXPECT_EQ(Probe::awakes, 0);
    EXPECT_EQ(engine_.find("Early"), nullptr);

    // The validator says the same, and a good scene still loads afterwards.
    std::string verdict;
    // The validator takes the file's full path and no engine. Its text must match the loader's
    // exactly, so a message changed in one has to change in the other.
    EXPECT_FALSE(validateSceneFile(file, verdict));
    EXPECT_EQ(verdict, error);
  }
  assets_.write("Scenes/Fine.json", std::string(R"({"objects": [)") + kHealthy + "]}");
  std::string error;
  EXPECT_TRUE(engine_.scenes().loadScene("Fine", LoadSceneMode::Single, &error)) << error;
  // The last case left the count at 0, so this single awake belongs to the good scene.
  EXPECT_EQ(Probe::awakes, 1);
}

// Templates can also fail when placed directly into a running scene. The host has one root without
// children, which makes any leftover easy to count.
TEST_F(BrokenFiles, FailedInstantiateLeavesTheSceneAsItWas) {
  assets_.write("Scenes/Host.json", R"({"objects": [{"name": "Root"}]})");
  ASSERT_TRUE(engine_.scenes().loadScene("Host", LoadSceneMode::Single));
  GameObject* root = engine_.find("Root");
  ASSERT_TRUE(root);

  struct Case {
    // With no scene around it, the message starts with the template's file, and object paths begin
    // at the template's own root: Box/Inner here, against Menu/Box1/Inner when a scene holds the
    // instance.
    const char* path;
    const char* expected;
  } cases[] = {
      {"Templates/BadInside", "Templates/BadInside.json: Box/Inner: unknown component type \"Buton\""},
      {"Templates/CycleA", "Templates/CycleA.json: A/B/<Templates/CycleA>: template cycle"},
      {"Templates/Nope", "template \"Templates/Nope\": not found"},
      {"../Templates/Good", "refused"},
  };
  for (const Case& c : cases) {
    Probe::awakes = 0;
    std::string error;
    EXPECT_EQ(instantiate(c.path, root, &error), nullptr) << c.path;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // The same failure with no parent and no error string: the null pointer must be tolerated, and
    // nothing may appear at the top level either.
    EXPECT_EQ(instantiate(c.path, nullptr, nullptr), nullptr) << c.path;
    EXPECT_EQ(root->childCount(), 0u);
    // A failed placement without a parent would show here as a second root, as a child count on
    // the root alone would miss it.
    EXPECT_EQ(engine_.scenes().activeScene()->roots().size(), 1u);
    EXPECT_EQ(Probe::awakes, 0);
  }
  std::string error;
  EXPECT_TRUE(instantiate("Templates/Good", root, &error)) << error;
  // The loop ended with the count at 0, and the good template holds one Probe, so the failures
  // have not stopped later placements from working.
  EXPECT_EQ(Probe::awakes, 1);
}

TEST_F(BrokenFiles, MissingOrRefusedScenesAreReported) {
  std::string error;
  EXPECT_FALSE(engine_.scenes().loadScene("Nowhere", LoadSceneMode::Single, &error));
  // The whole message is compared, because it names the scene by its asset path and not by a file
  // that does not exist.
  EXPECT_EQ(error, "scene \"Scenes/Nowhere\": not found in the assets");
  // The name is put below "Scenes/" before the lookup, and a parent step in it is refused even
  // though it would lead to a scenes folder again.
  EXPECT_FALSE(engine_.scenes().loadScene("../Scenes/X", LoadSceneMode::Single, &error));
  EXPECT_NE(error.find("refused"), std::string::npos) << error;
  EXPECT_EQ(engine_.scenes().sceneCount(), 0u);
}

}  // namespace
}  // namespace qe
