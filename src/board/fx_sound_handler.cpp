#include "board/fx_sound_handler.h"

#include "framework/sound/c_snd_manager.h"
#include "platform/scene/field_reader.h"

void FxSoundHandler::PlayFx() {
  if (!IsReady()) return;
  CSndManager* sounds = CSndManager::Instance();
  if (sounds) sounds->PlayFXSnd(soundPath, sounds->FXSndsVolume(), false);
}

void FxSoundHandler::readFields(const qe::FieldReader& fields) { fields.read("soundPath", soundPath); }
