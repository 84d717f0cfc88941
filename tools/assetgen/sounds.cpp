#include "sounds.h"

#include <cstdio>
#include <filesystem>
#include <future>
#include <vector>

#include "ogg_file.h"

namespace fs = std::filesystem;

namespace {

fs::path fileFor(const std::string& outDir, std::string_view path, const char* extension) {
  fs::path file = fs::path(outDir) / std::string(path);
  file += extension;
  return file;
}

// Writes `bytes` as PATH.ogg, and takes away a PATH.wav of an older build, which the game would
// find first.
bool writeOgg(const std::string& outDir, std::string_view path, const std::vector<uint8_t>& bytes,
              const std::string& error) {
  std::error_code ec;
  fs::remove(fileFor(outDir, path, ".wav"), ec);
  const fs::path file = fileFor(outDir, path, ".ogg");
  if (bytes.empty() || !synth::writeFile(file.string(), bytes)) {
    std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.c_str(),
                 error.empty() ? "write failed" : error.c_str());
    return false;
  }
  return true;
}

bool writeTrack(const std::string& outDir, const MusicTrack& track) {
  std::string error;
  const std::vector<uint8_t> ogg = encodedTrack(track, error);
  return writeOgg(outDir, track.path, ogg, error);
}

constexpr float kLeadIn = 0.004f;

}  // namespace

std::vector<uint8_t> encodedEffect(const Effect& effect, std::string& error) {
  synth::Samples s = effect.make();
  synth::fadeEnds(s, 0.001f, 0.005f);
  // A few milliseconds of silence first: the codec spreads a sharp attack a little backwards in
  // time, and this lets the spread start from silence instead of the file starting mid-step.
  s.insert(s.begin(), size_t(synth::secondsToSamples(kLeadIn)), 0.0f);
  synth::master(s, kEffectRmsDb, kPeakDb - kCodecHeadroomDb);
  return synth::encodeOgg(s, kEffectQuality, error);
}

std::vector<uint8_t> encodedTrack(const MusicTrack& track, std::string& error) {
  synth::Samples s = track.make();
  synth::master(s, kMusicRmsDb, kPeakDb - kCodecHeadroomDb);
  return synth::encodeOgg(s, kMusicQuality, error);
}

bool writeAllSounds(const std::string& outDir) {
  std::error_code ec;
  fs::create_directories(fs::path(outDir) / "Sounds/Global", ec);
  // The two tracks take most of the time (rendering and encoding a minute and more each): they
  // run beside the effects.
  std::vector<std::future<bool>> tracks;
  for (const MusicTrack& t : allTracks())
    tracks.push_back(std::async(std::launch::async, [&outDir, &t] { return writeTrack(outDir, t); }));
  bool ok = true;
  for (const Effect& e : allEffects()) {
    std::string error;
    ok &= writeOgg(outDir, e.path, encodedEffect(e, error), error);
  }
  for (auto& t : tracks) ok &= t.get();
  return ok;
}
