#include "board/back_img_handler.h"

#include <algorithm>

#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "framework/scene/c_scene_manager.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/ui/graphic.h"

std::vector<qe::SpritePtr> BackImgHandler::SelectBackgrounds(const std::vector<qe::SpritePtr>& a_oPictures) {
  std::vector<qe::SpritePtr> out;
  for (const qe::SpritePtr& picture : a_oPictures) {
    if (picture && picture->name.substr(0, picture->name.find('_')) == "G") out.push_back(picture);
  }
  return out;
}

int BackImgHandler::ShownIndex(int a_nBgIdx, int a_nCount, bool a_bIsPlayScene) {
  // A record from a build with more backgrounds must not leave the screen without one.
  if (!a_bIsPlayScene || a_nBgIdx < 0 || a_nBgIdx >= a_nCount) return 0;
  return a_nBgIdx;
}

void BackImgHandler::awake() {
  qe::GameObject* self = gameObject();
  if (!GData::isInitScene() || !self) return;
  backImg_rect = self;
  backImg = self->getComponent<qe::Image>();
  backImgs = SelectBackgrounds(qe::Engine::get().resources().loadAllSprites(kBackgroundsFolder));
  qe::Image* image = backImg.get();
  if (!image || backImgs.empty()) return;
  const bool isPlay = CSceneManager::RootSceneName() == MyPlaySceneManager::kSceneName;
  const int shown = ShownIndex(GData::userData().current_bgIdx, static_cast<int>(backImgs.size()), isPlay);
  image->sprite = backImgs[shown];
  Fit();
}

void BackImgHandler::onMessage(std::string_view a_oMethod) {
  if (a_oMethod == CSceneManager::kScreenLayoutMessage) Fit();
}

void BackImgHandler::Fit() {
  qe::GameObject* self = gameObject();
  qe::Image* image = backImg.get();
  if (!self || !image || !image->sprite) return;
  qe::Vec2 size{static_cast<float>(image->sprite->width), static_cast<float>(image->sprite->height)};
  // A screen taller (or wider) than the picture: the picture grows, keeping its shape, until it
  // covers the whole screen, so no bare edge shows on long phones.
  const qe::Vec2 canvas = CSceneManager::CanvasSize();
  if (size.x > 0 && size.y > 0 && (canvas.y > size.y || canvas.x > size.x)) {
    const float grow = std::max(canvas.x / size.x, canvas.y / size.y);
    size = {size.x * grow, size.y * grow};
  }
  self->setSizeDelta(size);
  // The middle of the design area (the containers put their origin at its bottom-left).
  self->setAnchoredPosition({360, 640});
}
