#pragma once
// Resources by path, as the game asks for them: "Images/TileSets/A_00" with no extension,
// looked up below each assets root in turn (the shipped assets, then generated ones); the first
// root that has the file wins. Paths come from data files, so absolute paths and ".." steps
// are refused: nothing outside the roots can be read through here.
//
// Kinds and the extensions tried after the path as given:
//   sprites    .png (decoded by the decoder the platform installs; settings such as the
//              slicing border from "FILE.png.json" beside it, see sprite_meta.h)
//   text       .txt .bytes .json .csv (bytes as stored; loadText drops a UTF-8 byte-order mark)
//   audio      .wav .ogg (lengthSeconds from the WAV header or the last Ogg page)
//   templates  .json (parsed into TemplateData, see scene/scene_file.h)
// Sprites, audio clips and templates are cached by path until unloadUnused(); failures are not
// cached, so a file that appears later loads. Text is read fresh each time: tables read it once.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/sprite.h"

namespace qe {

struct TemplateData;  // a parsed template file (see scene/scene_data.h)

// True for a relative path without ".." steps (and without NUL bytes).
bool isSafeResourcePath(std::string_view path);

class Resources {
 public:
  explicit Resources(std::vector<std::string> roots = {});
  ~Resources();
  void addRoot(std::string dir);
  const std::vector<std::string>& roots() const { return roots_; }

  // The file behind a resource path: the path as given, else with one of the extensions, in
  // the first root that has one. Nothing for unsafe paths.
  std::optional<std::string> resolve(std::string_view path, const std::vector<std::string>& extensions) const;

  SpritePtr loadSprite(std::string_view path);
  // Every picture (.png) of a folder over all roots, sorted by file name (ordinal, without the
  // extension); a name found in two roots comes from the first. Pictures that fail are left out.
  std::vector<SpritePtr> loadAllSprites(std::string_view folder);
  std::optional<std::vector<uint8_t>> loadBytes(std::string_view path);  // text resources as bytes
  std::optional<std::string> loadText(std::string_view path);            // ... and as text
  AudioClipPtr loadAudio(std::string_view path);
  std::shared_ptr<const TemplateData> loadTemplate(std::string_view path, std::string* error = nullptr);
  // Drops cached entries nobody else holds any more.
  void unloadUnused();

  // Pictures are decoded by the platform (PNG through SDL_image); unset, sprites are refused.
  using ImageDecoder = std::function<std::shared_ptr<PixelData>(const std::vector<uint8_t>& bytes, std::string& error)>;
  void setImageDecoder(ImageDecoder d) { decoder_ = std::move(d); }
  bool hasImageDecoder() const { return static_cast<bool>(decoder_); }
  // The last load failure, for messages.
  const std::string& lastError() const { return lastError_; }

 private:
  std::optional<std::string> resolveOrFail(std::string_view what, std::string_view path,
                                           const std::vector<std::string>& extensions);

  std::vector<std::string> roots_;
  ImageDecoder decoder_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const TemplateData>, std::less<>> templates_;
  std::string lastError_;
};

// Reads a whole file; nothing when it cannot be read.
std::optional<std::vector<uint8_t>> readFileBytes(const std::string& file);

}  // namespace qe
