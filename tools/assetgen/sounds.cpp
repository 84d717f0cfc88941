#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;  // plenty for short effects and soft loops, and small files
constexpr float kPi = 3.14159265f;

using Samples = std::vector<float>;

bool writeWav(const std::string& path, const Samples& s) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
  const uint32_t dataBytes = uint32_t(s.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  u32(36 + dataBytes);
  std::fwrite("WAVE", 1, 4, f);
  std::fwrite("fmt ", 1, 4, f);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(dataBytes);
  for (float v : s) {
    const float c = v > 1 ? 1 : v < -1 ? -1 : v;
    const int16_t q = int16_t(std::lround(c * 32000));
    std::fwrite(&q, 2, 1, f);
  }
  return std::fclose(f) == 0;
}

float midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// A plucked, bell-like note: a sine with a soft second partial and an exponential decay.
void addNote(Samples& s, float start, float dur, float freq, float gain, float decay = 6) {
  const int a = int(start * kRate), n = int(dur * kRate);
  if (s.size() < size_t(a + n)) s.resize(a + n, 0);
  for (int i = 0; i < n; ++i) {
    const float t = float(i) / kRate;
    const float attack = std::min(1.0f, t * 200);  // 5 ms: no click at the start
    const float release = std::min(1.0f, (dur - t) * 100);
    const float env = attack * release * std::exp(-decay * t);
    s[a + i] += gain * env * (std::sin(2 * kPi * freq * t) + 0.25f * std::sin(4 * kPi * freq * t));
  }
}

// A short pitch sweep (pops and blips).
void addSweep(Samples& s, float start, float dur, float f0, float f1, float gain) {
  const int a = int(start * kRate), n = int(dur * kRate);
  if (s.size() < size_t(a + n)) s.resize(a + n, 0);
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    const float t = float(i) / n;
    phase += 2 * kPi * (f0 + (f1 - f0) * t) / kRate;
    const float env = std::min(1.0f, t * 40) * (1 - t) * (1 - t);
    s[a + i] += gain * env * std::sin(phase);
  }
}

Samples arpeggio(const std::vector<int>& notes, float step, float noteDur, float gain) {
  Samples s;
  for (size_t i = 0; i < notes.size(); ++i) addNote(s, i * step, noteDur, midi(notes[i]), gain);
  return s;
}

// A gentle loop: a bass note per bar and a melody over it. The length is a whole number of
// bars so it loops without a seam, and notes end before the loop point.
Samples loop(const std::vector<int>& bass, const std::vector<int>& melody, float beat) {
  const float bar = beat * 4;
  Samples s(size_t(bar * bass.size() * kRate), 0);
  for (size_t b = 0; b < bass.size(); ++b) {
    addNote(s, b * bar, bar * 0.95f, midi(bass[b]), 0.22f, 1.5f);
    addNote(s, b * bar, bar * 0.95f, midi(bass[b] + 7), 0.10f, 2.0f);
  }
  for (size_t i = 0; i < melody.size(); ++i)
    if (melody[i] > 0) addNote(s, i * beat, beat * 0.9f, midi(melody[i]), 0.16f, 4);
  s.resize(size_t(bar * bass.size() * kRate));
  return s;
}

// Brings a sound to a loudness (RMS in dB below full scale), holding its peak under a ceiling
// so no sample clips. Effects share one loudness, so none jumps out over another; the loops sit
// a little lower, under the effects.
void normalise(Samples& s, float rmsDb, float peakDb) {
  double sum = 0;
  float peak = 0;
  for (float v : s) {
    sum += double(v) * v;
    peak = std::max(peak, std::abs(v));
  }
  if (s.empty() || sum <= 0) return;
  const float rms = float(std::sqrt(sum / s.size()));
  float gain = std::pow(10.0f, rmsDb / 20) / rms;
  gain = std::min(gain, std::pow(10.0f, peakDb / 20) / peak);
  for (float& v : s) v *= gain;
}

constexpr float kEffectRmsDb = -18;
constexpr float kLoopRmsDb = -21;
constexpr float kPeakDb = -3;

// The tile touch: a soft wooden tap, a low damped note with a quick click of a falling sweep
// on top, over in 90 ms so fast picks do not blur into each other.
Samples tileTouch() {
  Samples s;
  addNote(s, 0, 0.09f, 520, 0.5f, 45);
  addNote(s, 0, 0.05f, 1040, 0.15f, 70);
  addSweep(s, 0, 0.02f, 1800, 900, 0.2f);
  return s;
}

}  // namespace

bool writeAllSounds(const std::string& dir) {
  struct Out {
    const char* name;
    std::function<Samples()> make;
  };
  const Out outs[] = {
      {"Tile Touch", tileTouch},
      {"Global/G_TouchBegan",
       [] {
         Samples s;
         addSweep(s, 0, 0.06f, 900, 1300, 0.5f);
         return s;
       }},
      {"Global/G_TouchEnded",
       [] {
         Samples s;
         addSweep(s, 0, 0.07f, 1400, 1000, 0.5f);
         return s;
       }},
      {"Chat Message",
       [] {
         return arpeggio({76, 83}, 0.09f, 0.35f, 0.35f);
       }},
      {"Interface Accept",
       [] {
         return arpeggio({72, 76, 79}, 0.06f, 0.3f, 0.3f);
       }},
      {"Pick Coin",
       [] {
         return arpeggio({88, 95}, 0.07f, 0.3f, 0.3f);
       }},
      {"Small Win",
       [] {
         return arpeggio({79, 84, 88}, 0.07f, 0.4f, 0.3f);
       }},
      {"Game Win 2",
       [] {
         return arpeggio({72, 76, 79, 84, 88}, 0.1f, 0.6f, 0.3f);
       }},
      {"Game Win 3",
       [] {
         return arpeggio({67, 72, 76, 79, 84, 88, 91}, 0.1f, 0.9f, 0.28f);
       }},
      {"Bubbles and Toys (Loop Version)",
       [] {
         return loop({48, 53, 55, 48}, {72, 0, 76, 79, 77, 0, 74, 0, 72, 76, 0, 79, 84, 0, 79, 0}, 0.3f);
       }},
      {"Playful (Loop 1)",
       [] {
         return loop({45, 41, 43, 48}, {69, 72, 76, 0, 72, 74, 77, 0, 71, 74, 79, 0, 76, 72, 69, 0}, 0.32f);
       }},
  };
  for (const Out& o : outs) {
    Samples s = o.make();
    const bool isLoop = std::string(o.name).find("Loop") != std::string::npos;
    normalise(s, isLoop ? kLoopRmsDb : kEffectRmsDb, kPeakDb);
    if (!writeWav(dir + "/" + o.name + ".wav", s)) return false;
  }
  return true;
}
