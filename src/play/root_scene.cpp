/*
 * Asks the engine at each call, so the name follows scene changes.
 */
#include "play/root_scene.h"

#include "platform/engine.h"
#include "platform/scene/scene.h"

std::string RootSceneName() {
  qe::Scene* scene = qe::Engine::get().scenes().activeScene();
  return scene ? scene->name() : std::string();
}
