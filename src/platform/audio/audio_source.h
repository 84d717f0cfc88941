#pragma once
// A sound player on an object, as common engines have it: one clip on its own voice (play,
// pause, stop, loop, mute, volume) plus any number of one-shots. Everything it plays stops
// when it is disabled or destroyed. With playOnAwake it starts its clip whenever it becomes
// enabled; scene loading sets the fields before that happens.
#include <vector>

#include "platform/core/component.h"
#include "platform/res/sprite.h"

namespace qe {

class AudioSource : public Component {
 public:
  ~AudioSource() override;
  std::string_view typeName() const override { return "AudioSource"; }

  const AudioClipPtr& clip() const { return clip_; }
  void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }  // takes effect with the next play()
  float volume() const { return volume_; }
  void setVolume(float volume);  // 0..1, applied at once
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }  // takes effect with the next play()
  bool mute() const { return mute_; }
  void setMute(bool mute);  // keeps playing, silently
  bool playOnAwake = true;

  void play();  // the clip from its start; nothing without a clip or while disabled
  void pause();
  void unPause();
  void stop();  // the clip and every one-shot
  bool isPlaying() const;
  void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);

  void onEnable() override;
  void onDisable() override { stopAllVoices(); }
  void onDestroy() override { stopAllVoices(); }
  void readFields(const FieldReader& f) override;

 private:
  float outputVolume(float scale = 1) const { return mute_ ? 0 : volume_ * scale; }
  void stopAllVoices();
  void forgetEndedOneShots();

  AudioClipPtr clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  int voice_ = 0;
  struct OneShot {
    int voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace qe
