/*
 * Plays music through one replaceable channel and effects through lists of channels kept per sound
 * path. A play request first obtains a channel, then sets it up, then looks up the clip and hands
 * it to CSnd, which does the actual playing. Channels are held by handles and checked for life
 * before use, since other code can destroy their objects. The effect mute flag and default volume
 * live here, because a new channel knows neither until PlayFXSnd passes them on.
 */
#include "framework/sound/c_snd_manager.h"

#include <algorithm>
#include <utility>

#include "framework/core/float_compare.h"
#include "framework/log/log_func.h"
#include "framework/resources/c_res_manager.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/tables/k_define.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_file.h"

namespace {

float Clamp01(float a_fValue) { return a_fValue > 0 ? std::min(a_fValue, 1.0f) : 0.0f; }  // NaN becomes 0

// The handle is tested first, since the other two tests read through it. A component or object
// already marked destroyed counts as gone even while the handle still resolves.
bool IsLive(const qe::Handle<CSnd>& a_oSnd) {
  return a_oSnd && !a_oSnd->IsDestroy() && !a_oSnd->gameObject()->isDestroyed();
}

bool IsSamePos(qe::Vec3 a_stLhs, qe::Vec3 a_stRhs) {
  return ExIsEquals(a_stLhs.x, a_stRhs.x) && ExIsEquals(a_stLhs.y, a_stRhs.y) && ExIsEquals(a_stLhs.z, a_stRhs.z);
}

qe::AudioClipPtr FindClip(std::string_view a_oFilepath) {
  // One key for the run (sounds play on the main thread only): an effect of steady play, such as
  // a tile landing in the bar, then finds its clip without a heap allocation.
  static std::string key;
  // Assigning reuses the capacity the string has already grown to.
  key.assign(a_oFilepath);
  return CResManager::Instance()->GetAudioClip(key);
}

}  // namespace

void CSndManager::Awake() {
  CSingleton<CSndManager>::Awake();
  m_oBGSnd = CreateSnd(KDefine::U_OBJ_PATH_BG_SND, KDefine::U_OBJ_NAME_SND_M_BG_SND);
}

CSnd* CSndManager::CreateSnd(std::string_view a_oTemplatePath, std::string_view a_oName) {
  std::string error;
  qe::GameObject* object = qe::instantiate(a_oTemplatePath, gameObject(), &error);
  if (!object) {
    // Without its template a channel still plays, with the source's defaults.
    ShowLogError("Error: {0} not found", error);
    object = qe::Engine::get().createObject(std::string(a_oName), gameObject());
  }
  // A copied template and a bare object end up alike from here on: same name, at the manager's
  // origin, with a CSnd added if the template brought none.
  object->setName(std::string(a_oName));
  object->setLocalPosition({});
  CSnd* snd = object->getComponent<CSnd>();
  return snd ? snd : object->addComponent<CSnd>();
}

CSnd* CSndManager::MusicChannel() {
  // Only someone else's destroy takes the channel away; the music then starts on a new one.
  if (!IsLive(m_oBGSnd)) m_oBGSnd = CreateSnd(KDefine::U_OBJ_PATH_BG_SND, KDefine::U_OBJ_NAME_SND_M_BG_SND);
  return m_oBGSnd.get();
}

// The queries are const and answer false or 0 for a lost channel, while the setters go through
// MusicChannel and may create one.
bool CSndManager::IsPlayingBGSnd() const { return IsLive(m_oBGSnd) && m_oBGSnd->IsPlaying(); }
bool CSndManager::IsMuteBGSnd() const { return IsLive(m_oBGSnd) && m_oBGSnd->IsMute(); }
void CSndManager::SetIsMuteBGSnd(bool a_bIsMute) { MusicChannel()->SetIsMute(a_bIsMute); }
float CSndManager::BGSndVolume() const { return IsLive(m_oBGSnd) ? m_oBGSnd->Volume() : 0.0f; }
void CSndManager::SetBGSndVolume(float a_fVolume) { MusicChannel()->SetVolume(a_fVolume); }

void CSndManager::SetIsMuteFXSnds(bool a_bIsMute) {
  m_bIsMuteFXSnds = a_bIsMute;
  ForEachFXSnd([a_bIsMute](CSnd* a_oSnd) { a_oSnd->SetIsMute(a_bIsMute); });
}

void CSndManager::SetFXSndsVolume(float a_fVolume, bool a_bIsByForce) {
  // A request of 1.5 is stored as 1. Without force, playing channels keep their volume and the new
  // value serves later plays that pass 0.
  m_fFXSndsVolume = Clamp01(a_fVolume);
  if (!a_bIsByForce) return;
  const float volume = m_fFXSndsVolume;
  ForEachFXSnd([volume](CSnd* a_oSnd) { a_oSnd->SetVolume(volume); });
}

CSnd* CSndManager::PlayBGSnd(std::string_view a_oFilepath, bool a_bIsLoop) {
  CSnd* snd = MusicChannel();
  // The path alone is not enough: music that was stopped or failed to load has the same path but
  // is not playing, so asking again starts it.
  if (snd->IsPlaying() && a_oFilepath == m_oBGSndFilepath) return snd;
  m_oBGSndFilepath = std::string(a_oFilepath);
  qe::AudioClipPtr clip = FindClip(a_oFilepath);
  // Missing music is silence nobody would notice: it is said in the log.
  if (!clip) ShowLogWarning("music {0} does not load; none plays", a_oFilepath);
  // A null clip is passed on as well, because PlaySnd then still ends the previous music.
  snd->PlaySnd(clip, a_bIsLoop, false);
  return snd;
}

CSnd* CSndManager::PlayFXSnd(std::string_view a_oFilepath, float a_fVolume, bool a_bIsLoop) {
  const qe::Camera* camera = CSceneManager::MainCamera();
  // Passing the camera's own position makes the comparison in the other overload come out equal,
  // which selects 2D.
  return PlayFXSnd(a_oFilepath, camera ? camera->gameObject()->position() : qe::Vec3(), a_fVolume, a_bIsLoop);
}

CSnd* CSndManager::PlayFXSnd(std::string_view a_oFilepath, qe::Vec3 a_stPos, float a_fVolume, bool a_bIsLoop) {
  CSnd* snd = FindPlayableFXSnd(a_oFilepath);
  if (!snd) return nullptr;
  // Set on each play, as a channel made after SetIsMuteFXSnds has not received the flag.
  snd->SetIsMute(m_bIsMuteFXSnds);
  // With a default of 0.6, a request of 0 plays at 0.6 and a request of 0.3 at 0.3.
  snd->SetVolume(ExIsEquals(a_fVolume, 0) ? m_fFXSndsVolume : a_fVolume);
  snd->gameObject()->setPosition(a_stPos);
  // Without a camera there is no listener to place a sound against.
  const qe::Camera* camera = CSceneManager::MainCamera();
  const bool is3D = camera && !IsSamePos(a_stPos, camera->gameObject()->position());
  snd->PlaySnd(FindClip(a_oFilepath), a_bIsLoop, is3D);
  return snd;
}

void CSndManager::PlayOneShotSnd(std::string_view a_oFilepath, qe::Vec3 /*a_stPos*/) {
  // Muting is decided only here: the sound has no channel in the lists, so later mute, pause or
  // stop calls of this class do not reach it.
  if (m_bIsMuteFXSnds) return;
  qe::Engine::get().audio().playOneShot(FindClip(a_oFilepath), m_fFXSndsVolume);
}

void CSndManager::PauseBGSnd() { MusicChannel()->PauseSnd(); }
void CSndManager::ResumeBGSnd() { MusicChannel()->ResumeSnd(); }
void CSndManager::StopBGSnd() { MusicChannel()->StopSnd(); }

void CSndManager::PauseFXSnds() {
  // Idle channels get the pause flag too, so they do not count as free until a resume or stop
  // clears it.
  ForEachFXSnd([](CSnd* a_oSnd) { a_oSnd->PauseSnd(); });
}
void CSndManager::ResumeFXSnds() {
  ForEachFXSnd([](CSnd* a_oSnd) { a_oSnd->ResumeSnd(); });
}
void CSndManager::StopFXSnds() {
  ForEachFXSnd([](CSnd* a_oSnd) { a_oSnd->StopSnd(); });
}

CSnd* CSndManager::FindPlayableFXSnd(std::string_view a_oKey) {
  auto it = m_oFXSndListContainer.find(a_oKey);
  if (it == m_oFXSndListContainer.end())
    it = m_oFXSndListContainer.emplace(std::string(a_oKey), std::vector<qe::Handle<CSnd>>()).first;
  std::vector<qe::Handle<CSnd>>& snds = it->second;
  // Dead channels go first, so that they neither count towards the limit nor get returned below.
  std::erase_if(snds, [](const qe::Handle<CSnd>& a_oSnd) { return !IsLive(a_oSnd); });

  // Below the limit a new channel is made even if an idle one exists; with a limit of five, the
  // sixth request is the first to search for one.
  if (snds.size() >= static_cast<size_t>(KDefine::U_MAX_NUM_DUPLICATE_FX_SNDS)) {
    for (const qe::Handle<CSnd>& snd : snds)
      if (!snd->IsPause() && !snd->IsPlaying()) return snd.get();
    return nullptr;
  }
  CSnd* snd = CreateSnd(KDefine::U_OBJ_PATH_FX_SND, KDefine::U_OBJ_NAME_SND_M_FX_SND);
  snds.emplace_back(snd);
  return snd;
}

void CSndManager::EnumerateFXSnds(const FXSndCallback& a_oCallback) const {
  if (!a_oCallback) return;
  // A walk over a copy: the callback may play sounds, which adds channels and paths.
  std::vector<std::pair<std::string, qe::Handle<CSnd>>> all;
  for (const auto& [path, snds] : m_oFXSndListContainer)
    for (const qe::Handle<CSnd>& snd : snds) all.emplace_back(path, snd);
  // Life is checked again right before each call, since an earlier callback may have destroyed a
  // channel in the copy.
  for (const auto& [path, snd] : all)
    if (IsLive(snd)) a_oCallback(path, snd.get());
}

void CSndManager::ForEachFXSnd(const std::function<void(CSnd*)>& a_oAction) const {
  EnumerateFXSnds([&a_oAction](const std::string&, CSnd* a_oSnd) { a_oAction(a_oSnd); });
}

void CSndManager::Vibrate() {
  if (m_bIsDisableVibrate) return;
  if (m_oVibrateHook) {
    m_oVibrateHook();
    return;
  }
  ShowLog("CSndManager.Vibrate: no vibration on this device", KDefine::B_LOG_COLOR_INFO);
}
