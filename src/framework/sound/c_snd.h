#pragma once
// One sound channel: a component owning the audio source of its object. The source never plays
// by itself; the channel plays one clip at a time, from its start, as a 2D sound or with the
// source's own 3D settings.
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/audio/audio_source.h"
#include "platform/res/sprite.h"

namespace qe {
class AudioSource;
}

class CSnd : public CComponent {
 public:
  std::string_view typeName() const override { return "CSnd"; }

  // Takes the audio source of its object (adding one when the object has none) and makes sure
  // it does not play on its own.
  void Awake() override;

  bool IsPause() const { return m_bIsPause; }  // set by PauseSnd, cleared by the others
  bool IsPlaying() const;
  bool IsMute() const;
  void SetIsMute(bool a_bIsMute);  // applies at once, also to a sound that is playing
  float Volume() const;
  void SetVolume(float a_fVolume);  // 0..1
  // How the last sound was started. The engine mixes every voice flat; a 3D sound keeps the
  // source's own settings for a backend that places sounds.
  bool Is3DSnd() const { return m_bIs3DSnd; }
  qe::AudioSource* AudioSource() const { return m_oAudioSource.get(); }

  // Sets the clip and the loop flag and plays from the start (a null clip only stops).
  void PlaySnd(const qe::AudioClipPtr& a_oClip, bool a_bIsLoop, bool a_bIs3DSnd);
  void PauseSnd();
  void ResumeSnd();
  void StopSnd();

 private:
  qe::Handle<qe::AudioSource> m_oAudioSource;
  bool m_bIsPause = false;
  bool m_bIs3DSnd = false;
};
