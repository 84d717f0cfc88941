#pragma once
// The game's loading scene: a gauge that follows the load.
#include "framework/scene/c_loading_scene_manager.h"

namespace qe {
class Image;
}

class CSubLoadingSceneManager : public CLoadingSceneManager {
 public:
  std::string_view typeName() const override { return "CSubLoadingSceneManager"; }
  void OnLoadSceneAsync(const std::shared_ptr<qe::AsyncOperation>& a_oAsyncOperation, bool a_bIsComplete) override;

 protected:
  void Awake() override;

 private:
  qe::Handle<qe::Image> m_oGuage;
};
