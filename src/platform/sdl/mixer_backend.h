#pragma once
// Sound through SDL_mixer: each voice on a mixer channel (more are allocated as needed),
// each clip decoded once from its bytes (WAV or OGG) and kept while anything holds the clip.
// Only one can be open at a time, as SDL_mixer has a single device.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace qe::sdl {

class MixerBackend : public AudioBackend {
 public:
  // Opens the audio device; null with a message when there is none.
  static std::unique_ptr<MixerBackend> open(std::string& error);
  ~MixerBackend() override;

  std::string_view name() const override { return "SDL_mixer"; }
  bool start(int voice, const AudioClipPtr& clip, float volume, bool loop) override;
  void pause(int voice) override;
  void resume(int voice) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  bool isActive(int voice) const override;
  void tick(float realDt) override;

  size_t cachedClipCount() const { return chunks_.size(); }
  int channelCount() const { return static_cast<int>(channelVoice_.size()); }

 private:
  MixerBackend() = default;
  Mix_Chunk* chunkFor(const AudioClipPtr& clip);
  int freeChannel();
  int channelOf(int voice) const;

  struct Cached {
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };
  std::unordered_map<const AudioClip*, Cached> chunks_;
  std::unordered_map<int, int> voiceChannel_;
  std::vector<int> channelVoice_;  // 0: free
};

}  // namespace qe::sdl
