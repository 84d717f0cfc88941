#pragma once
// What actually makes sound. The engine's Audio keeps the voices (ids, volumes, pauses) and
// tells a backend to start and stop them; the backend only says whether a voice still sounds.
#include <string_view>

#include "platform/res/sprite.h"

namespace qe {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;
  // Starts `clip` on a voice the caller numbered. False when it cannot be played at all.
  virtual bool start(int voice, const AudioClipPtr& clip, float volume, bool loop) = 0;
  virtual void pause(int voice) = 0;
  virtual void resume(int voice) = 0;
  virtual void stop(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;
  // The voice still holds sound: playing, or paused part-way.
  virtual bool isActive(int voice) const = 0;
  virtual void tick(float /*realDt*/) {}
};

}  // namespace qe
