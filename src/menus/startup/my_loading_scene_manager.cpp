#include "menus/startup/my_loading_scene_manager.h"

#include "board/g_data.h"
#include "framework/core/float_compare.h"
#include "framework/log/log_func.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/tables/k_define.h"
#include "platform/ui/graphic.h"

namespace {
constexpr float kFadeSeconds = 0.15f;  // the screen fade before the loading scene
}

void MyLoadingSceneManager::Awake() {
  CSceneManager::Awake();
  GData::isInitScene() = IsInit();
  if (!IsInit()) return;
  if (qe::GameObject* g = gameObject()->scene()->find("GuageFg")) loadGuage = g->getComponent<qe::Image>();
  LoadSceneAsync();
}

void MyLoadingSceneManager::LoadSceneAsync() {
  if (loadSceneName().empty()) {
    ShowLogError("MyLoadingSceneManager.LoadSceneAsync: no scene to load");
    return;
  }
  qe::Handle<MyLoadingSceneManager> self(this);
  CSceneLoader::Instance()->LoadSceneAsync(
      loadSceneName(),
      [self](const std::shared_ptr<qe::AsyncOperation>& op, bool done) {
        if (MyLoadingSceneManager* me = self.get()) me->LoadGauge(op, done);
      },
      0, false, true, true, kFadeSeconds, qe::LoadSceneMode::Single);
}

void MyLoadingSceneManager::LoadGauge(const std::shared_ptr<qe::AsyncOperation>& a_oOperation, bool /*a_bIsDone*/) {
  if (!a_oOperation) return;
  qe::Image* gauge = loadGuage.get();
  const float progress = a_oOperation->progress();
  const float heldBack = KDefine::U_MAX_PERCENT_ASYNC_SCENE_LOAD;
  if (gauge && ExIsLessEquals(progress, heldBack)) gauge->fillAmount = progress;
  // The engine stops at the mark until activation is allowed, and the loader allows it there,
  // after its fade: holding back again at the mark would undo that and the scene would never
  // come in. So only what lies below the mark is held back here.
  if (gauge && progress < heldBack && !ExIsEquals(progress, heldBack)) a_oOperation->allowSceneActivation = false;
}
