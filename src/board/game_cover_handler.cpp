/*
 * Finds the cover image, makes it at least as large as the canvas and enters the component in the
 * play scene's handler table.
 */
#include "board/game_cover_handler.h"

#include <algorithm>

#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "framework/scene/c_scene_manager.h"
#include "platform/ui/graphic.h"

void GameCoverHandler::Awake() {
  CComponent::Awake();
  qe::GameObject* self = gameObject();
  if (!GData::isInitScene() || !self) return;
  cover_obj = self->findChild("CoverImg");
  cover_rect = cover_obj;
  if (qe::GameObject* cover = cover_obj.get()) {
    cover_img = cover->getComponent<qe::Image>();
    const qe::Vec2 canvas = CSceneManager::CanvasSize();
    const qe::Vec2 size = cover->sizeDelta();
    // Only a cover shorter than the canvas changes: 800 x 1280 on a 720 x 1600 canvas becomes 800
    // x 1600.
    if (size.y < canvas.y) cover->setSizeDelta({std::max(size.x, canvas.x), canvas.y});
  }
  if (CSceneManager::RootSceneName() == MyPlaySceneManager::kSceneName)
    MyPlaySceneManager::AddHandler("GameCoverHandler", this);
}
