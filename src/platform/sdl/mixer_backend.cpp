#include "platform/sdl/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace qe::sdl {
namespace {

bool g_open = false;  // SDL_mixer has one device for the whole process
// Enough voices for a burst of effects plus music; more are added in steps when needed.
constexpr int kInitialChannels = 16;
// A runaway caller cannot take the mixer past this; later plays are refused.
constexpr int kMaxChannels = 256;
// 44.1 kHz stereo with 1024-frame buffers (about 23 ms): low latency without underruns.
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open(std::string& error) {
  if (g_open) {
    error = "the audio device is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder library; OGG failing only loses OGG clips
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    error = std::string("cannot open the audio device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  g_open = true;
  std::unique_ptr<MixerBackend> b(new MixerBackend());
  b->channelVoice_.assign(Mix_AllocateChannels(kInitialChannels), 0);
  return b;
}

MixerBackend::~MixerBackend() {
  Mix_HaltChannel(-1);
  for (auto& [k, c] : chunks_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

Mix_Chunk* MixerBackend::chunkFor(const AudioClipPtr& clip) {
  Cached& c = chunks_[clip.get()];
  const bool same = c.chunk && !c.clip.expired() && !c.clip.owner_before(clip) && !clip.owner_before(c.clip);
  if (same) return c.chunk;
  if (c.chunk) Mix_FreeChunk(c.chunk);
  c.chunk = nullptr;
  c.clip = clip;
  if (clip->bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
  // The mixer leaks the reader on some decode failures when asked to free it: it is closed here.
  c.chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  // The application's category: SDL shows only critical messages of its audio category.
  if (!c.chunk)
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot decode sound %s: %s", clip->path.c_str(), Mix_GetError());
  return c.chunk;
}

int MixerBackend::freeChannel() {
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (channelVoice_[ch] == 0 && !Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  const int have = static_cast<int>(channelVoice_.size());
  if (have >= kMaxChannels) return -1;
  const int want = std::min(kMaxChannels, std::max(kInitialChannels, have * 2));
  channelVoice_.resize(Mix_AllocateChannels(want), 0);
  return have < static_cast<int>(channelVoice_.size()) ? have : -1;
}

int MixerBackend::channelOf(int voice) const {
  auto it = voiceChannel_.find(voice);
  return it == voiceChannel_.end() ? -1 : it->second;
}

bool MixerBackend::start(int voice, const AudioClipPtr& clip, float volume, bool loop) {
  if (!clip) return false;
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return false;
  const int ch = freeChannel();
  if (ch < 0) return false;
  Mix_Volume(ch, mixVolume(volume));  // before it starts, so there is no loud first buffer
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return false;
  channelVoice_[ch] = voice;
  voiceChannel_[voice] = ch;
  return true;
}

void MixerBackend::pause(int voice) {
  if (int ch = channelOf(voice); ch >= 0) Mix_Pause(ch);
}

void MixerBackend::resume(int voice) {
  if (int ch = channelOf(voice); ch >= 0) Mix_Resume(ch);
}

void MixerBackend::stop(int voice) {
  const int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[ch] = 0;
  voiceChannel_.erase(voice);
}

void MixerBackend::setVolume(int voice, float volume) {
  if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

// SDL_mixer counts a paused channel as playing, which is what "still holds sound" means.
bool MixerBackend::isActive(int voice) const {
  const int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerBackend::tick(float) {
  // Decoded sounds of clips nobody holds any more are freed (no voice can be using them: the
  // engine keeps every playing voice's clip alive).
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    if (it->second.clip.expired()) {
      if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace qe::sdl
