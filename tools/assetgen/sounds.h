#pragma once
// Sounds synthesised from simple tones, written as 16-bit mono WAV files.
#include <string>

bool writeAllSounds(const std::string& soundsDir);
