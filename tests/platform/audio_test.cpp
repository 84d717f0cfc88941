// Voices without a device, the volumes a backend is told, and the audio source component.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/silent_backend.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"

namespace {

// The clip has a name and a length but no sound bytes, so the time a voice lasts in the tests that
// use it can come only from lengthSeconds.
qe::AudioClipPtr clip(float seconds, const std::string& name = "clip") {
  auto c = std::make_shared<qe::AudioClip>();
  c->name = name;
  c->lengthSeconds = seconds;
  return c;
}

TEST(AudioSilence, PlayingLastsTheClipsLengthOrForeverWhenLooping) {
  qe::Audio audio;
  const int once = audio.play(clip(1.0f));
  const int looping = audio.play(clip(1.0f), 1, true);
  // A length of 0 means the length is not known. Without looping such a voice is over at once,
  // while with looping it runs until it is stopped.
  const int unknownLength = audio.play(clip(0));
  const int unknownLooping = audio.play(clip(0), 1, true);
  EXPECT_GT(once, 0);
  EXPECT_NE(once, looping);
  EXPECT_TRUE(audio.isPlaying(once));
  EXPECT_TRUE(audio.isPlaying(looping));
  EXPECT_FALSE(audio.isPlaying(unknownLength));  // nothing to wait for
  EXPECT_TRUE(audio.isPlaying(unknownLooping));

  // The two ticks add up to 1.1 s: after 0.6 s the one-second clip still plays, after the next 0.5
  // s it has ended.
  audio.tick(0.6f);
  EXPECT_TRUE(audio.isPlaying(once));
  audio.tick(0.5f);
  EXPECT_FALSE(audio.isPlaying(once));
  for (int i = 0; i < 100; ++i) audio.tick(1);
  EXPECT_TRUE(audio.isPlaying(looping));
  EXPECT_TRUE(audio.isPlaying(unknownLooping));
  EXPECT_EQ(audio.voiceCount(), 2u);  // ended voices are forgotten

  audio.stop(looping);
  EXPECT_FALSE(audio.isPlaying(looping));
  audio.stopAll();
  EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST(AudioSilence, NothingAndUnknownVoicesAreHarmless) {
  qe::Audio audio;
  EXPECT_EQ(audio.play(nullptr), 0);
  // Voice numbers are positive and play answers 0 for no voice, so none of these three was handed
  // out here. Callers may therefore keep a stale or zero number and still use it.
  for (int v : {0, -3, 12345}) {
    audio.pause(v);
    audio.resume(v);
    audio.setVolume(v, 0.5f);
    audio.stop(v);
    EXPECT_FALSE(audio.isPlaying(v));
  }
}

TEST(AudioSilence, PausedAndSuspendedVoicesHoldTheirPlace) {
  qe::Audio audio;
  const int v = audio.play(clip(1.0f));
  // Half of the one-second clip is used up here. The ten seconds paused and the ten suspended must
  // not count, so the last tick of 0.6 s brings the played time to 1.1 s and ends the voice.
  audio.tick(0.5f);
  audio.pause(v);
  EXPECT_FALSE(audio.isPlaying(v));
  EXPECT_TRUE(audio.isPaused(v));
  audio.tick(10);
  audio.resume(v);
  EXPECT_TRUE(audio.isPlaying(v));

  audio.setSuspended(true);  // the app in the background
  audio.tick(10);
  audio.setSuspended(false);
  EXPECT_TRUE(audio.isPlaying(v));
  audio.tick(0.6f);
  EXPECT_FALSE(audio.isPlaying(v));
}

// Records what the engine asks of a device.
class RecordingBackend : public qe::SilentBackend {
 public:
  std::string_view name() const override { return "recording"; }
  // Keeps the volume and then passes the call on, because the silent backend does the timing that
  // isPlaying relies on. Entries are not removed when a voice ends, so a test that walks the map
  // has to ask which voices still play.
  bool start(int voice, const qe::AudioClipPtr& c, float volume, bool loop) override {
    volumes[voice] = volume;
    return SilentBackend::start(voice, c, volume, loop);
  }
  void setVolume(int voice, float volume) override { volumes[voice] = volume; }
  std::map<int, float> volumes;
};

TEST(AudioVolumes, VoiceVolumeTimesMasterAndMute) {
  qe::Audio audio;
  auto rec = std::make_unique<RecordingBackend>();
  // The plain pointer is taken before the move, as the Audio owns the backend afterwards. It may
  // be used only while that Audio keeps this backend.
  RecordingBackend* r = rec.get();
  audio.setBackend(std::move(rec));
  EXPECT_EQ(audio.backendName(), "recording");

  const int v = audio.play(clip(5), 0.5f, false);
  EXPECT_FLOAT_EQ(r->volumes[v], 0.5f);
  // A change of master volume has to reach voices that already play: 0.5 * 0.5 = 0.25.
  audio.setMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(r->volumes[v], 0.25f);
  audio.setMuted(true);
  EXPECT_FLOAT_EQ(r->volumes[v], 0);
  // The voice starts while muted, so the backend is told 0. Once the mute is lifted, its volume of
  // 2.0 counts as 1, and times the master volume of 0.5 that gives 0.5.
  const int w = audio.play(clip(5), 2.0f);  // out-of-range volumes are clamped
  EXPECT_FLOAT_EQ(r->volumes[w], 0);
  audio.setMuted(false);
  EXPECT_FLOAT_EQ(r->volumes[w], 0.5f);
  EXPECT_TRUE(audio.isPlaying(v));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto rec = std::make_unique<RecordingBackend>();
    backend = rec.get();
    engine.audio().setBackend(std::move(rec));
  }
  // Builds a source the way a scene load does. The object stays inactive until the clip and
  // playOnAwake are set, since activating it is what makes the source look at them; setting them
  // on an active object would come too late for the first start.
  qe::AudioSource* source(qe::AudioClipPtr c, bool playOnAwake) {
    qe::GameObject* o = engine.createObject("Snd");
    o->setActive(false);  // fields first, as a scene load sets them
    auto* s = o->addComponent<qe::AudioSource>();
    s->setClip(std::move(c));
    s->playOnAwake = playOnAwake;
    o->setActive(true);
    return s;
  }
  qe::Engine engine;
  RecordingBackend* backend = nullptr;
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsWheneverEnabled) {
  qe::AudioSource* s = source(clip(3), true);
  EXPECT_TRUE(s->isPlaying());
  s->gameObject()->setActive(false);
  EXPECT_FALSE(s->isPlaying());
  // Deactivating ends the voice rather than pausing it, so the activation below has to start a new
  // one.
  EXPECT_EQ(engine.audio().voiceCount(), 0u);
  s->gameObject()->setActive(true);
  EXPECT_TRUE(s->isPlaying());

  qe::AudioSource* quiet = source(clip(3), false);
  EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, DisableAndDestroyStopEverythingItPlays) {
  qe::AudioSource* s = source(clip(3), false);
  s->setLoop(true);
  s->play();
  s->playOneShot(clip(2, "pop"));
  // The looping clip and the one-shot are separate voices. The source has to keep track of both,
  // or the one-shot would play on after the source is disabled.
  EXPECT_EQ(engine.audio().voiceCount(), 2u);
  s->setEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(engine.audio().voiceCount(), 0u);
  s->play();  // a disabled source stays silent
  s->playOneShot(clip(2));
  EXPECT_EQ(engine.audio().voiceCount(), 0u);

  s->setEnabled(true);
  s->play();
  s->playOneShot(clip(2));
  engine.destroy(s->gameObject());
  // One frame is run after destroy, and by its end both voices must be gone.
  engine.step(0.016f);
  EXPECT_EQ(engine.audio().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PauseMuteAndVolume) {
  qe::AudioSource* s = source(clip(1), false);
  s->setVolume(0.8f);
  s->play();
  // A one-shot has a volume of its own, which is multiplied by that of the source: 0.8 * 0.5 = 0.4
  // at this point.
  s->playOneShot(clip(1), 0.5f);
  s->pause();
  EXPECT_FALSE(s->isPlaying());
  // Five seconds is longer than either clip. The one-shot must be held by the pause as well, for
  // it is still among the live voices at the end of the test.
  engine.step(5);  // paused time does not count
  s->unPause();
  EXPECT_TRUE(s->isPlaying());

  s->setMute(true);  // muted sources keep playing, silently
  EXPECT_TRUE(s->isPlaying());
  for (auto& [voice, volume] : backend->volumes) {
    if (engine.audio().isPlaying(voice)) {
      EXPECT_FLOAT_EQ(volume, 0);
    }
  }
  s->setMute(false);
  s->setVolume(0.5f);
  std::vector<float> live;
  // The map is ordered by voice number, so the clip, which was started first, comes before the
  // one-shot. With the source at 0.5 they are told 0.5 * 1 and 0.5 * 0.5.
  for (auto& [voice, volume] : backend->volumes)
    if (engine.audio().isPlaying(voice)) live.push_back(volume);
  EXPECT_EQ(live, (std::vector<float>{0.5f, 0.25f}));  // the clip, then the one-shot at half

  s->stop();
  EXPECT_EQ(engine.audio().voiceCount(), 0u);
}

// Scene fields from a plain map.
class MapReader : public qe::FieldReader {
 public:
  // The transparent comparison std::less<> lets the map be searched with a string_view, without
  // building a string for each lookup.
  std::map<std::string, std::string, std::less<>> values;
  qe::AudioClipPtr audio;
  // Mutable because error is a const method of the interface, yet has to collect the messages.
  mutable std::string errors;
  bool has(std::string_view k) const override { return values.count(k) > 0; }
  // A missing key gives nullopt, so the component can tell an absent field from a zero. Text that
  // is no number makes std::stof throw, which fails the test.
  std::optional<float> getFloat(std::string_view k) const override {
    if (!has(k)) return std::nullopt;
    return std::stof(values.find(k)->second);
  }
  std::optional<int> getInt(std::string_view) const override { return std::nullopt; }
  std::optional<bool> getBool(std::string_view k) const override {
    if (!has(k)) return std::nullopt;
    // Only the exact text "true" counts as true; other text under the key reads as false, not as
    // absent.
    return values.find(k)->second == "true";
  }
  std::optional<std::string> getString(std::string_view) const override { return std::nullopt; }
  std::optional<std::vector<float>> getFloats(std::string_view) const override { return std::nullopt; }
  std::optional<std::vector<std::string>> getStrings(std::string_view) const override { return std::nullopt; }
  qe::SpritePtr getSprite(std::string_view) const override { return nullptr; }
  // The path stored under the key is not looked up: a key that is present yields the one clip the
  // test has put in audio.
  qe::AudioClipPtr getAudio(std::string_view k) const override { return has(k) ? audio : nullptr; }
  qe::GameObject* getObject(std::string_view) const override { return nullptr; }
  std::vector<qe::GameObject*> getObjects(std::string_view) const override { return {}; }
  void error(const std::string& m) const override { errors += m; }
};

TEST_F(AudioSourceTest, ReadsItsSceneFields) {
  MapReader r;
  r.values = {{"clip", "Sounds/Bgm"}, {"volume", "0.25"}, {"loop", "true"}, {"mute", "true"}, {"playOnAwake", "false"}};
  r.audio = clip(2, "Bgm");
  // The source belongs to no game object here, so readFields must manage without an engine.
  qe::AudioSource s;
  s.readFields(r);
  EXPECT_EQ(s.clip(), r.audio);
  EXPECT_FLOAT_EQ(s.volume(), 0.25f);
  EXPECT_TRUE(s.loop());
  EXPECT_TRUE(s.mute());
  EXPECT_FALSE(s.playOnAwake);
  EXPECT_EQ(r.errors, "");
}

}  // namespace

// --- the SDL_mixer backend (ctest runs it on the dummy audio driver)

#include <string_view>

#include "framework/sound/game_sounds.h"
#include "platform/res/resources.h"
#include "platform/sdl/install.h"
#include "platform/sdl/mixer_backend.h"

namespace {

// A mono 16-bit WAV of silence.
qe::AudioClipPtr wavClip(float seconds) {
  // Each frame is one 16-bit sample, hence two bytes: 30 seconds make 661500 frames and 1323000
  // bytes.
  const uint32_t rate = 22050, frames = uint32_t(rate * seconds), dataBytes = frames * 2;
  std::vector<uint8_t> b;
  // WAV numbers are stored lowest byte first, so the rate 22050 (0x5622) is written as 22 56 00
  // 00, whatever the byte order of the machine.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  tag("RIFF");
  // The size in the RIFF header leaves out the 8 bytes before it ends: 4 for "WAVE", 24 for the
  // format chunk and 8 for the data chunk's header make 36, plus the samples.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  // The format chunk's fields in their fixed order: PCM, one channel, frames per second, bytes per
  // second, bytes per frame, bits per sample. A change to one of them has to be carried into those
  // derived from it.
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  b.resize(b.size() + dataBytes, 0);
  auto c = std::make_shared<qe::AudioClip>();
  c->path = "Sounds/Test";
  c->bytes = std::move(b);
  c->lengthSeconds = seconds;
  return c;
}

TEST(MixerBackend, PlaysPausesAndStopsOnChannels) {
  std::string err;
  auto mixer = qe::sdl::MixerBackend::open(err);
  ASSERT_TRUE(mixer) << err;
  qe::sdl::MixerBackend* m = mixer.get();
  EXPECT_EQ(qe::sdl::MixerBackend::open(err), nullptr);  // one device per process
  qe::Audio audio;
  audio.setBackend(std::move(mixer));
  EXPECT_EQ(audio.backendName(), "SDL_mixer");

  // Long enough that no voice reaches its end while the test runs, which matters because a real
  // mixer plays by its own clock and not by tick.
  const auto clip = wavClip(30);
  const int a = audio.play(clip, 1, true);
  const int b = audio.play(clip, 0.5f);
  EXPECT_TRUE(audio.isPlaying(a));
  EXPECT_TRUE(audio.isPlaying(b));
  EXPECT_EQ(m->cachedClipCount(), 1u);  // decoded once for both voices
  audio.pause(a);
  // The tick must not take a paused voice for an ended one and forget it, or the resume below
  // would find nothing.
  audio.tick(0.016f);
  EXPECT_FALSE(audio.isPlaying(a));
  EXPECT_TRUE(audio.isPaused(a));
  audio.resume(a);
  EXPECT_TRUE(audio.isPlaying(a));
  audio.stop(b);
  EXPECT_FALSE(audio.isPlaying(b));

  // More voices than channels: the mixer grows.
  std::vector<int> many;
  for (int i = 0; i < 40; ++i) many.push_back(audio.play(clip));
  // The 40 new voices and the looping a are all alive at once; b was stopped before, so 41
  // channels are enough.
  EXPECT_GE(m->channelCount(), 41);
  for (int v : many) EXPECT_TRUE(audio.isPlaying(v));

  // Bytes that are no sound play nothing, and the log (SDL's, on the standard error) says which.
  auto junk = std::make_shared<qe::AudioClip>();
  junk->path = "Sounds/Junk";
  junk->bytes = {1, 2, 3, 4, 5};
  ::testing::internal::CaptureStderr();
  // A clip that cannot be decoded gets the same answer as no clip at all, the voice number 0.
  EXPECT_EQ(audio.play(junk), 0);
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find("cannot decode sound Sounds/Junk"), std::string::npos) << logged;
  audio.stopAll();
}

// The music the asset generator writes is Ogg Vorbis: the mixer must decode it, or the game is
// silent where it should play.
TEST(MixerBackend, PlaysTheGeneratedOggMusic) {
  std::string err;
  auto mixer = qe::sdl::MixerBackend::open(err);
  // Where no device opens, the test is skipped rather than failed; PlaysPausesAndStopsOnChannels
  // is the one that insists on a device.
  if (!mixer) GTEST_SKIP() << err;
  qe::Audio audio;
  audio.setBackend(std::move(mixer));
  // Reads from the build folder, so the asset generator must have run before this test, or
  // loadAudio returns null.
  qe::Resources resources({QUENLODE_BINARY_DIR "/assets-gen"});
  for (std::string_view path : {GameSounds::kTitleMusic, GameSounds::kPlayMusic}) {
    const qe::AudioClipPtr music = resources.loadAudio(path);
    ASSERT_NE(music, nullptr) << resources.lastError();
    const int voice = audio.play(music, 1, true);
    EXPECT_TRUE(audio.isPlaying(voice)) << path;
  }
  audio.stopAll();
}

TEST(MixerBackend, HeadlessEnginesStaySilent) {
  qe::Engine engine;  // headless by default
  // installAudio reports false and leaves the silent backend in place, so a headless run opens no
  // device.
  EXPECT_FALSE(qe::sdl::installAudio(engine));
  EXPECT_EQ(engine.audio().backendName(), "silent");
}

TEST(MixerBackend, WindowedEngineGetsTheDeviceWhenThereIsOne) {
  qe::Engine engine{qe::EngineConfig{.headless = false}};
  // Both outcomes are accepted, as the machine may have no sound device; what counts is that the
  // answer agrees with the backend in use.
  if (!qe::sdl::installAudio(engine)) {
    EXPECT_EQ(engine.audio().backendName(), "silent");  // no device: silence, not a failure
    return;
  }
  EXPECT_EQ(engine.audio().backendName(), "SDL_mixer");
  const int v = engine.audio().play(wavClip(10));
  EXPECT_TRUE(engine.audio().isPlaying(v));
}

}  // namespace
