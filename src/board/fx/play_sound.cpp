/*
 * Plays through the shared sound manager at its current effects volume, unlooped; without a
 * manager nothing happens.
 */
#include "board/fx/play_sound.h"

#include "framework/sound/c_snd_manager.h"

namespace board_fx {

void PlaySound(std::string_view a_oPath) {
  if (CSndManager* sounds = CSndManager::Instance()) sounds->PlayFXSnd(a_oPath, sounds->FXSndsVolume(), false);
}

}  // namespace board_fx
