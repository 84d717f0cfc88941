// The generated sounds as the game receives them: every effect a 44.1 kHz Ogg Vorbis at one
// loudness and under the ceiling, every track an Ogg Vorbis loop of 60 to 120 s with no click at
// its seam, and the same bytes whenever they are made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ogg_file.h"
#include "sounds.h"

namespace {

std::string fileOf(std::string_view path, const char* extension) {
  return std::string(QUENLODE_GENERATED_ASSETS) + "/" + std::string(path) + extension;
}

std::vector<uint8_t> readAll(const std::string& file) {
  std::vector<uint8_t> bytes;
  if (FILE* f = std::fopen(file.c_str(), "rb")) {
    uint8_t buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
  }
  return bytes;
}

struct Decoded {
  int rate = 0;
  synth::Samples samples;
  std::string error;
};

Decoded decode(std::string_view path) {
  Decoded d;
  d.samples = synth::decodeOgg(readAll(fileOf(path, ".ogg")), &d.rate, d.error);
  return d;
}

TEST(GeneratedSounds, EveryEffectIsA44kOggAtOneLoudnessUnderTheCeiling) {
  for (const Effect& e : allEffects()) {
    SCOPED_TRACE(std::string(e.path));
    const Decoded d = decode(e.path);
    ASSERT_FALSE(d.samples.empty()) << d.error;
    EXPECT_EQ(d.rate, 44100);
    const float seconds = float(d.samples.size()) / float(d.rate);
    // Effects answer a tap: none so short it is a click, none so long it smears the next one.
    EXPECT_GT(seconds, 0.04f);
    EXPECT_LT(seconds, 2.5f);
    const synth::Level l = synth::measure(d.samples);
    EXPECT_NEAR(l.rmsDb, kEffectRmsDb, 1.0f);
    EXPECT_LT(l.peakDb, kPeakDb);
    // A click at either end is a jump from or to silence.
    EXPECT_LT(std::abs(d.samples.front()), 0.01f);
    EXPECT_LT(std::abs(d.samples.back()), 0.01f);
  }
}

float step(const synth::Samples& s, size_t i) { return std::abs(s[(i + 1) % s.size()] - s[i]); }

TEST(GeneratedSounds, EveryTrackIsAnOggLoopOfAMinuteOrTwoWithNoClickAtItsSeam) {
  for (const MusicTrack& t : allTracks()) {
    SCOPED_TRACE(std::string(t.path));
    const Decoded d = decode(t.path);
    const synth::Samples& s = d.samples;
    const int rate = d.rate;
    ASSERT_FALSE(s.empty()) << d.error;
    EXPECT_EQ(rate, 44100);
    const float seconds = float(s.size()) / float(rate);
    EXPECT_GE(seconds, 60);
    EXPECT_LE(seconds, 120);
    const synth::Level l = synth::measure(s);
    EXPECT_NEAR(l.rmsDb, kMusicRmsDb, 1.0f);
    EXPECT_LT(l.peakDb, kPeakDb);

    // The step from the last sample to the first, as the mixer plays it when it loops, is no
    // larger than the steps of the music around it (20 ms either side) nor than any inside.
    const size_t last = s.size() - 1, near = size_t(rate / 50);
    float nearby = 0, inside = 0;
    for (size_t i = 0; i < last; ++i) inside = std::max(inside, step(s, i));
    for (size_t k = 1; k <= near; ++k) nearby = std::max({nearby, step(s, last - k), step(s, k - 1)});
    EXPECT_LE(step(s, last), nearby);
    EXPECT_LE(step(s, last), inside);
  }
}

// The tails of the last bar wrap round into the first: a note still sounding at the loop's end,
// and its echo, go on from the loop's start, so the seam is as smooth as the note itself.
TEST(GeneratedSounds, ALoopCarriesTailsPastItsEndRoundToItsStart) {
  const int n = synth::kRate;  // a one-second loop
  synth::Track loop = synth::Track::loop(n);
  synth::addTone(loop, {.start = 0.9f, .length = 0.3f, .hz = 440, .gain = 0.5f}, {}, {.decay = 2});
  synth::Samples s = loop.samples();
  ASSERT_EQ(s.size(), size_t(n));
  const float toneStep = 2 * synth::kPi * 440 / synth::kRate * 0.5f;  // the sine's steepest step
  EXPECT_LE(step(s, size_t(n - 1)), toneStep * 1.01f);
  EXPECT_GT(synth::measure({s.begin(), s.begin() + synth::kRate / 10}).rmsDb, -20) << "the tail is missing";

  synth::Samples click(size_t(n), 0.0f);
  click[size_t(n - 10)] = 1;
  synth::addEcho(click, 0.1f, 0.25f, 1, true);
  EXPECT_NEAR(click[size_t(synth::kRate / 10 - 10)], 1, 1e-4) << "the echo crosses the seam";
  EXPECT_NEAR(click[size_t(2 * synth::kRate / 10 - 10)], 0.25f, 1e-4);
}

// The build is reproducible: every sound made again here is the file the build wrote, byte for byte.
TEST(GeneratedSounds, EverySoundIsTheSameBytesEachTimeItIsMade) {
  std::string error;
  for (const MusicTrack& t : allTracks()) {
    SCOPED_TRACE(std::string(t.path));
    const std::vector<uint8_t> again = encodedTrack(t, error);
    ASSERT_FALSE(again.empty()) << error;
    EXPECT_TRUE(again == readAll(fileOf(t.path, ".ogg")));
  }
  for (const Effect& e : allEffects()) {
    SCOPED_TRACE(std::string(e.path));
    EXPECT_TRUE(encodedEffect(e, error) == readAll(fileOf(e.path, ".ogg")));
  }
}

}  // namespace
