#pragma once
// Resources by path, as the game asks for them: "Images/TileSets/A_00" with no extension,
// looked up below each assets root in turn (the shipped assets, then generated ones).
// Everything loaded is cached by path until unloadUnused().
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/sprite.h"

namespace qe {

struct TemplateData;  // a parsed template file (see scene/scene_file.h)

class Resources {
 public:
  explicit Resources(std::vector<std::string> roots = {});
  ~Resources();
  void addRoot(std::string dir);
  const std::vector<std::string>& roots() const { return roots_; }

  // The file behind a resource path: the path as given, else with one of the extensions.
  std::optional<std::string> resolve(std::string_view path, const std::vector<std::string>& extensions) const;

  SpritePtr loadSprite(std::string_view path);
  // Every picture of a folder, sorted by file name (ordinal).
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
  // The last load failure, for messages.
  const std::string& lastError() const { return lastError_; }

 private:
  std::vector<std::string> roots_;
  ImageDecoder decoder_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const TemplateData>, std::less<>> templates_;
  std::string lastError_;
};

}  // namespace qe
