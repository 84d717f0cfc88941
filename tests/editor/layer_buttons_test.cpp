// The ten layer buttons: their set-up and looks, and what a single and a double click do on a
// button of a layer in use, of an empty layer and of the edit layer. Built without a board, so
// the buttons' own rules are what is looked at.
#include <string>
#include <vector>

#include "editor/editor_controls_support.h"

namespace {

constexpr qe::Color kMagenta{1, 0, 1, 1};
constexpr qe::Color kGrey{0.5f, 0.5f, 0.5f, 1};

class LayerButtonsTest : public EditorControlsTest {
 protected:
  void SetUp() override {
    EditorControlsTest::SetUp();
    for (int i = 0; i < GData::maxLayerCnt; ++i) GData::layerColor()[i] = qe::Color(i / 10.0f, 0.2f, 0.3f, 1);
    BuildControls(false);
  }
  // Clicks at these seconds from the first, then waits long enough for any single click to run.
  void ClickAt(int layer, const std::vector<float>& seconds) {
    float now = 0;
    for (float at : seconds) {
      Frames(static_cast<int>((at - now) / kStep + 0.5f));
      now = at;
      ClickLayer(layer);
    }
    Frames(30);
  }
  static qe::Color Frame(OzLayerButtonHandler& b) { return b.bgImg->color; }
  static qe::Color Swatch(OzLayerButtonHandler& b) { return b.fgImg->color; }
};

TEST_F(LayerButtonsTest, TenButtonsInARowEachInactiveWithItsNumber) {
  ASSERT_TRUE(layers_->IsSetup());
  for (int i = 0; i < GData::maxLayerCnt; ++i) {
    SCOPED_TRACE(i);
    OzLayerButtonHandler& b = LayerBtn(i);
    EXPECT_EQ(b.idx, i);
    EXPECT_EQ(b.gameObject()->parent()->name(), "InitPosObj");
    EXPECT_EQ(b.gameObject()->anchoredPosition(), qe::Vec2(68.0f * i, 0));
    EXPECT_EQ(b.gameObject()->findChild("Index")->getComponent<qe::Text>()->text, std::to_string(i + 1));
    EXPECT_EQ(b.fgActiveColor, GData::layerColor()[i]);
    EXPECT_FALSE(b.isActive);
    EXPECT_EQ(Frame(b).a, 0);
    EXPECT_EQ(Swatch(b), kGrey);
  }
}

TEST_F(LayerButtonsTest, LooksFollowUseVisibilityAndTheEditMark) {
  OzLayerButtonHandler& b = LayerBtn(3);
  layers_->ChangeActiveMode(3, true);
  EXPECT_TRUE(b.isActive);
  EXPECT_TRUE(b.isEnabled);
  EXPECT_EQ(Swatch(b), GData::layerColor()[3]);
  EXPECT_EQ(Frame(b), qe::Color::black());

  b.SetEnableLayer(3, false);
  EXPECT_FALSE(b.isEnabled);
  EXPECT_EQ(Frame(b).a, 0);

  layers_->ChangeEditMode(3, -1, false);
  EXPECT_EQ(GData::current_editLayer(), 3);
  EXPECT_EQ(Frame(b), kMagenta);
  // Showing the edit layer keeps its mark, and an inactive look never reaches the edit layer.
  b.SetEnableLayer(3, true);
  b.SetActiveBtn(false);
  EXPECT_EQ(Frame(b), kMagenta);
  EXPECT_TRUE(b.isActive);

  layers_->ChangeEditMode(5, 3, false);
  EXPECT_EQ(GData::current_editLayer(), 5);
  EXPECT_EQ(Frame(b), qe::Color::black());
  EXPECT_EQ(Frame(LayerBtn(5)), kMagenta);
  layers_->ChangeActiveMode(3, false);
  EXPECT_FALSE(b.isActive);
  EXPECT_FALSE(b.isEnabled);
  EXPECT_EQ(Swatch(b), kGrey);
}

TEST_F(LayerButtonsTest, SingleAndDoubleClicksOnEachKindOfButton) {
  // Layers 0 and 1 hold cells and are shown; layer 2 is empty.
  struct Case {
    std::string what;
    int editLayer;  // before the clicks
    bool hideFirst;
    int layer;
    std::vector<float> clicks;  // seconds from the first click
    int toEditLayer;
    bool isActive, isEnabled;
  };
  const std::vector<Case> cases = {
      {"single on a shown layer hides it", -1, false, 0, {0}, -1, true, false},
      {"single on a hidden layer shows it", -1, true, 0, {0}, -1, true, true},
      {"single on an empty layer makes it the edit layer", 0, false, 2, {0}, 2, true, false},
      {"single on the edit layer ends editing", 1, false, 1, {0}, -1, true, true},
      {"double on a shown layer edits it and leaves it shown", -1, false, 0, {0, 0.1f}, 0, true, true},
      {"double on a hidden layer shows and edits it", 1, true, 0, {0, 0.2f}, 0, true, true},
      {"double on the edit layer does nothing", 1, false, 1, {0, 0.1f}, 1, true, true},
      {"double on an empty layer does nothing", -1, false, 2, {0, 0.1f}, -1, false, false},
      // Further apart than 0.24 s: the empty layer becomes the edit layer, then editing ends.
      {"two clicks 0.3 s apart are two single clicks", -1, false, 2, {0, 0.3f}, -1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    layers_->ChangeEditMode(-1, GData::current_editLayer(), false);
    for (int i = 0; i < GData::maxLayerCnt; ++i) layers_->ChangeActiveMode(i, i < 2);
    if (c.hideFirst) LayerBtn(c.layer).SetEnableLayer(c.layer, false);
    if (c.editLayer != -1) layers_->ChangeEditMode(c.editLayer, -1, false);

    ClickAt(c.layer, c.clicks);
    OzLayerButtonHandler& b = LayerBtn(c.layer);
    EXPECT_EQ(GData::current_editLayer(), c.toEditLayer);
    EXPECT_EQ(b.isActive, c.isActive);
    EXPECT_EQ(b.isEnabled, c.isEnabled);
    EXPECT_EQ(Frame(b) == kMagenta, c.toEditLayer == c.layer);
    EXPECT_EQ(b.click, 0);
    EXPECT_EQ(b.waitTime, 0);
  }
}

TEST_F(LayerButtonsTest, ASingleClickWaitsForASecondOneBeforeItActs) {
  layers_->ChangeActiveMode(0, true);
  ClickLayer(0);
  Frames(12);  // 0.2 s: a second click could still come
  EXPECT_TRUE(LayerBtn(0).isEnabled);
  Frames(6);  // past 0.24 s
  EXPECT_FALSE(LayerBtn(0).isEnabled);
}

}  // namespace
