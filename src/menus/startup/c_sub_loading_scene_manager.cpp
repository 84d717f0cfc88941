/*
 * Looks up the gauge image once at creation and sets its fill at each report of the running load.
 */
#include "menus/startup/c_sub_loading_scene_manager.h"

#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

void CSubLoadingSceneManager::Awake() {
  CLoadingSceneManager::Awake();
  if (qe::GameObject* g = gameObject()->scene()->find("GuageFg")) m_oGuage = g->getComponent<qe::Image>();
}

void CSubLoadingSceneManager::OnLoadSceneAsync(const std::shared_ptr<qe::AsyncOperation>& a_oAsyncOperation,
                                               bool a_bIsComplete) {
  // Completion sets a full gauge outright, without asking the operation for its progress.
  if (qe::Image* g = m_oGuage.get()) g->fillAmount = a_bIsComplete ? 1 : a_oAsyncOperation->progress();
}
