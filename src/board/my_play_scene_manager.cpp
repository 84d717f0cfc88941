#include "board/my_play_scene_manager.h"

#include "board/g_data.h"

void MyPlaySceneManager::Awake() {
  CSceneManager::Awake();
  // Game components set themselves up only in a scene entered through the start-up.
  GData::isInitScene() = IsInit();
}
