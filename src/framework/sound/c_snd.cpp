#include "framework/sound/c_snd.h"

#include "platform/audio/audio_source.h"

void CSnd::Awake() {
  CComponent::Awake();
  qe::AudioSource* source = gameObject()->getComponent<qe::AudioSource>();
  if (!source) source = gameObject()->addComponent<qe::AudioSource>();
  source->playOnAwake = false;
  // A template may hold a clip set to play on enable; it has sounded already by now.
  source->stop();
  m_oAudioSource = source;
}

bool CSnd::IsPlaying() const { return m_oAudioSource && m_oAudioSource->isPlaying(); }

bool CSnd::IsMute() const { return m_oAudioSource && m_oAudioSource->mute(); }

void CSnd::SetIsMute(bool a_bIsMute) {
  if (m_oAudioSource) m_oAudioSource->setMute(a_bIsMute);
}

float CSnd::Volume() const { return m_oAudioSource ? m_oAudioSource->volume() : 0.0f; }

void CSnd::SetVolume(float a_fVolume) {
  if (m_oAudioSource) m_oAudioSource->setVolume(a_fVolume);
}

void CSnd::PlaySnd(const qe::AudioClipPtr& a_oClip, bool a_bIsLoop, bool a_bIs3DSnd) {
  m_bIsPause = false;
  m_bIs3DSnd = a_bIs3DSnd;
  qe::AudioSource* source = m_oAudioSource.get();
  if (!source) return;
  source->setClip(a_oClip);
  source->setLoop(a_bIsLoop);
  // What played before ends here even when the new clip is missing.
  source->stop();
  source->play();
}

void CSnd::PauseSnd() {
  m_bIsPause = true;
  if (m_oAudioSource) m_oAudioSource->pause();
}

void CSnd::ResumeSnd() {
  m_bIsPause = false;
  if (m_oAudioSource) m_oAudioSource->unPause();
}

void CSnd::StopSnd() {
  m_bIsPause = false;
  if (m_oAudioSource) m_oAudioSource->stop();
}
