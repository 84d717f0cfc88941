/*
 * Tests that the clip loads before the sound manager is asked to play it; the set of failed paths
 * is shared by all handlers, so a second object with the same path stays quiet too.
 */
#include "board/fx_sound_handler.h"

#include "board/board_log.h"
#include "framework/resources/c_res_manager.h"
#include "framework/sound/c_snd_manager.h"
#include "platform/scene/field_reader.h"

void FxSoundHandler::PlayFx() {
  if (!IsReady()) return;
  std::set<std::string>& missing = CStaticState<State>::Get().missingPaths;
  if (missing.count(soundPath) > 0) return;
  if (!CResManager::Instance()->GetAudioClip(soundPath)) {
    missing.insert(soundPath);
    BoardLog::Warning("sound effect " + soundPath + " does not load; it stays silent");
    return;
  }
  CSndManager* sounds = CSndManager::Instance();
  // Without a sound manager nothing plays.
  if (sounds) sounds->PlayFXSnd(soundPath, sounds->FXSndsVolume(), false);
}

void FxSoundHandler::readFields(const qe::FieldReader& fields) { fields.read("soundPath", soundPath); }
