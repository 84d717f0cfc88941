#pragma once
// All sound of the game: one music channel and a pool of effect channels grouped by sound
// path, global mute flags and volumes, and the vibration switch. Sounds are addressed by
// resource path ("Sounds/Pick Coin"); clips come from the resource manager, which caches them.
//
// The manager lives on its own object for the whole run. The music channel is its child
// "BGSnd", a copy of the template U_OBJ_PATH_BG_SND; effect channels are children "FXSnd",
// copies of U_OBJ_PATH_FX_SND, made on demand: every request of a path makes a new channel
// until the path has five, after which the first idle one (neither playing nor paused) is
// reused and a request finding all five busy plays nothing. Channels are never destroyed.
//
// Positions are world positions. Effects played at the root scene's main camera are 2D, effects
// elsewhere 3D; before any scene controller has set up a main camera the camera counts as
// standing at the origin and every effect is 2D.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/c_singleton.h"
#include "framework/sound/c_snd.h"
#include "platform/core/math.h"

class CSndManager : public CSingleton<CSndManager> {
 public:
  using FXSndCallback = std::function<void(const std::string& a_oFilepath, CSnd* a_oSnd)>;
  using VibrateHook = std::function<void()>;

  void Awake() override;  // makes the music channel

  // --- music
  bool IsPlayingBGSnd() const;
  bool IsMuteBGSnd() const;
  void SetIsMuteBGSnd(bool a_bIsMute);
  float BGSndVolume() const;
  void SetBGSndVolume(float a_fVolume);
  const std::string& BGSndFilepath() const { return m_oBGSndFilepath; }
  CSnd* BGSnd() { return MusicChannel(); }

  // --- effects
  bool IsMuteFXSnds() const { return m_bIsMuteFXSnds; }
  void SetIsMuteFXSnds(bool a_bIsMute);  // every existing channel at once; later ones on play
  float FXSndsVolume() const { return m_fFXSndsVolume; }
  void SetFXSndsVolume(float a_fVolume) { SetFXSndsVolume(a_fVolume, true); }
  // The default effect volume; by force also the volume of every existing channel.
  void SetFXSndsVolume(float a_fVolume, bool a_bIsByForce);

  bool IsDisableVibrate() const { return m_bIsDisableVibrate; }
  void SetIsDisableVibrate(bool a_bIsDisable) { m_bIsDisableVibrate = a_bIsDisable; }

  // The same path while it plays goes on without a restart; anything else starts from the
  // beginning as a 2D sound, keeping the channel's mute flag and volume.
  CSnd* PlayBGSnd(std::string_view a_oFilepath, bool a_bIsLoop);
  // At the root main camera (2D). A volume of 0 means the default effect volume. Null when
  // all five channels of the path are busy.
  CSnd* PlayFXSnd(std::string_view a_oFilepath, float a_fVolume, bool a_bIsLoop);
  CSnd* PlayFXSnd(std::string_view a_oFilepath, qe::Vec3 a_stPos, float a_fVolume, bool a_bIsLoop);
  // Fire and forget at the default effect volume, outside the channel pool; nothing while
  // effects are muted. The engine mixes flat, so the position is not heard.
  void PlayOneShotSnd(std::string_view a_oFilepath, qe::Vec3 a_stPos);

  void PauseBGSnd();
  void ResumeBGSnd();
  void StopBGSnd();
  void PauseFXSnds();
  void ResumeFXSnds();
  void StopFXSnds();

  // A channel of the path that may play now (see above), or null.
  CSnd* FindPlayableFXSnd(std::string_view a_oKey);
  // Every effect channel, by path and then in creation order. The callback may play sounds.
  void EnumerateFXSnds(const FXSndCallback& a_oCallback) const;

  // One vibration of the device's default pattern, unless switched off. The native bridge
  // installs the hook that reaches the device; without one the request is only logged.
  void Vibrate();
  void SetVibrateHook(VibrateHook a_oHook) { m_oVibrateHook = std::move(a_oHook); }

 private:
  CSnd* CreateSnd(std::string_view a_oTemplatePath, std::string_view a_oName);
  CSnd* MusicChannel();
  void ForEachFXSnd(const std::function<void(CSnd*)>& a_oAction) const;

  qe::Handle<CSnd> m_oBGSnd;
  std::string m_oBGSndFilepath;
  std::map<std::string, std::vector<qe::Handle<CSnd>>, std::less<>> m_oFXSndListContainer;
  bool m_bIsMuteFXSnds = false;
  float m_fFXSndsVolume = 1;
  bool m_bIsDisableVibrate = false;
  VibrateHook m_oVibrateHook;
};
