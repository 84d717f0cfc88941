#include "editor/my_editor_scene_manager.h"

#include <array>
#include <cstdint>

#include "board/g_data.h"
#include "framework/ui/c_activity_indicator_manager.h"

namespace {

// One hue step per layer from red through yellow and green to violet, so that neighbouring
// layers stacked on the board stay told apart at a glance. RGBA, 0 .. 255.
constexpr std::array<std::array<uint8_t, 4>, 10> kLayerColors{{
    {255, 0, 0, 255},
    {255, 94, 0, 255},
    {255, 187, 0, 255},
    {255, 228, 0, 255},
    {171, 242, 0, 255},
    {31, 218, 17, 255},
    {0, 216, 255, 255},
    {0, 85, 255, 255},
    {9, 0, 255, 255},
    {102, 0, 255, 255},
}};

}  // namespace

void MyEditorSceneManager::FillLayerColors() {
  for (size_t i = 0; i < kLayerColors.size(); ++i) {
    const auto& c = kLayerColors[i];
    GData::layerColor()[i] = qe::Color(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f);
  }
}

void MyEditorSceneManager::Awake() {
  GData::isInitScene() = false;
  CSceneManager::Awake();
  // The board and its controls set themselves up only in a scene entered through the start-up,
  // and they read the tints as they make their cells and buttons.
  GData::isInitScene() = IsInit();
  if (!GData::isInitScene()) return;
  FillLayerColors();
}

void MyEditorSceneManager::Start() {
  CSceneManager::Start();
  if (!GData::isInitScene()) return;
  // The start-up chain's loading indicator ends with the scene it returns to.
  CActivityIndicatorManager::Instance()->StopActivityIndicator();
}
