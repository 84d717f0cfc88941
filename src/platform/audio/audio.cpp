/*
 * Keeps a table of numbered voices and passes each change on to the backend that sounds them. A
 * voice's own volume and pause flag live here, apart from the global mute, master volume and
 * suspension, so lifting a global switch brings back each voice's own state. The backend decides
 * when a sound is over, and tick then removes its voice. Calls with an unknown or ended id do
 * nothing.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <vector>

#include "platform/audio/silent_backend.h"

namespace qe {
namespace {
float clamp01(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN becomes 0
}  // namespace

Audio::Audio() : backend_(std::make_unique<SilentBackend>()) {}

Audio::~Audio() { stopAll(); }

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  stopAll();
  backend_ = backend ? std::move(backend) : std::make_unique<SilentBackend>();
}

// A voice at 0.5 under a master of 0.5 sounds at 0.25. The stored volume is untouched, so unmuting
// restores it.
float Audio::effectiveVolume(const Voice& v) const { return muted_ ? 0 : v.volume * master_; }

int Audio::play(const AudioClipPtr& clip, float volume, bool loop) {
  if (!clip) return 0;
  const int id = nextId_++;
  Voice v{clip, clamp01(volume), false};
  // A refused clip leaves no voice behind, but its id is used up.
  if (!backend_->start(id, clip, effectiveVolume(v), loop)) return 0;
  // Started during suspension, the voice is held in the backend without its own paused flag, so
  // setSuspended(false) sets it going.
  if (suspended_) backend_->pause(id);
  voices_.emplace(id, std::move(v));
  return id;
}

void Audio::pause(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused) return;
  it->second.paused = true;
  // While suspended the backend already holds the voice, so only the flag changes, and
  // setSuspended reads it later.
  if (!suspended_) backend_->pause(voice);
}

void Audio::resume(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  if (!suspended_) backend_->resume(voice);
}

void Audio::stop(int voice) {
  if (voices_.erase(voice)) backend_->stop(voice);
}

void Audio::setVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = clamp01(volume);
  backend_->setVolume(voice, effectiveVolume(it->second));
}

bool Audio::isPlaying(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused && backend_->isActive(voice);
}

bool Audio::isPaused(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.paused;
}

void Audio::applyVolumes() {
  for (auto& [id, v] : voices_) backend_->setVolume(id, effectiveVolume(v));
}

void Audio::setMuted(bool muted) {
  if (muted_ == muted) return;
  muted_ = muted;
  applyVolumes();
}

void Audio::setMasterVolume(float volume) {
  master_ = clamp01(volume);
  applyVolumes();
}

void Audio::setSuspended(bool suspended) {
  if (suspended_ == suspended) return;
  suspended_ = suspended;
  for (auto& [id, v] : voices_) {
    if (v.paused) continue;  // paused by its owner: stays paused either way
    if (suspended)
      backend_->pause(id);
    else
      backend_->resume(id);
  }
}

void Audio::tick(float realDt) {
  // Skipping the backend's tick stops its clock during suspension.
  if (!suspended_) backend_->tick(realDt);
  // Voices that reached their end are forgotten; paused ones wait for their owner.
  std::vector<int> ended;
  // Ids are collected first because stop erases from voices_, which would break this loop.
  for (auto& [id, v] : voices_)
    if (!backend_->isActive(id)) ended.push_back(id);
  for (int id : ended) stop(id);
}

void Audio::stopAll() {
  for (auto& [id, v] : voices_) backend_->stop(id);
  voices_.clear();
}

}  // namespace qe
