#pragma once
// Plays one of the game's sound effects by path (GameSounds::k...) at the effect volume, once.
// A sound whose file is missing plays nothing: the resource manager remembers the miss, so it is
// looked for on disk only the first time.
#include <string_view>

namespace board_fx {

void PlaySound(std::string_view a_oPath);

}  // namespace board_fx
