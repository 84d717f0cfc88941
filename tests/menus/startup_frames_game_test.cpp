// The start-up as the player sees it, frame by frame, from the window's first frame to the
// title: every frame is drawn and looked at. None may be black (or dimmed nearly so), no shown
// label may be empty, and the logo stays where it is from the first frame to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/ui/graphic.h"
#include "support/game_session.h"

namespace {

// A frame darker than this on average (a tenth of full brightness) reads as black: our blue
// is about 80 of 255, a blocker's dimming over it about 15.
constexpr double kBlackLuminance = 25.5;

double MeanLuminance(const qe::PixelData& a_stFrame) {
  double sum = 0;
  size_t n = 0;
  // Every 7th pixel is plenty for a mean, and keeps 300 frames quick.
  for (size_t i = 0; i + 3 < a_stFrame.rgba.size(); i += 4 * 7, ++n)
    sum += 0.2126 * a_stFrame.rgba[i] + 0.7152 * a_stFrame.rgba[i + 1] + 0.0722 * a_stFrame.rgba[i + 2];
  return n ? sum / double(n) : 0;
}

// The path of every label that is drawn this frame with no text.
void EmptyLabels(const qe::GameObject& a_oObject, const std::string& a_oPath, std::vector<std::string>& a_oOut) {
  if (!a_oObject.activeInHierarchy()) return;
  const std::string path = a_oPath + "/" + a_oObject.name();
  if (const auto* text = a_oObject.getComponent<qe::Text>();
      text && text->isActiveAndEnabled() && text->color.a > 0 && text->text.empty())
    a_oOut.push_back(path);
  for (const auto& child : a_oObject.children()) EmptyLabels(*child, path, a_oOut);
}

class StartupFramesGameTest : public ::testing::Test {
 protected:
  StartupFramesGameTest() {
    // A returning player: the start-up ends on the title.
    const auto user = game.dataDir() / "Save" / "User";
    std::filesystem::create_directories(user);
    std::filesystem::copy_file(std::string(QUENLODE_SOURCE_DIR) + "/tests/scripts/data/UserData_level7.txt",
                               user / "UserData.txt");
    std::string error;
    renderer = qe::sdl::OffscreenRenderer::create(error);
    EXPECT_NE(renderer, nullptr) << error;
  }

  qe::GameObject* Find(const std::string& a_oName) {
    for (qe::Scene* scene : game.engine().scenes().allScenes())
      for (const auto& root : scene->roots())
        if (qe::GameObject* o = root->name() == a_oName ? root.get() : root->findDescendant(a_oName))
          if (o->activeInHierarchy()) return o;
    return nullptr;
  }

  GameSession game;
  std::unique_ptr<qe::sdl::OffscreenRenderer> renderer;
};

TEST_F(StartupFramesGameTest, FromTheFirstFrameToTheTitleNoFrameIsBlackAndNoLabelEmpty) {
  ASSERT_NE(renderer, nullptr);
  ASSERT_TRUE(game.Open("00.InitScene"));
  std::vector<std::string> faults;
  std::optional<qe::Rect> logoAt;
  int frame = 0, titleFrames = 0;
  // To the title, and on until its fade-in is over.
  for (; frame < 60 * 12 && titleFrames < 30; ++frame) {
    renderer->render(game.engine());  // the frame the window shows, then the step that follows
    const std::string scene = game.RootScene();
    const double luminance = MeanLuminance(renderer->pixels());
    if (luminance < kBlackLuminance)
      faults.push_back("frame " + std::to_string(frame) + " of " + scene + " is black (" + std::to_string(luminance) +
                       ")");
    std::vector<std::string> empty;
    for (qe::Scene* s : game.engine().scenes().allScenes())
      for (const auto& root : s->roots()) EmptyLabels(*root, s->name(), empty);
    for (const std::string& path : empty)
      faults.push_back("frame " + std::to_string(frame) + " shows the empty label " + path);
    // One logo on screen at a time, always in the same place.
    if (qe::GameObject* logo = Find("Logo")) {
      const qe::Rect r = qe::screenRectOf(game.engine(), *logo);
      if (!logoAt) logoAt = r;
      if (std::abs(r.x - logoAt->x) > 0.5f || std::abs(r.y - logoAt->y) > 0.5f)
        faults.push_back("frame " + std::to_string(frame) + " of " + scene + " has the logo at y " +
                         std::to_string(r.y) + ", not " + std::to_string(logoAt->y));
    } else {
      faults.push_back("frame " + std::to_string(frame) + " of " + scene + " has no logo");
    }
    if (scene == "01.TitleScene") ++titleFrames;
    game.Step();
  }
  EXPECT_EQ(game.RootScene(), "01.TitleScene") << "after " << frame << " frames";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

}  // namespace
