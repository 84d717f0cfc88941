#pragma once
// Audio voices over a backend (SDL_mixer); silence when there is no device.
namespace qe {

class Audio {
 public:
  Audio();
  ~Audio();
  void tick(float realDt);
  void stopAll();
};

}  // namespace qe
