#pragma once
// The sound generator's building blocks: mono float samples at 44.1 kHz, a seeded noise source,
// a few voices (tones, noise bursts, drums) and the loudness measure every sound is brought to.
// Nothing here reads the clock or a random device, so the same build writes the same samples.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;

using Samples = std::vector<float>;

// A sound of the game: the resource path ("Sounds/...") it is played by and what makes it.
struct Sound {
  std::string_view path;
  Samples (*make)();
};

// A small, fast generator (xorshift32) with a fixed seed: the noise of a shaker or a whoosh is
// the same in every build.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next();
  float uniform();   // [0, 1)
  float bipolar();   // [-1, 1)
  int below(int n);  // [0, n)

 private:
  uint32_t state_;
};

float midiHz(float note);
int secondsToSamples(float seconds);

// The timbre of a tone: partials of a sine, an optional FM sideband for bells and keys, and a
// little vibrato for voices that hold.
struct Timbre {
  float partial2 = 0;  // level of the octave
  float partial3 = 0;  // level of the twelfth
  float fmRatio = 0;   // modulator frequency over carrier; 0 = no FM
  float fmIndex = 0;   // modulation depth at the attack
  float fmDecay = 8;   // how fast the modulation (the brightness) fades, per second
  float vibratoHz = 0;
  float vibratoCents = 0;
};

// An envelope: a linear attack, then an exponential decay towards a sustain level, and a linear
// release at the end of the note. The release keeps every note from ending in a click.
struct Envelope {
  float attack = 0.005f;
  float decay = 4;    // per second
  float sustain = 0;  // fraction of the peak the decay settles at
  float release = 0.03f;
};

struct Note {
  float start = 0;      // seconds
  float length = 0.3f;  // seconds, release included
  float hz = 440;
  float gain = 0.3f;
  float glideTo = 0;  // Hz at the end of the note; 0 = no glide
};

// Where a voice writes: into a buffer that grows to fit it, or into a fixed loop in which a
// tail past the end wraps round to the start, so a loop played again and again has no seam.
class Track {
 public:
  static Track growing() { return Track(false, 0); }
  static Track loop(int samples) { return Track(true, samples); }

  void add(int index, float v);
  Samples& samples() { return s_; }
  const Samples& samples() const { return s_; }

 private:
  Track(bool wrap, int n) : wrap_(wrap), s_(size_t(n), 0.0f) {}
  bool wrap_;
  Samples s_;
};

void addTone(Track& t, const Note& n, const Timbre& timbre, const Envelope& env);

// A burst of filtered noise: band-limited by a one-pole high-pass and low-pass pair whose low-pass
// corner may sweep (a whoosh). The envelope shapes it as for a tone.
struct NoiseBurst {
  float start = 0;
  float length = 0.05f;
  float gain = 0.1f;
  float highPassHz = 2000;
  float lowPassHz = 9000;
  float lowPassEndHz = 0;  // 0 = no sweep
};
void addNoise(Track& t, const NoiseBurst& b, const Envelope& env, Rng& rng);

// A soft kick: a sine falling quickly from `fromHz` to `toHz`, rounded, without a click.
void addKick(Track& t, float start, float gain, float fromHz = 110, float toHz = 48, float length = 0.22f);

// A feedback echo, as a room would give a held melody. On a loop it runs round twice so the
// echoes of the last bars are heard at the start.
void addEcho(Samples& s, float delaySeconds, float feedback, float mix, bool wrap);

// A one-pole low-pass over the whole buffer (softens a bright voice).
void lowPass(Samples& s, float hz);

// Loudness in dB relative to full scale.
struct Level {
  float rmsDb = -200;
  float peakDb = -200;
};
Level measure(const Samples& s);

// Brings a sound to `rmsDb` with no sample above `peakDb`: the gain that reaches the RMS, then a
// soft limiter that rounds only what crosses the ceiling; repeated because the limiter lowers the
// RMS a little each time.
void master(Samples& s, float rmsDb, float peakDb);

// A short fade at both ends (for one-shot sounds: no click when the mixer starts or cuts them).
void fadeEnds(Samples& s, float inSeconds, float outSeconds);

}  // namespace synth
