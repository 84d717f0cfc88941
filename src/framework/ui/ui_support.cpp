#include "framework/ui/ui_support.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/scene/c_scene_manager.h"
// The scene controller's header keeps handles of these types in inline accessors.
#include "framework/tables/k_define.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace ui_support {

bool IsApproxEquals(float a_fLhs, float a_fRhs) {
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a_fLhs), std::fabs(a_fRhs)), 8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(a_fLhs - a_fRhs) < tolerance;
}

bool IsApproxLessEquals(float a_fLhs, float a_fRhs) { return a_fLhs < a_fRhs || IsApproxEquals(a_fLhs, a_fRhs); }

qe::Vec2 CanvasSize() {
  const qe::Vec2 size = CSceneManager::CanvasSize();
  if (size.x > 0 && size.y > 0) return size;
  return qe::Engine::exists() ? qe::Engine::get().screen().canvasSize()
                              : qe::Vec2{float(KDefine::B_SCREEN_WIDTH), float(KDefine::B_SCREEN_HEIGHT)};
}

qe::Vec2 ScreenToCanvasDelta(qe::Vec2 a_stPixels) {
  const float scale = qe::Engine::exists() ? qe::Engine::get().screen().scaleFactor() : 1.0f;
  const float s = scale > 0 ? scale : 1.0f;
  return {a_stPixels.x / s, -a_stPixels.y / s};
}

bool IsAppQuit() { return CSceneManager::IsAppQuit() || (qe::Engine::exists() && qe::Engine::get().isQuitting()); }

}  // namespace ui_support
