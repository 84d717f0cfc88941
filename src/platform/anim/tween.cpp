#include "platform/anim/tween.h"

namespace qe {
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
void TweenManager::tick(float, float) {}
void TweenManager::clear() {}
}  // namespace qe
