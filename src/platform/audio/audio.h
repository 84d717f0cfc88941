#pragma once
// The engine's sound: numbered voices over a backend. Silence (a backend that only keeps
// time) until the platform installs a real device; every call is safe with either.
// Voice ids are positive and never reused; 0 means "nothing is playing" and is ignored.
#include <map>
#include <memory>
#include <string_view>

#include "platform/audio/audio_backend.h"
#include "platform/res/sprite.h"

namespace qe {

class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Replaces the backend; whatever was playing stops.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  std::string_view backendName() const { return backend_->name(); }

  // Starts a clip from its beginning. Returns the voice, or 0 when there is no clip.
  int play(const AudioClipPtr& clip, float volume = 1, bool loop = false);
  // Fire and forget: one pass of the clip on a voice of its own.
  int playOneShot(const AudioClipPtr& clip, float volume = 1) { return play(clip, volume, false); }
  void pause(int voice);
  void resume(int voice);
  void stop(int voice);
  void setVolume(int voice, float volume);  // 0..1
  // Sounding now: started, not paused and not yet at its end.
  bool isPlaying(int voice) const;
  bool isPaused(int voice) const;
  size_t voiceCount() const { return voices_.size(); }

  // Global switches on top of every voice's own volume.
  void setMuted(bool muted);
  bool muted() const { return muted_; }
  void setMasterVolume(float volume);
  float masterVolume() const { return master_; }
  // The app went to the background: everything holds still until it comes back.
  void setSuspended(bool suspended);
  bool suspended() const { return suspended_; }

  void tick(float realDt);  // called by the engine once a frame
  void stopAll();

 private:
  struct Voice {
    AudioClipPtr clip;  // held so the clip's decoded sound outlives the voice's use of it
    float volume = 1;
    bool paused = false;
  };
  float effectiveVolume(const Voice& v) const;
  void applyVolumes();

  std::unique_ptr<AudioBackend> backend_;
  std::map<int, Voice> voices_;
  int nextId_ = 1;
  bool muted_ = false;
  bool suspended_ = false;
  float master_ = 1;
};

}  // namespace qe
