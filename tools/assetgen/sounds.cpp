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

bool writeTrack(const std::string& outDir, const MusicTrack& track) {
  std::string error;
  const std::vector<uint8_t> ogg = encodedTrack(track, error);
  // A WAV of the same name from an older build would be found first: it goes.
  std::error_code ec;
  fs::remove(fileFor(outDir, track.path, ".wav"), ec);
  const fs::path file = fileFor(outDir, track.path, ".ogg");
  if (ogg.empty() || !synth::writeFile(file.string(), ogg)) {
    std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.c_str(), error.empty() ? "write failed" : error.c_str());
    return false;
  }
  return true;
}

}  // namespace

synth::Samples masteredEffect(const Effect& effect) {
  synth::Samples s = effect.make();
  synth::fadeEnds(s, 0.001f, 0.005f);
  synth::master(s, kEffectRmsDb, kPeakDb);
  return s;
}

std::vector<uint8_t> encodedTrack(const MusicTrack& track, std::string& error) {
  synth::Samples s = track.make();
  synth::master(s, kMusicRmsDb, kPeakDb);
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
    const synth::Samples s = masteredEffect(e);
    fs::remove(fileFor(outDir, e.path, ".ogg"), ec);
    const fs::path file = fileFor(outDir, e.path, ".wav");
    if (!synth::writeWav(file.string(), s)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", file.c_str());
      ok = false;
    }
  }
  for (auto& t : tracks) ok &= t.get();
  return ok;
}
