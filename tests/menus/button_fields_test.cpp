// Button types and the button and panel settings as the scene files write them.
#include <string>
#include <vector>

#include "platform/scene/scene_file.h"
#include "play/play_scene_support.h"

namespace {

// Checks how button types are read from text, then the whole path from JSON to live components.
// Load writes a prefab under the first resource root and instantiates it through the scene loader,
// which SetUp installs after registering the components the JSON names. The tests then read the
// ButtonHandler and PanelHandler fields back from the created objects. A refused load returns null
// and leaves its reason in the error string.
TEST(BtnTypeText, NamesAndNumbersBothReadAndAnythingElseIsRefused) {
  struct Case {
    std::string text;
    std::optional<BtnType> want;
  };
  // A number reads only if the whole text is one and a type has that value: "10038" passes,
  // "10038x" and "10039" do not. Names must match in case too.
  const Case cases[] = {
      {"BTN_TITLE_START", BtnType::BTN_TITLE_START},
      {"10038", BtnType::BTN_TITLE_START},
      {"ITM_UNDO", BtnType::ITM_UNDO},
      {"0", BtnType::ITM_UNDO},
      {"-1", BtnType::DEFAULT},
      {"LAN_EN", BtnType::LAN_EN},
      {"10039", std::nullopt},  // a gap in the numbering
      {"btn_title_start", std::nullopt},
      {"10038x", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(BtnTypeFromText(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(BtnTypeName(BtnType::BTN_RE_CONTINUE_COIN), "BTN_RE_CONTINUE_COIN");
}

class ButtonFieldsTest : public PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    qe::registerEngineComponents();
    RegisterMenuComponents();
    InstallMenuHooks();
    qe::installSceneLoader(engine());
  }
  qe::GameObject* Load(const std::string& name, const std::string& json, std::string& error) {
    const std::string path = engine().resources().roots().front() + "/Prefabs/" + name + ".json";
    // A failed write is recorded without stopping here, so the instantiate below still runs and
    // fills the error for the caller.
    EXPECT_TRUE(StageFileIO::WriteAllBytes(path, std::vector<uint8_t>(json.begin(), json.end())));
    return qe::instantiate("Prefabs/" + name, nullptr, &error);
  }
};

TEST_F(ButtonFieldsTest, TheSceneSetsTheButtonAndPanelSettingsFlat) {
  // The fields of btn and panelSet sit side by side under ButtonHandler, with no nested object for
  // either. The quoted "2" must read as ITM_SHUFFLE, and panelObj names an ancestor of the button
  // itself.
  const std::string json = R"({"object": {"name": "Result", "children": [
    {"name": "LosePanel", "active": false,
     "components": [{"PanelHandler": {"isUseFrontPanel": true, "visibleFrontName": "A",
                                      "frontObj": "LosePanel/Front"}}],
     "children": [
       {"name": "Front", "children": [{"name": "A"}, {"name": "B"}]},
       {"name": "GiveBtn", "components": [{"ButtonHandler": {
          "btnType": "BTN_BUY_ITM", "isGoodsFree": true, "goodsType": "2", "goodsCnt": 3,
          "isCloseParrent": true, "panelObj": "LosePanel"}}]}]}]}})";
  std::string error;
  qe::GameObject* result = Load("Fields", json, error);
  ASSERT_TRUE(result) << error;
  qe::GameObject* lose = result->findChild("LosePanel");
  auto* give = lose->findChild("GiveBtn")->getComponent<ButtonHandler>();
  ASSERT_TRUE(give);
  EXPECT_EQ(give->btn.btnType, BtnType::BTN_BUY_ITM);
  EXPECT_TRUE(give->btn.isGoodsFree);
  EXPECT_EQ(give->btn.goodsType, BtnType::ITM_SHUFFLE);
  EXPECT_EQ(give->btn.goodsCnt, 3);
  EXPECT_TRUE(give->panelSet.isCloseParrent);
  EXPECT_EQ(give->panelSet.panelObj.get(), lose);
  auto* panel = lose->getComponent<PanelHandler>();
  EXPECT_EQ(panel->LoadFrontPanel(), lose->findPath("Front/A"));
  // LosePanel is inactive, so only B's own flag can tell that B was switched off.
  EXPECT_FALSE(lose->findPath("Front/B")->activeSelf());
}

TEST_F(ButtonFieldsTest, AnUnknownButtonTypeFailsTheLoadNamingTheField) {
  std::string error;
  EXPECT_FALSE(Load("BadType",
                    R"({"object": {"name": "B", "components": [{"ButtonHandler": {"btnType": "BTN_NOPE"}}]}})", error));
  // The message must carry both the field and the refused value, so that a scene author can find
  // the typo.
  EXPECT_NE(error.find("btnType"), std::string::npos) << error;
  EXPECT_NE(error.find("BTN_NOPE"), std::string::npos) << error;
}

}  // namespace
