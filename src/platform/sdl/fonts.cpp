/*
 * Finds font files on disk and hands out SDL_ttf handles for them, set to the wanted size and
 * style. The constructor settles the default regular and bold files; label names and the emoji
 * file are looked up at first request, and misses are remembered as well as finds. Handles come
 * from open(), which keeps one per file, so callers share them: a later font() call on the same
 * file changes the size and style for everyone holding it. They belong to the library and are
 * closed in its destructor.
 */
#include "platform/sdl/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

namespace qe::sdl {
namespace {

namespace fs = std::filesystem;

const char* const kSystemFontDirs[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
const char* const kRegular[] = {"NanumGothic.ttf", "NanumBarunGothic.ttf"};
const char* const kBold[] = {"NanumGothicBold.ttf", "NanumBarunGothicBold.ttf"};
const char* const kEmoji[] = {"NotoColorEmoji.ttf"};
// The size a face is first opened at; every use sets its own size.
constexpr int kOpenSize = 32;

bool isFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The first system font file with one of these names, searched through the font folders.
std::string findSystemFont(const std::vector<std::string>& names) {
  // Disk order decides between the names, not their order in the list. A folder that is missing or
  // fails midway sets ec, which ends its loop and moves on to the next folder.
  for (const char* dir : kSystemFontDirs) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
      const std::string file = it->path().filename().string();
      if (std::find(names.begin(), names.end(), file) != names.end() && isFile(it->path())) return it->path().string();
    }
  }
  return {};
}

// Any TrueType font at all, in a stable order so every run picks the same one.
std::string anySystemFont() {
  std::vector<std::string> found;
  for (const char* dir : kSystemFontDirs) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
      const fs::path& p = it->path();
      if (p.extension() == ".ttf" && p.filename().string().find("Emoji") == std::string::npos && isFile(p))
        found.push_back(p.string());
    }
  }
  std::sort(found.begin(), found.end());
  return found.empty() ? std::string{} : found.front();
}

std::vector<std::string> names(const char* const* begin, const char* const* end) { return {begin, end}; }

}  // namespace

FontLibrary::FontLibrary(std::vector<std::string> assetRoots) : roots_(std::move(assetRoots)) {
  TTF_Init();  // counted: every library pairs it with TTF_Quit
  const auto regular = names(std::begin(kRegular), std::end(kRegular));
  const auto bold = names(std::begin(kBold), std::end(kBold));
  regularFile_ = findInAssets(regular);
  if (regularFile_.empty()) regularFile_ = findSystemFont(regular);
  boldFile_ = findInAssets(bold);
  if (boldFile_.empty()) boldFile_ = findSystemFont(bold);
  // The bold file gets no such fallback: when it stays empty, font() thickens the regular face
  // instead.
  if (regularFile_.empty()) regularFile_ = anySystemFont();
}

FontLibrary::~FontLibrary() {
  for (auto& [file, f] : open_)
    if (f) TTF_CloseFont(f);
  TTF_Quit();
}

// Roots outrank names: the second name in the first root beats the first name in the second root.
std::string FontLibrary::findInAssets(const std::vector<std::string>& files) const {
  for (const std::string& root : roots_)
    for (const std::string& f : files)
      if (fs::path p = fs::path(root) / "Fonts" / f; isFile(p)) return p.string();
  return {};
}

std::string FontLibrary::findNamed(const std::string& name) const {
  if (isFile(name)) return name;
  // The empty extension lets a name that already carries one match, so "Title.otf" is tried before
  // "Title.otf.ttf".
  for (const std::string& root : roots_)
    for (const char* ext : {"", ".ttf", ".otf", ".ttc"})
      for (const fs::path& p : {fs::path(root) / (name + ext), fs::path(root) / "Fonts" / (name + ext)})
        if (isFile(p)) return p.string();
  return findSystemFont({name, name + ".ttf", name + ".otf"});
}

TTF_Font* FontLibrary::open(const std::string& file) {
  if (file.empty()) return nullptr;
  // A failed open stays in the map as null, so a file is tried and warned about once.
  auto [it, inserted] = open_.try_emplace(file, nullptr);
  if (inserted) {
    it->second = TTF_OpenFont(file.c_str(), kOpenSize);
    if (!it->second) SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot open font %s: %s", file.c_str(), TTF_GetError());
  }
  return it->second;
}

TTF_Font* FontLibrary::font(const std::string& name, bool bold, int pixelSize) {
  std::string file;
  bool haveBoldCut = false;
  if (!name.empty()) {
    auto [it, inserted] = named_.try_emplace(name);
    if (inserted) {
      it->second = findNamed(name);
      if (it->second.empty())
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "font \"%s\" not found; using the default", name.c_str());
    }
    file = it->second;
  }
  // A named font that was found skips this, so its bold is synthesised below.
  if (file.empty() && bold && !boldFile_.empty()) {
    file = boldFile_;
    haveBoldCut = true;
  }
  if (file.empty()) file = regularFile_;
  TTF_Font* f = open(file);
  if (!f) {
    if (!warned_) SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "no font found: texts are not drawn");
    warned_ = true;
    return nullptr;
  }
  // Both are set on each call because the handle is shared: a regular label after a synthesised
  // bold one would otherwise come out bold.
  TTF_SetFontSize(f, pixelSize);
  TTF_SetFontStyle(f, bold && !haveBoldCut ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  return f;
}

TTF_Font* FontLibrary::emoji() {
  if (!emojiLooked_) {
    // Set before the search so that a miss does not walk the font folders again at the next call.
    emojiLooked_ = true;
    const auto files = names(std::begin(kEmoji), std::end(kEmoji));
    emojiFile_ = findInAssets(files);
    if (emojiFile_.empty()) emojiFile_ = findSystemFont(files);
  }
  return open(emojiFile_);
}

}  // namespace qe::sdl
