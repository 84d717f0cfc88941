/*
 * Voices add their samples into a `Track`, several of them overlapping freely, and the functions
 * on `Samples` then rework a finished buffer in place. Times in seconds become sample indices
 * through `secondsToSamples`, so every voice shares one grid. Noise depends on the caller's `Rng`,
 * whose state moves on with each draw, so the order of the calls is part of the sound. `master`
 * measures whatever it is given, so work that changes the level belongs before it.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Zero would map to itself for ever; the constructor swaps a zero seed for another value, and
// these steps never lead from a nonzero state to zero.
uint32_t Rng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// The top 24 bits fit a float exactly, so the largest result stays just under 1 instead of
// rounding up to it.
float Rng::uniform() { return float(next() >> 8) / float(1u << 24); }
float Rng::bipolar() { return uniform() * 2 - 1; }
int Rng::below(int n) { return n <= 0 ? 0 : int(next() % uint32_t(n)); }

// Note 69 gives 440 Hz, and 12 more doubles it: 81 gives 880.
float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }
int secondsToSamples(float seconds) { return int(std::lround(double(seconds) * kRate)); }

void Track::add(int index, float v) {
  if (wrap_) {
    const int n = int(s_.size());
    index %= n;
    // The remainder keeps the sign of a negative index: in a loop of 100, -1 stays -1 and becomes
    // 99 here.
    if (index < 0) index += n;
  } else if (index < 0) {
    return;
  } else if (size_t(index) >= s_.size()) {
    s_.resize(size_t(index) + 1, 0.0f);
  }
  s_[size_t(index)] += v;
}

namespace {

// The envelope's level `t` seconds into a note of `length` seconds.
struct EnvelopeRun {
  // Keeps a reference to the envelope, which must outlive the run. `next` advances the decay by
  // one sample per call, so it has to be called once per sample, in order.
  EnvelopeRun(const Envelope& e, float length)
      : env(e), releaseStart(std::max(0.0f, length - e.release)), decayStep(std::exp(-e.decay / kRate)) {}
  float next(float t) {
    float v = env.sustain + (1 - env.sustain) * decayLevel;
    // The decay waits for the attack to end, so the note reaches its full peak first.
    if (t >= env.attack) decayLevel *= decayStep;
    if (t < env.attack) v *= t / env.attack;
    if (t > releaseStart && env.release > 0) v *= std::max(0.0f, 1 - (t - releaseStart) / env.release);
    return v;
  }
  const Envelope& env;
  float releaseStart;
  float decayStep;
  float decayLevel = 1;
};

}  // namespace

void addTone(Track& track, const Note& n, const Timbre& tb, const Envelope& env) {
  const int first = secondsToSamples(n.start), count = secondsToSamples(n.length);
  EnvelopeRun run(env, n.length);
  double phase = 0, modPhase = 0;
  const double ratio = n.glideTo > 0 ? double(n.glideTo) / n.hz : 1.0;
  const float fmStep = std::exp(-tb.fmDecay / kRate);
  float fmLevel = tb.fmIndex;
  for (int i = 0; i < count; ++i) {
    const float t = float(i) / kRate;
    double hz = n.hz;
    // Glides by equal ratios, which the ear hears as even: from 440 to 880 Hz the midpoint is
    // about 622, not 660.
    if (n.glideTo > 0) hz *= std::pow(ratio, double(i) / count);
    if (tb.vibratoCents > 0) {
      const float depth = std::min(1.0f, t / 0.25f);  // a held note starts straight, then sways
      hz *= std::pow(2.0, depth * tb.vibratoCents / 1200.0 * std::sin(2 * kPi * tb.vibratoHz * t));
    }
    // Summing the phase keeps the wave continuous while glide and vibrato change `hz`; computing
    // it from `hz * t` would make it jump.
    phase += 2 * kPi * hz / kRate;
    float v;
    if (tb.fmRatio > 0) {
      modPhase += 2 * kPi * hz * tb.fmRatio / kRate;
      v = float(std::sin(phase + fmLevel * std::sin(modPhase)));
      fmLevel *= fmStep;
    } else {
      v = float(std::sin(phase));
    }
    if (tb.partial2 > 0) v += tb.partial2 * float(std::sin(2 * phase));
    if (tb.partial3 > 0) v += tb.partial3 * float(std::sin(3 * phase));
    track.add(first + i, n.gain * run.next(t) * v);
  }
}

namespace {

// One-pole filter coefficient for a corner frequency.
float onePole(float hz) { return 1 - std::exp(-2 * kPi * hz / kRate); }

}  // namespace

void addNoise(Track& track, const NoiseBurst& b, const Envelope& env, Rng& rng) {
  const int first = secondsToSamples(b.start), count = secondsToSamples(b.length);
  EnvelopeRun run(env, b.length);
  const float hp = onePole(b.highPassHz);
  float low = 0, highBase = 0, smooth = 0;
  for (int i = 0; i < count; ++i) {
    const float t = float(i) / kRate;
    float lpHz = b.lowPassHz;
    if (b.lowPassEndHz > 0) lpHz *= std::pow(b.lowPassEndHz / b.lowPassHz, float(i) / count);
    // One draw per sample: changing a burst's length also changes the noise of later bursts on the
    // same `Rng`.
    const float x = rng.bipolar();
    highBase += hp * (x - highBase);
    const float high = x - highBase;  // what is above the high-pass corner
    low += onePole(lpHz) * (high - low);
    smooth += onePole(lpHz) * (low - smooth);  // a second pole: a softer top
    track.add(first + i, b.gain * run.next(t) * smooth);
  }
}

void addKick(Track& track, float start, float gain, float fromHz, float toHz, float length) {
  const int first = secondsToSamples(start), count = secondsToSamples(length);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = float(i) / kRate;
    const float hz = toHz + (fromHz - toHz) * std::exp(-t * 28);
    phase += 2 * kPi * hz / kRate;
    const float attack = std::min(1.0f, t / 0.004f);
    // The exponential alone would still be near 0.09 after 0.22 s; this line brings the end down
    // to silence.
    const float tail = std::max(0.0f, 1 - t / length);
    track.add(first + i, gain * attack * std::exp(-t * 11) * tail * float(std::sin(phase)));
  }
}

void addEcho(Samples& s, float delaySeconds, float feedback, float mix, bool wrap) {
  const size_t d = size_t(secondsToSamples(delaySeconds));
  if (s.empty() || d == 0) return;
  const Samples dry = s;
  Samples wet(s.size(), 0.0f);
  // wet[i] = dry[i - d] + feedback * wet[i - d]; on a loop the index runs round, and three passes
  // settle the echoes that cross the end.
  const int passes = wrap ? 3 : 1;
  for (int p = 0; p < passes; ++p)
    for (size_t i = 0; i < s.size(); ++i) {
      if (!wrap && i < d) continue;
      // Adding the size first keeps the unsigned subtraction from going below zero: with size 100,
      // `d` 30 and `i` 10, `j` is 80.
      const size_t j = (i + s.size() - d % s.size()) % s.size();
      wet[i] = dry[j] + feedback * wet[j];
    }
  for (size_t i = 0; i < s.size(); ++i) s[i] = dry[i] + mix * wet[i];
}

void lowPass(Samples& s, float hz) {
  const float a = onePole(hz);
  float y = 0;
  for (float& v : s) {
    y += a * (v - y);
    v = y;
  }
}

Level measure(const Samples& s) {
  double sum = 0;
  float peak = 0;
  for (float v : s) {
    sum += double(v) * v;
    peak = std::max(peak, std::abs(v));
  }
  Level l;
  // Silence keeps the default -200 dB, which avoids the logarithm of zero and is what `master`
  // tests for.
  if (s.empty() || sum <= 0) return l;
  l.rmsDb = float(10 * std::log10(sum / double(s.size())));
  l.peakDb = 20 * std::log10(peak);
  return l;
}

void master(Samples& s, float rmsDb, float peakDb) {
  // A little under the ceiling, so rounding to 16 bits never lifts a sample above it.
  const float ceiling = std::pow(10.0f, (peakDb - 0.2f) / 20);
  const float knee = ceiling * 0.7f;
  for (int round = 0; round < 8; ++round) {
    const Level l = measure(s);
    if (l.rmsDb <= -199) return;
    const float gain = std::pow(10.0f, (rmsDb - l.rmsDb) / 20);
    for (float& v : s) {
      const float x = v * gain, a = std::abs(x);
      if (a <= knee) {
        v = x;
      } else {
        const float over = (a - knee) / (ceiling - knee);
        // tanh starts with slope 1 and never exceeds 1, so the curve leaves the knee without a
        // corner and stays within the ceiling. With a ceiling of 1, an input of 1 becomes about
        // 0.93.
        v = std::copysign(knee + (ceiling - knee) * std::tanh(over), x);
      }
    }
    if (std::abs(measure(s).rmsDb - rmsDb) < 0.05f) return;
  }
}

void fadeEnds(Samples& s, float inSeconds, float outSeconds) {
  const size_t in = std::min(s.size(), size_t(secondsToSamples(inSeconds)));
  const size_t out = std::min(s.size(), size_t(secondsToSamples(outSeconds)));
  for (size_t i = 0; i < in; ++i) s[i] *= float(i) / in;
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / out;
}

}  // namespace synth
