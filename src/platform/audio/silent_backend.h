#pragma once
// No device: voices make no sound but keep time, so the game's "is it still playing" checks
// behave as they would with sound. A voice lasts the clip's length when that is known and
// forever when looping; a clip of unknown length is over as soon as it starts.
#include <unordered_map>

#include "platform/audio/audio_backend.h"

namespace qe {

class SilentBackend : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  bool start(int voice, const AudioClipPtr& clip, float volume, bool loop) override;
  void pause(int voice) override;
  void resume(int voice) override;
  void stop(int voice) override { voices_.erase(voice); }
  void setVolume(int, float) override {}
  bool isActive(int voice) const override;
  void tick(float realDt) override;

 private:
  struct Voice {
    float remaining = 0;
    bool loop = false;
    bool paused = false;
  };
  std::unordered_map<int, Voice> voices_;
};

}  // namespace qe
