/*
 * Plays one main clip and a list of one-shots through the engine's Audio, keeping only voice ids
 * and each one-shot's scale. Volume and mute changes are pushed to all of those voices, and
 * stopping clears the ids. Most calls do nothing when there is no engine.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"

namespace qe {
namespace {
// NaN fails the comparison and becomes 0, and 1.5 becomes 1.
float clamp01(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }
}  // namespace

AudioSource::~AudioSource() {
  // Normally stopped on disable already; this covers a source dropped without the lifecycle.
  if (Engine::exists()) stopAllVoices();
}

void AudioSource::setVolume(float volume) {
  volume_ = clamp01(volume);
  if (!Engine::exists()) return;
  Audio& a = Engine::get().audio();
  a.setVolume(voice_, outputVolume());
  // Each one-shot keeps its own scale: at volume 0.5 a scale of 0.4 gives 0.2.
  for (const OneShot& s : oneShots_) a.setVolume(s.voice, outputVolume(s.scale));
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  // Setting the same volume again pushes the new output to the voices. volume_ itself is kept, so
  // unmuting returns to it.
  setVolume(volume_);
}

void AudioSource::play() {
  if (!clip_ || !isActiveAndEnabled() || !Engine::exists()) return;
  Audio& a = Engine::get().audio();
  // Stops the previous run first, or its voice would play on with no id held here. An id of 0 is
  // ignored.
  a.stop(voice_);
  voice_ = a.play(clip_, outputVolume(), loop_);
}

void AudioSource::pause() {
  if (!Engine::exists()) return;
  Audio& a = Engine::get().audio();
  a.pause(voice_);
  for (const OneShot& s : oneShots_) a.pause(s.voice);
}

void AudioSource::unPause() {
  if (!Engine::exists()) return;
  Audio& a = Engine::get().audio();
  a.resume(voice_);
  for (const OneShot& s : oneShots_) a.resume(s.voice);
}

void AudioSource::stop() { stopAllVoices(); }

bool AudioSource::isPlaying() const { return Engine::exists() && Engine::get().audio().isPlaying(voice_); }

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled() || !Engine::exists()) return;
  // Pruned on each new one-shot, so the list does not grow with sounds long over.
  forgetEndedOneShots();
  const float scale = clamp01(volumeScale);
  if (int v = Engine::get().audio().playOneShot(clip, outputVolume(scale))) oneShots_.push_back({v, scale});
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::stopAllVoices() {
  Audio& a = Engine::get().audio();
  a.stop(voice_);
  voice_ = 0;
  for (const OneShot& s : oneShots_) a.stop(s.voice);
  oneShots_.clear();
}

void AudioSource::forgetEndedOneShots() {
  const Audio& a = Engine::get().audio();
  // Both tests are needed, because a paused voice does not count as playing yet must stay
  // reachable for unPause.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !a.isPlaying(s.voice) && !a.isPaused(s.voice); });
}

void AudioSource::readFields(const FieldReader& f) {
  if (f.has("clip")) clip_ = f.getAudio("clip");
  // Sets the field only; voices get it through play or setVolume.
  if (auto v = f.getFloat("volume")) volume_ = clamp01(*v);
  f.read("loop", loop_);
  f.read("mute", mute_);
  f.read("playOnAwake", playOnAwake);
}

}  // namespace qe
