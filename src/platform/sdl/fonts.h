#pragma once
// Font files found at run time and opened once each. The default face is Nanum Gothic
// (Korean and Latin) with its bold cut; colour emoji come from Noto Color Emoji. Both are
// looked for in the assets' "Fonts" folders first, then among the system's fonts; failing
// those, any TrueType font of the system serves. Internal to the SDL renderer.
#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace qe::sdl {

class FontLibrary {
 public:
  explicit FontLibrary(std::vector<std::string> assetRoots);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font for a label, set to `pixelSize` and bold when asked (a synthesised bold when the
  // face has no bold cut). `name` empty means the default face. Null when no font exists.
  TTF_Font* font(const std::string& name, bool bold, int pixelSize);
  // The colour emoji font at its one bitmap size, or null.
  TTF_Font* emoji();

 private:
  std::string findNamed(const std::string& name) const;
  std::string findInAssets(const std::vector<std::string>& files) const;
  TTF_Font* open(const std::string& file);

  std::vector<std::string> roots_;
  std::string regularFile_, boldFile_, emojiFile_;
  std::map<std::string, TTF_Font*> open_;     // by file; one handle per file, resized as needed
  std::map<std::string, std::string> named_;  // label font name -> file ("" when not found)
  bool warned_ = false;
  bool emojiLooked_ = false;
};

}  // namespace qe::sdl
