#include "board/my_play_scene_manager.h"

#include "board/g_data.h"

qe::GameObject* MyPlaySceneManager::GetObj(std::string_view a_oName) {
  auto found = objs().find(std::string(a_oName));
  return found == objs().end() ? nullptr : found->second.get();
}

void MyPlaySceneManager::AddHandler(std::string_view a_oScriptName, CComponent* a_oHandler) {
  handlers().try_emplace(std::string(a_oScriptName), a_oHandler);
}

void MyPlaySceneManager::ChangeItemsActive(bool a_bIsActive) {
  if (Hooks().m_oChangeItemsActive) Hooks().m_oChangeItemsActive(a_bIsActive);
}

void MyPlaySceneManager::OpenTutorial(int) {}
void MyPlaySceneManager::ActionByLevel() {}
void MyPlaySceneManager::ClearDataAll() {}

void MyPlaySceneManager::Awake() {
  CSceneManager::Awake();
  // Game components set themselves up only in a scene entered through the start-up.
  GData::isInitScene() = IsInit();
}

void MyPlaySceneManager::Start() { CSceneManager::Start(); }
