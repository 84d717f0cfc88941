#include "music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "framework/sound/game_sounds.h"

using namespace synth;

namespace {

// --- the score

// A bar of melody as eight eighth notes: a scale degree (1 to 7; ' an octave up, , an octave
// down), "." to hold the note before, "-" for a rest.
using Bar = std::string_view;
using Phrase = std::array<Bar, kBarsPerSection>;
// A chord per bar, by the scale degree of its root; the chord is the diatonic seventh chord on it.
using Progression = std::array<int, kBarsPerSection>;

enum class Feel { Calm, Bouncy };

struct Song {
  float bpm;
  int keyRoot;  // the melody's tonic (MIDI)
  int padLow;   // the chords are voiced in the octave from here
  int bassLow;  // the bass plays in the octave from here
  Feel feel;
  uint32_t seed;      // the ornaments, the shaker's noise and the small unevenness of a player
  Phrase a, aEnd, b;  // aEnd: the answer of A' (its last two bars replace A's)
  Progression chordsA, chordsAnswer, chordsB;
};

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};

int degreeToMidi(int keyRoot, int degree, int octave) {
  const int d = degree - 1;
  return keyRoot + 12 * (octave + d / 7) + kMajor[size_t(d % 7)];
}

struct MelodyNote {
  int beat8;    // eighth-note position from the section's start
  int length8;  // in eighth notes
  int degree;   // 1..7
  int octave;   // 0 = the tonic's octave
};

std::vector<MelodyNote> parse(const Phrase& phrase) {
  std::vector<MelodyNote> notes;
  int at = 0;
  for (Bar bar : phrase) {
    std::istringstream in{std::string(bar)};
    std::string token;
    while (in >> token) {
      if (token == ".") {
        if (!notes.empty() && notes.back().beat8 + notes.back().length8 == at) ++notes.back().length8;
      } else if (token != "-") {
        MelodyNote n{at, 1, token[0] - '0', 0};
        for (char c : token.substr(1)) n.octave += c == '\'' ? 1 : c == ',' ? -1 : 0;
        notes.push_back(n);
      }
      ++at;
    }
  }
  return notes;
}

// A variation: some long notes turn round their upper neighbour on the way (5 . . . becomes
// 5 . 6 5), and some rests before a note gain a passing note from below, as a player would
// ornament a phrase the second time round.
std::vector<MelodyNote> ornament(std::vector<MelodyNote> notes, Rng& rng, float chance) {
  std::vector<MelodyNote> out;
  for (size_t i = 0; i < notes.size(); ++i) {
    MelodyNote n = notes[i];
    const bool gapBefore = i > 0 && notes[i - 1].beat8 + notes[i - 1].length8 < n.beat8;
    if (gapBefore && rng.uniform() < chance) {
      MelodyNote pass = n;
      pass.beat8 = n.beat8 - 1;
      pass.length8 = 1;
      pass.degree = n.degree == 1 ? 7 : n.degree - 1;
      pass.octave = n.degree == 1 ? n.octave - 1 : n.octave;
      out.push_back(pass);
    }
    if (n.length8 >= 4 && rng.uniform() < chance) {
      MelodyNote head = n, upper = n, back = n;
      head.length8 = 2;
      upper.beat8 = n.beat8 + 2;
      upper.length8 = 1;
      upper.degree = n.degree == 7 ? 1 : n.degree + 1;
      upper.octave = n.degree == 7 ? n.octave + 1 : n.octave;
      back.beat8 = n.beat8 + 3;
      back.length8 = n.length8 - 3;
      out.insert(out.end(), {head, upper, back});
    } else {
      out.push_back(n);
    }
  }
  return out;
}

// The diatonic third below each note: the harmony of the last section.
std::vector<MelodyNote> thirdBelow(std::vector<MelodyNote> notes) {
  for (MelodyNote& n : notes) {
    n.degree -= 2;
    if (n.degree < 1) {
      n.degree += 7;
      n.octave -= 1;
    }
  }
  return notes;
}

// --- the instruments

constexpr Timbre kFluteVoice{.partial2 = 0.12f, .partial3 = 0.03f, .vibratoHz = 5, .vibratoCents = 12};
constexpr Timbre kMarimba{.partial2 = 0.1f, .fmRatio = 4, .fmIndex = 1.1f, .fmDecay = 25};
constexpr Timbre kMusicBox{.partial2 = 0.2f, .fmRatio = 2, .fmIndex = 1.2f, .fmDecay = 7};
constexpr Timbre kBellVoice{.fmRatio = 3.5f, .fmIndex = 1.3f, .fmDecay = 6};
constexpr Timbre kPadVoice{.partial2 = 0.25f, .partial3 = 0.05f, .fmRatio = 1, .fmIndex = 0.5f, .fmDecay = 2};
constexpr Timbre kBassVoice{.partial2 = 0.22f, .partial3 = 0.06f};

class Player {
 public:
  Player(const Song& song, Track& melody, Track& band)
      : song_(song), melody_(melody), band_(band), rng_(song.seed), beat_(60.0f / song.bpm) {}

  float bar() const { return beat_ * 4; }

  void melody(const std::vector<MelodyNote>& notes, float sectionStart, int octaveShift, const Timbre& timbre,
              float gain, bool legato) {
    for (const MelodyNote& n : notes) {
      const float start = sectionStart + n.beat8 * beat_ / 2 + jitter();
      const float length = n.length8 * beat_ / 2 * (legato ? 1.0f : 0.9f) + (legato ? 0.12f : 0.35f);
      const Envelope env = legato ? Envelope{.attack = 0.04f, .decay = 1.2f, .sustain = 0.55f, .release = 0.12f}
                                  : Envelope{.attack = 0.004f, .decay = 4.5f, .sustain = 0.1f, .release = 0.15f};
      const int midi = degreeToMidi(song_.keyRoot, n.degree, n.octave + octaveShift);
      addTone(melody_, {.start = start, .length = length, .hz = midiHz(float(midi)), .gain = gain * velocity()}, timbre,
              env);
    }
  }

  // The chord of a bar: held (calm) or broken into eighth notes (bouncy); then the bass.
  void chordBar(int degree, float start, bool sparse) {
    const std::vector<int> chord = voicing(degree);
    if (song_.feel == Feel::Calm) {
      for (int half = 0; half < 2; ++half)
        for (int m : chord)
          addTone(
              band_,
              {.start = start + half * 2 * beat_, .length = 2 * beat_ + 0.25f, .hz = midiHz(float(m)), .gain = 0.055f},
              kPadVoice, {.attack = 0.08f, .decay = 1.2f, .sustain = 0.45f, .release = 0.3f});
    } else {
      static constexpr int kPattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
      for (int e = 0; e < 8; ++e)
        addTone(band_,
                {.start = start + e * beat_ / 2,
                 .length = 0.45f,
                 .hz = midiHz(float(chord[size_t(kPattern[e])])),
                 .gain = (e % 2 ? 0.06f : 0.075f) * velocity()},
                kMusicBox, {.attack = 0.004f, .decay = 6, .release = 0.12f});
    }
    bass(degree, start, sparse);
  }

  void drums(float start, bool sparse, bool full) {
    const bool calm = song_.feel == Feel::Calm;
    addKick(band_, start, calm ? 0.42f : 0.5f);
    if (!sparse) addKick(band_, start + 2 * beat_, calm ? 0.26f : 0.42f);
    if (full && !calm) addKick(band_, start + 3.5f * beat_, 0.22f);
    // The shaker: eighths (sixteenths when bouncy), louder off the beat where a hand pushes it.
    const int steps = calm ? 8 : 16;
    const float step = 4 * beat_ / steps;
    for (int i = 0; i < steps; ++i) {
      const float accent = calm ? (i % 2 ? 0.14f : 0.07f) : (i % 4 == 2 ? 0.14f : i % 2 ? 0.08f : 0.05f);
      const float gain = accent * velocity() * (sparse ? 0.7f : 1.0f);
      addNoise(band_,
               {.start = start + i * step, .length = 0.06f, .gain = gain, .highPassHz = 5000, .lowPassHz = 11000},
               {.attack = 0.006f, .decay = 45, .release = 0.02f}, rng_);
    }
    // A soft closed hat on the "and" of each beat, for the bouncy track's step.
    if (!calm && !sparse)
      for (int b = 0; b < 4; ++b)
        addNoise(band_,
                 {.start = start + (b + 0.5f) * beat_,
                  .length = 0.05f,
                  .gain = 0.14f,
                  .highPassHz = 7000,
                  .lowPassHz = 14000},
                 {.attack = 0.002f, .decay = 60, .release = 0.02f}, rng_);
  }

 private:
  // The chord's four notes (root, third, fifth, seventh of the scale) folded into the pad's octave.
  std::vector<int> voicing(int degree) const {
    std::vector<int> notes;
    for (int k = 0; k < 4; ++k) {
      int m = degreeToMidi(song_.keyRoot, degree + 2 * k, 0);
      while (m < song_.padLow) m += 12;
      while (m >= song_.padLow + 12) m -= 12;
      notes.push_back(m);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
  }

  int bassNote(int degree) const {
    int m = degreeToMidi(song_.keyRoot, degree, 0);
    while (m < song_.bassLow) m += 12;
    while (m >= song_.bassLow + 12) m -= 12;
    return m;
  }

  void bass(int degree, float start, bool sparse) {
    const int root = bassNote(degree), fifth = bassNote(degree + 4);
    const Envelope env{.attack = 0.01f, .decay = 2.5f, .sustain = 0.5f, .release = 0.08f};
    auto play = [&](float at, float beats, int m, float gain) {
      addTone(band_, {.start = start + at * beat_, .length = beats * beat_, .hz = midiHz(float(m)), .gain = gain},
              kBassVoice, env);
    };
    if (song_.feel == Feel::Calm || sparse) {
      play(0, 2, root, 0.24f);
      play(2, 2, sparse ? root : fifth, 0.2f);
    } else {
      play(0, 0.9f, root, 0.26f);
      play(1.5f, 0.5f, root, 0.18f);
      play(2, 0.9f, fifth, 0.22f);
      play(3, 0.5f, root + 12, 0.14f);
      play(3.5f, 0.5f, fifth, 0.16f);
    }
  }

  // A player's small unevenness: a few milliseconds early or late, a little louder or softer.
  float jitter() { return rng_.bipolar() * 0.004f; }
  float velocity() { return 1 + rng_.bipolar() * 0.08f; }

  const Song& song_;
  Track& melody_;
  Track& band_;
  Rng rng_;
  float beat_;
};

Samples render(const Song& song) {
  const float bar = 4 * 60.0f / song.bpm;
  const int total = secondsToSamples(bar * kBarsPerSection * kSections);
  Track melody = Track::loop(total), band = Track::loop(total);
  Player p(song, melody, band);
  Rng varied(song.seed * 7 + 1);

  Phrase answer = song.a;
  std::copy(song.aEnd.end() - 2, song.aEnd.end(), answer.end() - 2);
  const std::vector<MelodyNote> a = parse(song.a), aPrime = ornament(parse(answer), varied, 0.35f), b = parse(song.b),
                                aLast = ornament(parse(song.a), varied, 0.5f);
  const bool calm = song.feel == Feel::Calm;
  const Timbre& lead = calm ? kFluteVoice : kMarimba;
  const float sectionLength = bar * kBarsPerSection;

  // A: the tune alone over the band.
  p.melody(a, 0, 0, lead, 0.22f, calm);
  // A': the tune ornamented, with an answer that closes on the tonic.
  p.melody(aPrime, sectionLength, 0, lead, 0.22f, calm);
  // B: a new tune on another voice, the band lighter.
  p.melody(b, 2 * sectionLength, 0, calm ? kMusicBox : kFluteVoice, 0.2f, !calm);
  // A'': the tune again, doubled by a bell an octave up and harmonised a third below.
  p.melody(aLast, 3 * sectionLength, 0, lead, 0.2f, calm);
  p.melody(aLast, 3 * sectionLength, 1, kBellVoice, 0.06f, false);
  p.melody(thirdBelow(aLast), 3 * sectionLength, 0, lead, 0.1f, calm);

  for (int section = 0; section < kSections; ++section)
    for (int i = 0; i < kBarsPerSection; ++i) {
      const float start = (section * kBarsPerSection + i) * bar;
      const Progression& chords = section == 1 ? song.chordsAnswer : section == 2 ? song.chordsB : song.chordsA;
      const bool sparse = section == 2;
      p.chordBar(chords[size_t(i)], start, sparse);
      p.drums(start, sparse, section == 3);
    }

  Samples sung = std::move(melody.samples());
  // A room's echo on the melody, three eighth notes behind, wrapping round the loop like the rest.
  addEcho(sung, 1.5f * 60.0f / song.bpm, 0.3f, 0.25f, true);
  Samples mix = std::move(band.samples());
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += sung[i];
  return mix;
}

// The title: calm, in F, a flute over held chords; 32 bars at 88 beats a minute (87 s).
const Song kTitle{
    .bpm = 88,
    .keyRoot = 65,
    .padLow = 53,
    .bassLow = 41,
    .feel = Feel::Calm,
    .seed = 0x71717e,
    .a = {"5 . . 3 . 4 5 .", "6 . 5 . 3 . . -", "4 . 6 . 1' . 6 .", "5 . . . - - 2 3", "5 . . 3 . 4 5 .",
          "1' . 7 . 6 . 5 .", "4 . 6 . 5 . 4 .", "2 . . . - - - -"},
    .aEnd = {"", "", "", "", "", "", "2 . 4 . 7, . 2 .", "1 . . . - - - -"},
    .b = {"1' . . . 6 . 1' .", "2' . . . 7 . 5 .", "7 . . . 5 . 3 .", "6 . . . - - 6 7", "1' . . 6 . 4 . 6",
          "7 . . 5 . 2 . 5", "3' . . 2' . 1' . 5", "7 . . . 2' . - -"},
    .chordsA = {1, 6, 4, 5, 1, 6, 2, 5},
    .chordsAnswer = {1, 6, 4, 5, 1, 6, 5, 1},
    .chordsB = {4, 5, 3, 6, 2, 5, 1, 5},
};

// Play: bouncy, in C, a marimba over broken chords and a walking bass; 32 bars at 104 (74 s).
const Song kPlay{
    .bpm = 104,
    .keyRoot = 72,
    .padLow = 55,
    .bassLow = 36,
    .feel = Feel::Bouncy,
    .seed = 0x9a7e11,
    .a = {"3 - 5 - 1' . 5 .", "2 - 5 - 7 . 5 .", "6 - 1' - 3' . 1' .", "6 . 5 . 4 . - -", "3 - 5 - 1' . 5 .",
          "2 - 5 - 7 . 2' .", "1' . 6 . 4 . 6 .", "5 . . . - - - -"},
    .aEnd = {"", "", "", "", "", "", "1' . 6 . 2' . 7 .", "1' . . . - - - -"},
    .b = {"6 . . . 5 . 6 .", "1' . . . 6 . 4 .", "5 . . . 3 . 5 .", "7, . . . 2 . - -", "6 . 7 . 1' . 3' .",
          "2' . 1' . 6 . 4 .", "6 . . . 4 . 2 .", "5 . . . 7, . 2 ."},
    .chordsA = {1, 5, 6, 4, 1, 5, 4, 5},
    .chordsAnswer = {1, 5, 6, 4, 1, 5, 4, 1},
    .chordsB = {6, 4, 1, 5, 6, 4, 2, 5},
};

Samples titleMusic() { return render(kTitle); }
Samples playMusic() { return render(kPlay); }

}  // namespace

const std::vector<MusicTrack>& allTracks() {
  static const std::vector<MusicTrack> tracks = {
      {GameSounds::kTitleMusic, titleMusic},
      {GameSounds::kPlayMusic, playMusic},
  };
  return tracks;
}
