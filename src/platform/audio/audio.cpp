#include "platform/audio/audio.h"

namespace qe {
Audio::Audio() = default;
Audio::~Audio() = default;
void Audio::tick(float) {}
void Audio::stopAll() {}
}  // namespace qe
