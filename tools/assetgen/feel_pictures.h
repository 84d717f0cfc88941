#pragma once
// The pictures of the play scene's little moments: the guiding hand of the first move, the
// timer bar drawn light so its colour can follow the stars, and the glow behind a newly
// unlocked item button.
#include <filesystem>

bool makeFeelPictures(const std::filesystem::path& out);
