/*
 * Adds the two sound types to the component registry, leaving an AudioSource entry that already
 * exists untouched.
 */
#include "framework/sound/sound_components.h"

#include "framework/sound/c_snd.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component_registry.h"

void RegisterSoundComponents() {
  if (!qe::ComponentRegistry::has("AudioSource")) qe::ComponentRegistry::add<qe::AudioSource>("AudioSource");
  qe::ComponentRegistry::add<CSnd>("CSnd");
}
