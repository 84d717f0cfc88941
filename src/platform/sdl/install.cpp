/*
 * Connects an engine to SDL_image for decoding pictures and to SDL_mixer for sound. The audio
 * backend is replaced only once a mixer has opened, so a failure leaves the engine's current one
 * in place.
 */
#include "platform/sdl/install.h"

#include <SDL.h>

#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/sdl/image_codec.h"
#include "platform/sdl/mixer_backend.h"

namespace qe::sdl {

void installDecoders(Engine& engine) { engine.resources().setImageDecoder(decodeImage); }

bool installAudio(Engine& engine) {
  if (engine.config().headless) return false;
  std::string error;
  auto mixer = MixerBackend::open(error);
  if (!mixer) {
    SDL_Log("audio: %s; playing silently", error.c_str());
    return false;
  }
  engine.audio().setBackend(std::move(mixer));
  return true;
}

}  // namespace qe::sdl
