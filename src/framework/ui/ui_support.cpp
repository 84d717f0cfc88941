/*
 * Answers canvas size, pointer scale and quit state from the scene manager or the engine, with
 * defaults for when no engine exists.
 */
#include "framework/ui/ui_support.h"

#include "framework/scene/c_scene_manager.h"
#include "framework/tables/k_define.h"
#include "platform/device/screen.h"
#include "platform/engine.h"

namespace ui_support {

qe::Vec2 CanvasSize() {
  const qe::Vec2 size = CSceneManager::CanvasSize();
  if (size.x > 0 && size.y > 0) return size;
  return qe::Engine::exists() ? qe::Engine::get().screen().canvasSize()
                              : qe::Vec2{float(KDefine::B_SCREEN_WIDTH), float(KDefine::B_SCREEN_HEIGHT)};
}

qe::Vec2 ScreenToCanvasDelta(qe::Vec2 a_stPixels) {
  const float scale = qe::Engine::exists() ? qe::Engine::get().screen().scaleFactor() : 1.0f;
  // A scale of zero or less cannot be divided by meaningfully, so 1 replaces it. At scale 2, (10,
  // 6) pixels become (5, -3).
  const float s = scale > 0 ? scale : 1.0f;
  return {a_stPixels.x / s, -a_stPixels.y / s};
}

bool IsAppQuit() { return CSceneManager::IsAppQuit() || (qe::Engine::exists() && qe::Engine::get().isQuitting()); }

}  // namespace ui_support
