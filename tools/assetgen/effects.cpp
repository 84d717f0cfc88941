#include "effects.h"

#include <cmath>

#include "framework/sound/game_sounds.h"
#include "framework/tables/k_define.h"

using namespace synth;

namespace {

// --- timbres: a few voices the effects share, so they sound like one game

// A small wooden mallet: a bright FM attack that is gone within a few tens of milliseconds.
constexpr Timbre kMallet{.partial2 = 0.15f, .fmRatio = 4, .fmIndex = 1.4f, .fmDecay = 40};
// A glass chime: a harmonic FM bell whose brightness fades slower than the mallet's.
constexpr Timbre kChime{.partial2 = 0.2f, .fmRatio = 2, .fmIndex = 1.6f, .fmDecay = 9};
// A struck bell with a slightly inharmonic ring: sparkles and stars.
constexpr Timbre kBell{.fmRatio = 3.5f, .fmIndex = 1.8f, .fmDecay = 6};
// A round, soft key (a felt piano or a music box an octave down).
constexpr Timbre kSoftKey{.partial2 = 0.3f, .partial3 = 0.08f, .fmRatio = 1, .fmIndex = 0.7f, .fmDecay = 5};
// A brassy voice for the fanfare: the modulation opens its tone at the attack like a horn.
constexpr Timbre kHorn{.partial2 = 0.45f, .partial3 = 0.25f, .fmRatio = 1, .fmIndex = 2.2f, .fmDecay = 3.5f};
// A hollow, square-ish voice (odd partials): the coin.
constexpr Timbre kHollow{.partial3 = 0.3f};
// A plain sine with a slow sway: the hint's soft twinkle, the loss's sigh.
constexpr Timbre kFlute{.partial2 = 0.1f, .vibratoHz = 5.5f, .vibratoCents = 18};

constexpr Envelope kTap{.attack = 0.002f, .decay = 40, .release = 0.015f};
constexpr Envelope kPluck{.attack = 0.003f, .decay = 9, .release = 0.05f};
constexpr Envelope kRing{.attack = 0.004f, .decay = 5, .release = 0.12f};
constexpr Envelope kHeld{.attack = 0.02f, .decay = 2.5f, .sustain = 0.5f, .release = 0.12f};

Samples done(Track& t) { return std::move(t.samples()); }

// A few notes one after another, each `step` seconds after the last.
void run(Track& t, const std::vector<float>& notes, float start, float step, float length, float gain,
         const Timbre& timbre, const Envelope& env) {
  for (size_t i = 0; i < notes.size(); ++i)
    addTone(t, {.start = start + step * float(i), .length = length, .hz = midiHz(notes[i]), .gain = gain}, timbre, env);
}

// A quiet hiss of high noise: the glitter under a chime.
void shimmer(Track& t, float start, float length, float gain, uint32_t seed) {
  Rng rng(seed);
  addNoise(t, {.start = start, .length = length, .gain = gain, .highPassHz = 5000, .lowPassHz = 12000},
           {.attack = 0.01f, .decay = 9, .release = 0.05f}, rng);
}

// --- interface

// The button: a short wooden "tock" that lifts a little in pitch, over in 80 ms.
Samples button() {
  Track t = Track::growing();
  addTone(t, {.length = 0.08f, .hz = midiHz(84), .gain = 0.5f, .glideTo = midiHz(86)}, kMallet, kTap);
  addTone(t, {.length = 0.06f, .hz = midiHz(72), .gain = 0.25f}, kSoftKey, kTap);
  return done(t);
}

// An unlock: a quick rising arpeggio of chimes that rings out with glitter, something new.
Samples unlock() {
  Track t = Track::growing();
  run(t, {72, 76, 79, 84, 88}, 0, 0.07f, 0.8f, 0.22f, kChime, kRing);
  addTone(t, {.start = 0.28f, .length = 0.9f, .hz = midiHz(60), .gain = 0.16f}, kSoftKey, kHeld);
  shimmer(t, 0.25f, 0.6f, 0.12f, 11);
  return done(t);
}

// The interface's touch down and up: a soft blip up and a softer one down.
Samples touchBegan() {
  Track t = Track::growing();
  addTone(t, {.length = 0.06f, .hz = 900, .gain = 0.4f, .glideTo = 1300}, {}, kTap);
  return done(t);
}

Samples touchEnded() {
  Track t = Track::growing();
  addTone(t, {.length = 0.07f, .hz = 1400, .gain = 0.4f, .glideTo = 1000}, {}, kTap);
  return done(t);
}

// --- the board and the bar

// Picking a tile: a light wooden tap, high and dry, so quick picks do not blur together.
Samples tilePick() {
  Track t = Track::growing();
  addTone(t, {.length = 0.09f, .hz = midiHz(74), .gain = 0.5f}, kMallet, kTap);
  Rng rng(21);
  addNoise(t, {.length = 0.012f, .gain = 0.25f, .highPassHz = 2500, .lowPassHz = 8000}, kTap, rng);
  return done(t);
}

// The tile landing in the bar: lower and fuller than the pick, a "clack" into its slot.
Samples tileLand() {
  Track t = Track::growing();
  addTone(t, {.length = 0.13f, .hz = midiHz(67), .gain = 0.45f, .glideTo = midiHz(66)}, kMallet,
          {.attack = 0.002f, .decay = 26, .release = 0.02f});
  addTone(t, {.length = 0.1f, .hz = midiHz(55), .gain = 0.3f}, kSoftKey, kTap);
  Rng rng(31);
  addNoise(t, {.length = 0.03f, .gain = 0.3f, .highPassHz = 400, .lowPassHz = 2500}, kTap, rng);
  return done(t);
}

// A tap on a covered tile: a dull, soft thud with nothing bright in it (a "no" that does not scold).
Samples blocked() {
  Track t = Track::growing();
  addKick(t, 0, 0.8f, 170, 75, 0.17f);
  Rng rng(41);
  addNoise(t, {.length = 0.06f, .gain = 0.35f, .highPassHz = 60, .lowPassHz = 450}, kTap, rng);
  Samples s = done(t);
  lowPass(s, 900);
  return s;
}

// The bar holding six of seven: two soft falling notes, twice, like a gentle "careful".
Samples barWarning() {
  Track t = Track::growing();
  const Envelope env{.attack = 0.01f, .decay = 7, .sustain = 0.2f, .release = 0.05f};
  for (int k = 0; k < 2; ++k) {
    addTone(t, {.start = 0.26f * k, .length = 0.14f, .hz = midiHz(76), .gain = 0.35f}, kSoftKey, env);
    addTone(t, {.start = 0.26f * k + 0.12f, .length = 0.14f, .hz = midiHz(72), .gain = 0.35f}, kSoftKey, env);
  }
  return done(t);
}

// A stage starting: two bright chimes up a fifth, "ready, go".
Samples stageStart() {
  Track t = Track::growing();
  run(t, {79, 86}, 0, 0.12f, 0.6f, 0.3f, kChime, kRing);
  addTone(t, {.start = 0.12f, .length = 0.6f, .hz = midiHz(67), .gain = 0.15f}, kSoftKey, kRing);
  shimmer(t, 0.12f, 0.35f, 0.08f, 51);
  return done(t);
}

// A clear and its combo steps: a pop and a quick major chord of chimes whose root climbs a step
// of the scale with each further clear, so a run of clears is heard as a rising line.
Samples clearStep(int step) {
  static constexpr float kRoots[5] = {72, 74, 76, 79, 81};
  const float root = kRoots[step];
  Track t = Track::growing();
  addTone(t, {.length = 0.05f, .hz = midiHz(root - 12), .gain = 0.35f, .glideTo = midiHz(root)}, {}, kTap);
  run(t, {root, root + 4, root + 7}, 0.02f, 0.035f, 0.45f, 0.22f, kChime, kRing);
  shimmer(t, 0.05f, 0.2f, 0.06f + 0.015f * float(step), 61 + uint32_t(step));
  return done(t);
}

// --- items

// The hint: a soft, airy twinkle up a fifth on a plain voice, nothing like the button's tap.
Samples hint() {
  Track t = Track::growing();
  addTone(t, {.length = 0.3f, .hz = midiHz(81), .gain = 0.3f, .glideTo = midiHz(81.3f)}, kFlute, kHeld);
  addTone(t, {.start = 0.11f, .length = 0.45f, .hz = midiHz(88), .gain = 0.3f}, kFlute, kHeld);
  shimmer(t, 0.05f, 0.45f, 0.07f, 71);
  return done(t);
}

// The shuffle: a whoosh of noise opening and closing, with quick card-like ticks as tiles swap.
Samples shuffle() {
  Track t = Track::growing();
  Rng rng(81);
  addNoise(t, {.length = 0.45f, .gain = 0.9f, .highPassHz = 250, .lowPassHz = 500, .lowPassEndHz = 4000},
           {.attack = 0.18f, .decay = 3, .release = 0.2f}, rng);
  static constexpr float kTicks[5] = {86, 83, 88, 84, 91};
  for (int i = 0; i < 5; ++i)
    addTone(t, {.start = 0.1f + 0.055f * i, .length = 0.05f, .hz = midiHz(kTicks[i]), .gain = 0.18f}, kMallet, kTap);
  return done(t);
}

// The undo: a soft "bwoop" gliding down an octave, a step taken back.
Samples undo() {
  Track t = Track::growing();
  addTone(t, {.length = 0.24f, .hz = midiHz(81), .gain = 0.4f, .glideTo = midiHz(69)}, kSoftKey,
          {.attack = 0.01f, .decay = 6, .sustain = 0.3f, .release = 0.06f});
  addTone(t, {.start = 0.03f, .length = 0.2f, .hz = midiHz(76), .gain = 0.15f, .glideTo = midiHz(64)}, kSoftKey,
          {.attack = 0.01f, .decay = 8, .release = 0.06f});
  return done(t);
}

// --- results and goods

// A star: a high bell with its fifth ringing over it and a burst of glitter.
Samples star() {
  Track t = Track::growing();
  addTone(t, {.length = 0.6f, .hz = midiHz(88), .gain = 0.3f}, kBell, kRing);
  addTone(t, {.start = 0.05f, .length = 0.55f, .hz = midiHz(95), .gain = 0.18f}, kBell, kRing);
  shimmer(t, 0, 0.4f, 0.14f, 91);
  return done(t);
}

// A coin: the two hollow notes a fourth up that every player knows as money.
Samples coin() {
  Track t = Track::growing();
  addTone(t, {.length = 0.075f, .hz = midiHz(83), .gain = 0.3f}, kHollow,
          {.attack = 0.002f, .decay = 2, .sustain = 0.8f, .release = 0.01f});
  addTone(t, {.start = 0.07f, .length = 0.33f, .hz = midiHz(88), .gain = 0.3f}, kHollow,
          {.attack = 0.002f, .decay = 7, .release = 0.08f});
  Samples s = done(t);
  lowPass(s, 6000);
  return s;
}

// The win: a bright, short fanfare, three quick horn notes up to a held major chord with a bell on top.
Samples win() {
  Track t = Track::growing();
  run(t, {67, 72, 76}, 0, 0.1f, 0.12f, 0.22f, kHorn, {.attack = 0.01f, .decay = 3, .sustain = 0.6f, .release = 0.03f});
  const Envelope held{.attack = 0.015f, .decay = 1.6f, .sustain = 0.35f, .release = 0.35f};
  for (float n : {72.0f, 76.0f, 79.0f, 84.0f})
    addTone(t, {.start = 0.3f, .length = 1.2f, .hz = midiHz(n), .gain = 0.16f}, kHorn, held);
  addTone(t, {.start = 0.3f, .length = 1.2f, .hz = midiHz(48), .gain = 0.22f}, kSoftKey, held);
  run(t, {91, 96}, 0.32f, 0.09f, 0.9f, 0.1f, kBell, kRing);
  addKick(t, 0.3f, 0.35f);
  shimmer(t, 0.3f, 0.8f, 0.06f, 101);
  Samples s = done(t);
  lowPass(s, 9000);
  return s;
}

// A reward: a sparkling arpeggio climbing two octaves over a warm chord, a gift opened.
Samples reward() {
  Track t = Track::growing();
  run(t, {72, 76, 79, 84, 88, 91, 96}, 0, 0.055f, 0.7f, 0.16f, kBell, kRing);
  for (float n : {60.0f, 64.0f, 67.0f})
    addTone(t, {.length = 1.2f, .hz = midiHz(n), .gain = 0.13f}, kSoftKey,
            {.attack = 0.03f, .decay = 1.5f, .sustain = 0.4f, .release = 0.4f});
  shimmer(t, 0.2f, 0.9f, 0.08f, 111);
  return done(t);
}

// The loss: four soft notes sinking by half steps, the last held with a sway; sorry, not mocking.
Samples lose() {
  Track t = Track::growing();
  const Envelope env{.attack = 0.02f, .decay = 3, .sustain = 0.5f, .release = 0.08f};
  static constexpr float kNotes[4] = {67, 66, 65, 64};
  for (int i = 0; i < 3; ++i)
    addTone(t, {.start = 0.28f * i, .length = 0.3f, .hz = midiHz(kNotes[i]), .gain = 0.35f}, kFlute, env);
  addTone(t, {.start = 0.84f, .length = 0.9f, .hz = midiHz(kNotes[3]), .gain = 0.35f, .glideTo = midiHz(63.6f)}, kFlute,
          {.attack = 0.02f, .decay = 1.5f, .sustain = 0.4f, .release = 0.4f});
  for (int i = 0; i < 4; ++i)
    addTone(t, {.start = 0.28f * i, .length = i < 3 ? 0.3f : 0.9f, .hz = midiHz(kNotes[i] - 12), .gain = 0.15f},
            kSoftKey, env);
  Samples s = done(t);
  lowPass(s, 3500);
  return s;
}

template <int N>
Samples clearStepN() {
  return clearStep(N);
}

}  // namespace

const std::vector<Effect>& allEffects() {
  using namespace GameSounds;
  static const std::vector<Effect> effects = {
      {kButton, button},
      {kUnlock, unlock},
      {KDefine::U_SND_PATH_G_TOUCH_BEGAN, touchBegan},
      {KDefine::U_SND_PATH_G_TOUCH_ENDED, touchEnded},
      {kTilePick, tilePick},
      {kTileLand, tileLand},
      {kBlocked, blocked},
      {kBarWarning, barWarning},
      {kStageStart, stageStart},
      {kClearSteps[0], clearStepN<0>},
      {kClearSteps[1], clearStepN<1>},
      {kClearSteps[2], clearStepN<2>},
      {kClearSteps[3], clearStepN<3>},
      {kClearSteps[4], clearStepN<4>},
      {kHint, hint},
      {kShuffle, shuffle},
      {kUndo, undo},
      {kStar, star},
      {kCoin, coin},
      {kWin, win},
      {kReward, reward},
      {kLose, lose},
  };
  return effects;
}
