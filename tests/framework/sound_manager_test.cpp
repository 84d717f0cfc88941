// The sound manager on a real engine without a device: the silent backend keeps each voice
// alive for its clip's length (read from the WAV header), so "is it playing" behaves as with
// sound. A probe backend on top records what the device would be told.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/static_state.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/sound/c_snd.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/sound/sound_components.h"
#include "framework/tables/k_define.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/silent_backend.h"
#include "platform/core/engine_log.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"
#include "support/temp_dir.h"

namespace {

// What reached the device: the volume of every voice still sounding, and how many started.
struct Heard {
  // Keyed by voice number. An entry goes when its voice is stopped or its clip runs out, so the
  // size is the number of voices sounding.
  std::map<int, float> volumes;
  // Only ever goes up, so comparing it before and after a call shows whether the call started a
  // sound.
  int starts = 0;
};

// Each override lets the silent backend act first and then notes the result, so the record follows
// what the backend really did.
class ProbeBackend : public qe::SilentBackend {
 public:
  // The record is shared because the engine owns the backend, while the tests go on reading the
  // record from the fixture.
  explicit ProbeBackend(std::shared_ptr<Heard> heard) : heard_(std::move(heard)) {}
  bool start(int voice, const qe::AudioClipPtr& clip, float volume, bool loop) override {
    // A start that the base refuses is neither counted nor listed.
    if (!SilentBackend::start(voice, clip, volume, loop)) return false;
    ++heard_->starts;
    heard_->volumes[voice] = volume;
    return true;
  }
  void stop(int voice) override {
    SilentBackend::stop(voice);
    heard_->volumes.erase(voice);
  }
  void setVolume(int voice, float volume) override {
    // Only a listed voice is updated. Writing through operator[] would add an entry, and a voice
    // that had ended would look as if it still sounded.
    if (auto it = heard_->volumes.find(voice); it != heard_->volumes.end()) it->second = volume;
  }
  void tick(float realDt) override {
    SilentBackend::tick(realDt);
    // Runs after the base has moved time on, so a clip that ended in this frame leaves the list in
    // the same frame.
    std::erase_if(heard_->volumes, [this](const auto& v) { return !isActive(v.first); });
  }

 private:
  std::shared_ptr<Heard> heard_;
};

// 8 kHz mono 8-bit PCM: one byte per sample keeps the test clips small.
void WriteWav(const std::filesystem::path& file, float seconds) {
  constexpr uint32_t kRate = 8000;
  // One byte per sample makes the byte count equal the sample count: 0.25 s gives 2000.
  const auto dataSize = static_cast<uint32_t>(seconds * kRate);
  std::string b;
  // Writes the lowest byte first, as WAV needs whatever the host's byte order: 8000 is 0x1F40 and
  // goes out as 40 1F 00 00.
  auto put = [&b](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b += "RIFF";
  // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
  // the data chunk's header, and the samples. A 0.25 s clip gives 2036.
  put(36 + dataSize, 4);
  b += "WAVEfmt ";
  // The length of the format fields below, which must add up to it: 2 + 2 + 4 + 4 + 2 + 2 = 16.
  put(16, 4);
  put(1, 2);      // PCM
  put(1, 2);      // mono
  put(kRate, 4);  // sample rate
  put(kRate, 4);  // byte rate
  put(1, 2);      // block align
  put(8, 2);      // bits per sample
  b += "data";
  put(dataSize, 4);
  // 8-bit WAV samples are unsigned, so the resting level is 0x80, and zeros would be the lowest
  // level.
  b.append(dataSize, '\x80');  // silence
  // An output stream doesn't create folders, and the clip paths contain one.
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps bytes that look like line ends unchanged. The temporary stream closes at the
  // end of the statement, so the file is complete when the function returns.
  std::ofstream(file, std::ios::binary) << b;
}

// Clips are asked for without root or extension. The fixture adds ".wav" only when it writes the
// files, and the lengths noted here must match the ones it passes.
constexpr const char* kTap = "Sounds/QuenTest Tap";         // 0.25 s
constexpr const char* kChime = "Sounds/QuenTest Chime";     // 0.25 s
constexpr const char* kLoop = "Sounds/QuenTest Loop";       // 0.5 s, played looping
constexpr const char* kMusicA = "Sounds/QuenTest Music A";  // 1 s
constexpr const char* kMusicB = "Sounds/QuenTest Music B";  // 1 s

// Runs the manager on a fixed-step engine with the probe as its audio device and freshly written
// clips as its only added resource root. Time moves only when a test calls Run, so clip ends fall
// on known frames.
class SoundManager : public ::testing::Test {
 protected:
  SoundManager() : engine(Config(dir)) {
    engine_log::SetEcho(false);
    RegisterSoundComponents();
    // Installed before the manager exists, so no voice can start without being recorded.
    engine.audio().setBackend(std::make_unique<ProbeBackend>(heard));
    const std::filesystem::path root = dir.path() / "assets";
    WriteWav(root / (std::string(kTap) + ".wav"), 0.25f);
    WriteWav(root / (std::string(kChime) + ".wav"), 0.25f);
    WriteWav(root / (std::string(kLoop) + ".wav"), 0.5f);
    WriteWav(root / (std::string(kMusicA) + ".wav"), 1.0f);
    WriteWav(root / (std::string(kMusicB) + ".wav"), 1.0f);
    engine.resources().addRoot(root.string());
    manager = CSndManager::Create();
  }
  ~SoundManager() override {
    // The static state is cleared in the destructor's body, while the engine is still alive,
    // because members are destroyed only after it.
    static_state::ResetAll();
    engine_log::SetEcho(true);
  }

  // Static because it is called from the initialiser list, before the engine member exists.
  static qe::EngineConfig Config(const TempDir& d) {
    qe::EngineConfig c;
    c.fixedDt = 1.0f / 60;
    c.dataDir = d.file("data");
    return c;
  }

  void Run(float seconds) {
    // Rounds to the nearest whole frame, so 1.2 s is 72 steps even if the product falls just under
    // 72.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.step(0);
  }

  // Keeps the order in which the manager lists its channels. The tests compare this with the order
  // of creation, since reuse depends on it.
  std::vector<CSnd*> Channels(const std::string& path) const {
    std::vector<CSnd*> out;
    manager->EnumerateFXSnds([&](const std::string& p, CSnd* s) {
      if (p == path) out.push_back(s);
    });
    return out;
  }

  // The volume the device plays the only sounding voice at.
  float OnlyVolume() const {
    EXPECT_EQ(heard->volumes.size(), 1u);
    // The -1 is no volume that a test expects, so an empty list fails the caller's check too and
    // doesn't read past the end.
    return heard->volumes.empty() ? -1 : heard->volumes.begin()->second;
  }

  // The order of these members matters: the engine's configuration uses the folder, so the folder
  // is built first and, as members go in reverse, is removed after the engine.
  TempDir dir;
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  qe::Engine engine;
  CSndManager* manager = nullptr;
};

TEST_F(SoundManager, ChannelsAreChildrenMadeFromTheirTemplates) {
  qe::GameObject* root = manager->gameObject();
  EXPECT_EQ(root->name(), "CSndManager");
  qe::GameObject* music = root->findChild(KDefine::U_OBJ_NAME_SND_M_BG_SND);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->getComponent<CSnd>(), manager->BGSnd());
  EXPECT_NE(music->sourceData(), nullptr) << "built from U_OBJ_PATH_BG_SND, not made in code";
  ASSERT_NE(music->getComponent<qe::AudioSource>(), nullptr);
  EXPECT_FALSE(music->getComponent<qe::AudioSource>()->playOnAwake);
  EXPECT_FALSE(manager->IsPlayingBGSnd());

  CSnd* fx = manager->PlayFXSnd(kTap, {3, 4, 0}, 0, false);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->gameObject()->name(), KDefine::U_OBJ_NAME_SND_M_FX_SND);
  EXPECT_EQ(fx->gameObject()->parent(), root);
  EXPECT_NE(fx->gameObject()->sourceData(), nullptr);
  EXPECT_EQ(fx->gameObject()->position(), qe::Vec3(3, 4, 0));
  EXPECT_EQ(CSndManager::Instance(), manager);
}

TEST_F(SoundManager, EveryRequestMakesANewChannelUntilFiveThenTheFirstIdleIsReused) {
  CSnd* first = manager->PlayFXSnd(kTap, 0, false);
  CSnd* second = manager->PlayFXSnd(kTap, 0, false);
  CSnd* third = manager->PlayFXSnd(kTap, 0, false);
  ASSERT_TRUE(first && second && third);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_EQ(Channels(kTap), (std::vector<CSnd*>{first, second, third}));
  EXPECT_EQ(heard->volumes.size(), 3u) << "three taps sound three times";

  // Twice the length of the 0.25 s clip, so the three channels are idle but still in the pool.
  Run(0.5f);  // all three are over
  EXPECT_FALSE(first->IsPlaying());
  CSnd* fourth = manager->PlayFXSnd(kTap, 0, false);
  CSnd* fifth = manager->PlayFXSnd(kTap, 0, false);
  EXPECT_EQ(Channels(kTap), (std::vector<CSnd*>{first, second, third, fourth, fifth}))
      << "below five channels a request never reuses an idle one";

  // The pool now holds five, so a request takes the first idle channel in order. The fourth and
  // fifth still sound. The next request gets the second channel, because the first is busy again.
  EXPECT_EQ(manager->PlayFXSnd(kTap, 0, false), first);
  EXPECT_EQ(manager->PlayFXSnd(kTap, 0, false), second);
  EXPECT_EQ(Channels(kTap).size(), 5u);
  EXPECT_TRUE(first->IsPlaying());

  // Another path has a pool of its own.
  CSnd* chime = manager->PlayFXSnd(kChime, 0, false);
  EXPECT_EQ(Channels(kChime), std::vector<CSnd*>{chime});
}

TEST_F(SoundManager, ASixthSimultaneousRequestPlaysNothing) {
  // No frame runs between the requests, so all five channels are still sounding when the sixth is
  // made.
  for (int i = 0; i < KDefine::U_MAX_NUM_DUPLICATE_FX_SNDS; ++i) ASSERT_NE(manager->PlayFXSnd(kTap, 0, false), nullptr);
  const int starts = heard->starts;
  EXPECT_EQ(manager->PlayFXSnd(kTap, 0, false), nullptr);
  EXPECT_EQ(heard->starts, starts);
  EXPECT_EQ(Channels(kTap).size(), 5u);

  // Paused channels are busy too, even after their sound would have ended.
  manager->PauseFXSnds();
  // Longer than the 0.25 s clip, so only the pause can be keeping the channels busy.
  Run(0.5f);
  EXPECT_EQ(manager->PlayFXSnd(kTap, 0, false), nullptr);
  // Stopping also ends the pause, which makes every channel idle, and the request below gets the
  // first one.
  manager->StopFXSnds();
  EXPECT_EQ(manager->PlayFXSnd(kTap, 0, false), Channels(kTap).front());
}

TEST_F(SoundManager, MutingEffectsSilencesAPlayingLoopAtOnce) {
  CSnd* loop = manager->PlayFXSnd(kLoop, 0, true);
  ASSERT_NE(loop, nullptr);
  Run(1.2f);  // past its length: it loops
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_FLOAT_EQ(OnlyVolume(), 1);

  manager->SetIsMuteFXSnds(true);
  EXPECT_TRUE(loop->IsMute());
  EXPECT_FLOAT_EQ(OnlyVolume(), 0) << "silent without waiting for a frame";
  EXPECT_TRUE(loop->IsPlaying()) << "muted, not stopped";

  // A channel made while effects are muted plays muted.
  CSnd* tap = manager->PlayFXSnd(kTap, 0, false);
  ASSERT_NE(tap, nullptr);
  EXPECT_TRUE(tap->IsMute());
  for (const auto& [voice, volume] : heard->volumes) EXPECT_FLOAT_EQ(volume, 0) << voice;

  manager->SetIsMuteFXSnds(false);
  EXPECT_FALSE(loop->IsMute());
  for (const auto& [voice, volume] : heard->volumes) EXPECT_FLOAT_EQ(volume, 1) << voice;
}

TEST_F(SoundManager, TheSameMusicGoesOnAndOtherMusicStartsFromTheBeginning) {
  CSnd* music = manager->PlayBGSnd(kMusicA, false);
  ASSERT_EQ(music, manager->BGSnd());
  EXPECT_TRUE(manager->IsPlayingBGSnd());
  EXPECT_EQ(heard->starts, 1);

  Run(0.5f);
  // Asking for the path that is playing returns the same channel and leaves the clip where it is,
  // at 0.5 s.
  EXPECT_EQ(manager->PlayBGSnd(kMusicA, false), music);
  EXPECT_EQ(heard->starts, 1) << "the playing path is not restarted";
  // Now 1.1 s after the only start. A restart at 0.5 s would have left 0.4 s still to play.
  Run(0.6f);
  EXPECT_FALSE(manager->IsPlayingBGSnd()) << "it ran on to its end at 1 s";

  manager->PlayBGSnd(kMusicA, false);  // over, so it starts again
  EXPECT_EQ(heard->starts, 2);
  Run(0.5f);
  manager->PlayBGSnd(kMusicB, false);
  EXPECT_EQ(heard->starts, 3);
  EXPECT_EQ(manager->BGSndFilepath(), kMusicB);
  // Had the new music taken over the old position of 0.5 s, its 1 s clip would have ended by now.
  Run(0.9f);
  EXPECT_TRUE(manager->IsPlayingBGSnd()) << "the new path plays from its start";

  manager->StopBGSnd();
  EXPECT_FALSE(manager->IsPlayingBGSnd());
  manager->PlayBGSnd(kMusicB, false);
  EXPECT_EQ(heard->starts, 4) << "after a stop the same path starts again";
  Run(0.9f);
  EXPECT_TRUE(manager->IsPlayingBGSnd());
}

TEST_F(SoundManager, NewMusicKeepsTheChannelsMuteAndVolume) {
  manager->SetBGSndVolume(0.25f);
  manager->PlayBGSnd(kMusicA, true);
  EXPECT_FLOAT_EQ(OnlyVolume(), 0.25f);
  manager->SetIsMuteBGSnd(true);
  EXPECT_FLOAT_EQ(OnlyVolume(), 0);
  // Muting doesn't overwrite the channel's volume: the device gets 0 while the manager still
  // reports 0.25, and that value comes back when the mute is lifted.
  manager->PlayBGSnd(kMusicB, true);
  EXPECT_TRUE(manager->IsMuteBGSnd());
  EXPECT_FLOAT_EQ(manager->BGSndVolume(), 0.25f);
  EXPECT_FLOAT_EQ(OnlyVolume(), 0);
  manager->SetIsMuteBGSnd(false);
  EXPECT_FLOAT_EQ(OnlyVolume(), 0.25f);
}

TEST_F(SoundManager, AnEffectVolumeOfZeroMeansTheDefault) {
  manager->SetFXSndsVolume(0.8f);
  // Zero is the one value that gets the default, here 0.8. The 1 shows that full volume is taken
  // as asked.
  const struct { float asked, played; } cases[] = {{0.5f, 0.5f}, {0, 0.8f}, {1, 1}, {0.3f, 0.3f}};
  for (const auto& c : cases) {
    // Ends the voice of the case before, because OnlyVolume expects exactly one.
    manager->StopFXSnds();
    CSnd* fx = manager->PlayFXSnd(kTap, c.asked, false);
    ASSERT_NE(fx, nullptr);
    EXPECT_FLOAT_EQ(fx->Volume(), c.played) << c.asked;
    EXPECT_FLOAT_EQ(OnlyVolume(), c.played) << c.asked;
  }
}

TEST_F(SoundManager, TheDefaultEffectVolumeReachesExistingChannelsOnlyByForce) {
  CSnd* quiet = manager->PlayFXSnd(kLoop, 0.2f, true);
  // Without force only the default for later effects changes, and the looping channel keeps the
  // 0.2 it was started with.
  manager->SetFXSndsVolume(0.6f, false);
  EXPECT_FLOAT_EQ(manager->FXSndsVolume(), 0.6f);
  EXPECT_FLOAT_EQ(quiet->Volume(), 0.2f);
  manager->SetFXSndsVolume(0.4f);  // the property: by force
  EXPECT_FLOAT_EQ(quiet->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(OnlyVolume(), 0.4f);
}

TEST_F(SoundManager, PauseHoldsEffectsWhereTheyWere) {
  CSnd* fx = manager->PlayFXSnd(kMusicA, 0, false);  // 1 s
  Run(0.5f);
  manager->PauseFXSnds();
  EXPECT_TRUE(fx->IsPause());
  EXPECT_FALSE(fx->IsPlaying());
  // Twice the clip's length. If paused time counted, nothing would be left to resume.
  Run(2);
  manager->ResumeFXSnds();
  EXPECT_FALSE(fx->IsPause());
  EXPECT_TRUE(fx->IsPlaying()) << "half of it was left";
  // Resumed at 0.5 s of a 1 s clip, so 0.6 s more takes it past the end.
  Run(0.6f);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(SoundManager, OneShotsPlayOutsideThePoolAtTheDefaultVolumeAndNotWhileMuted) {
  manager->SetFXSndsVolume(0.7f);
  manager->PlayOneShotSnd(kTap, {1, 1, 0});
  EXPECT_FLOAT_EQ(OnlyVolume(), 0.7f);
  EXPECT_TRUE(Channels(kTap).empty());

  manager->SetIsMuteFXSnds(true);
  manager->PlayOneShotSnd(kTap, {1, 1, 0});
  // Still the one start from before the mute. A muted one-shot is never started, whereas a pooled
  // effect does start and plays at volume 0.
  EXPECT_EQ(heard->starts, 1);
}

TEST_F(SoundManager, AMissingClipPlaysNothing) {
  std::vector<std::string> logged;
  // The handler holds a reference to the local list, so it has to be removed before the test
  // returns.
  engine_log::AddHandler(this, [&](std::string_view m, std::string_view, ELogType) { logged.emplace_back(m); });
  CSnd* fx = manager->PlayFXSnd("Sounds/No Such Sound", 0, false);
  // A missing clip still yields a channel, unlike a full pool, which yields null. A non-null
  // result therefore doesn't mean that something is playing.
  ASSERT_NE(fx, nullptr);
  EXPECT_FALSE(fx->IsPlaying());
  manager->PlayBGSnd("Sounds/No Such Music", true);
  EXPECT_FALSE(manager->IsPlayingBGSnd());
  manager->PlayOneShotSnd("Sounds/No Such Sound", {});
  EXPECT_EQ(heard->starts, 0);

  // A channel that was playing stops when asked to play a missing clip.
  manager->PlayBGSnd(kMusicA, true);
  manager->PlayBGSnd("Sounds/No Such Music", true);
  EXPECT_FALSE(manager->IsPlayingBGSnd());
  // Missing music is named in the log each time it is asked for, and music that plays is not.
  EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                          [](const std::string& m) { return m.find("Sounds/No Such Music") != std::string::npos; }),
            2);
  EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                          [](const std::string& m) { return m.find(kMusicA) != std::string::npos; }),
            0);
  engine_log::RemoveHandler(this);
}

TEST_F(SoundManager, VibrationGoesThroughTheHookUnlessSwitchedOff) {
  std::vector<std::string> logged;
  engine_log::AddHandler(this, [&](std::string_view m, std::string_view, ELogType) { logged.emplace_back(m); });
  manager->Vibrate();
  ASSERT_EQ(logged.size(), 1u) << "without a device the request is logged";
  EXPECT_NE(logged[0].find("Vibrate"), std::string::npos);

  int vibrations = 0;
  // A hook takes the place of the log line, which is why the log still has one entry at the end.
  manager->SetVibrateHook([&] { ++vibrations; });
  manager->Vibrate();
  EXPECT_EQ(vibrations, 1);
  manager->SetIsDisableVibrate(true);
  manager->Vibrate();
  EXPECT_EQ(vibrations, 1);
  EXPECT_EQ(logged.size(), 1u);
  engine_log::RemoveHandler(this);
}

TEST_F(SoundManager, WithoutAMainCameraEffectsAre2D) {
  ASSERT_EQ(CSceneManager::MainCamera(), nullptr);
  CSnd* here = manager->PlayFXSnd(kTap, 0, false);
  EXPECT_FALSE(here->Is3DSnd());
  // With neither a position nor a camera to go by, the effect is placed at the origin.
  EXPECT_EQ(here->gameObject()->position(), qe::Vec3());
  CSnd* there = manager->PlayFXSnd(kTap, {2, 3, 0}, 0, false);
  EXPECT_FALSE(there->Is3DSnd());
  EXPECT_EQ(there->gameObject()->position(), qe::Vec3(2, 3, 0));
}

// A root scene controller with a main camera, as every game scene has.
class CameraScene : public CSceneManager {
 public:
  std::string SceneName() const override { return "00.InitScene"; }
};

TEST_F(SoundManager, EffectsAwayFromTheMainCameraAre3D) {
  // Builds the scene in code, so the test needs no scene file: only a camera and a controller.
  engine.scenes().setBuilder([](qe::Scene& scene, const std::string&, std::string&) {
    qe::GameObject* camera = qe::Engine::get().createObjectIn(scene, "Main Camera");
    camera->addComponent<qe::Camera>();
    qe::Engine::get().createObjectIn(scene, "SceneManager")->addComponent<CameraScene>();
    return true;
  });
  std::string error;
  ASSERT_TRUE(engine.scenes().loadScene("00.InitScene", qe::LoadSceneMode::Single, &error)) << error;
  engine.step(0);
  qe::Camera* camera = CSceneManager::MainCamera();
  ASSERT_NE(camera, nullptr);
  const qe::Vec3 eye{1.5f, -2, -10};
  // Moved off the origin, so an effect placed at the camera can't be mistaken for one left at the
  // default position.
  camera->gameObject()->setPosition(eye);

  CSnd* atCamera = manager->PlayFXSnd(kTap, 0, false);
  EXPECT_FALSE(atCamera->Is3DSnd());
  EXPECT_EQ(atCamera->gameObject()->position(), eye);
  // Sums that differ in their last bits still count as the camera's place.
  const qe::Vec3 nearlyEye{std::nextafter(eye.x, 2.0f), eye.y, std::nextafter(eye.z, 0.0f)};
  EXPECT_FALSE(manager->PlayFXSnd(kTap, nearlyEye, 0, false)->Is3DSnd());
  EXPECT_TRUE(manager->PlayFXSnd(kTap, eye + qe::Vec3(1, 0, 0), 0, false)->Is3DSnd());
}

TEST_F(SoundManager, AChannelsSourceNeverPlaysByItself) {
  qe::GameObject* object = qe::Engine::get().createObject("Jingle");
  auto* source = object->addComponent<qe::AudioSource>();
  source->setClip(qe::Engine::get().resources().loadAudio(kMusicA));
  source->playOnAwake = true;
  source->play();
  ASSERT_TRUE(source->isPlaying());
  // Adding the channel component silences a source that is already playing and clears its
  // playOnAwake flag.
  CSnd* snd = object->addComponent<CSnd>();
  EXPECT_FALSE(snd->IsPlaying());
  EXPECT_FALSE(source->playOnAwake);
  // Switching an object off and on is when a source with playOnAwake set would start again, so
  // this shows that the cleared flag holds.
  object->setActive(false);
  object->setActive(true);
  EXPECT_FALSE(snd->IsPlaying());
}

}  // namespace
