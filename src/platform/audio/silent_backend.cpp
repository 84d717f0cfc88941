/*
 * Stands in for a sound device by counting down each voice's remaining seconds, so that a voice
 * ends on time without any sound.
 */
#include "platform/audio/silent_backend.h"

namespace qe {

bool SilentBackend::start(int voice, const AudioClipPtr& clip, float, bool loop) {
  if (!clip) return false;
  voices_[voice] = {clip->lengthSeconds, loop, false};
  return true;
}

void SilentBackend::pause(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentBackend::resume(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

bool SilentBackend::isActive(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && (it->second.loop || it->second.remaining > 0);
}

void SilentBackend::tick(float realDt) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // Paused voices keep their remaining time. A 0.5 second clip ticked by 0.2 goes to 0.3, 0.1,
    // then below 0, and is erased on the third tick.
    if (!v.paused && !v.loop) v.remaining -= realDt;
    if (!v.loop && v.remaining <= 0)
      it = voices_.erase(it);
    else
      ++it;
  }
}

}  // namespace qe
