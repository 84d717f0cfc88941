/*
 * Hold saves the time scale before stopping the clock, and Release puts it back; the held flag
 * pairs them.
 */
#include "services/ads/c_ads_game_pause.h"

#include "framework/sound/c_snd_manager.h"
#include "platform/engine.h"

void CAdsGamePause::Hold() {
  // A second Hold must change nothing: it would save the stopped clock's 0 as the scale to
  // restore.
  if (m_bIsHeld || !qe::Engine::exists()) return;
  m_bIsHeld = true;
  qe::Time& time = qe::Engine::get().time();
  m_fTimeScale = time.timeScale();
  time.setTimeScale(0);
  if (CSndManager* sound = CSndManager::InstanceOrNull()) {
    sound->PauseBGSnd();
    sound->PauseFXSnds();
  }
}

void CAdsGamePause::Release() {
  if (!m_bIsHeld) return;
  m_bIsHeld = false;
  if (!qe::Engine::exists()) return;
  qe::Engine::get().time().setTimeScale(m_fTimeScale);
  if (CSndManager* sound = CSndManager::InstanceOrNull()) {
    sound->ResumeBGSnd();
    sound->ResumeFXSnds();
  }
}
