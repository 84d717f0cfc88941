/*
 * Turns resource paths into files below an ordered list of roots, and those files into shared
 * sprites, clips, templates or plain text. Each loader resolves the path, reads the whole file
 * into memory, then decodes, measures or parses those bytes. Sprites, clips and templates enter
 * their map only as the last step, so a failed load leaves no entry behind and the next call tries
 * again. Failures return null or nothing and leave their reason in lastError_, which a later
 * success does not clear.
 */
#include "platform/res/resources.h"

#include <cstdio>
#include <filesystem>

#include "platform/res/ogg_info.h"
#include "platform/res/sprite_meta.h"
#include "platform/res/wav_info.h"
#include "platform/scene/scene_data.h"

namespace qe {
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kSpriteExtensions = {".png"};
const std::vector<std::string> kTextExtensions = {".txt", ".bytes", ".json", ".csv"};
// Order matters: with both A.wav and A.ogg in one root, "A" finds the WAV.
const std::vector<std::string> kAudioExtensions = {".wav", ".ogg"};
const std::vector<std::string> kTemplateExtensions = {".json"};

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isRegularFile(const std::string& file) {
  std::error_code ec;
  // The error_code overload does not throw: a missing or unreachable file simply counts as false,
  // and so does a directory.
  return fs::is_regular_file(file, ec);
}

// The last step of a path, without the extension when it is one of `extensions`.
std::string baseName(std::string_view path, const std::vector<std::string>& extensions) {
  // "Images/A_00.png" gives "A_00". The strict size comparison keeps a name that is nothing but an
  // extension, so ".png" stays ".png".
  const size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const auto& ext : extensions)
    if (name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext) {
      name.remove_suffix(ext.size());
      break;
    }
  return std::string(name);
}

std::string joinPath(const std::string& root, std::string_view path) {
  // An empty root leaves the path relative to the working directory. Otherwise exactly one slash
  // is added when the root lacks it: "assets" and "assets/" both give "assets/A".
  if (root.empty()) return std::string(path);
  if (path.empty()) return root;
  return root.back() == '/' ? root + std::string(path) : root + "/" + std::string(path);
}

}  // namespace

bool isSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    // Whole steps are compared, so "a/../b" is refused at its second step while "a..b" passes.
    // Without a further slash, substr takes the rest of the path.
    if (path.substr(0, slash) == "..") return false;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return true;
}

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t buf[1 << 16];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  // fread returns 0 both at the end and on an error, so ferror tells them apart, and it must be
  // asked before fclose. An empty file yields an empty vector, not nothing.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) return std::nullopt;
  return bytes;
}

Resources::Resources(std::vector<std::string> roots) : roots_(std::move(roots)) {}
Resources::~Resources() = default;
void Resources::addRoot(std::string dir) { roots_.push_back(std::move(dir)); }

std::optional<std::string> Resources::resolve(std::string_view path, const std::vector<std::string>& extensions) const {
  if (!isSafeResourcePath(path)) return std::nullopt;
  // Roots form the outer loop, so an earlier root's "x.json" beats a later root's exact "x".
  for (const auto& root : roots_) {
    std::string file = joinPath(root, path);
    if (isRegularFile(file)) return file;
    for (const auto& ext : extensions)
      if (std::string withExt = file + ext; isRegularFile(withExt)) return withExt;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::resolveOrFail(std::string_view what, std::string_view path,
                                                    const std::vector<std::string>& extensions) {
  // resolve makes the same check but returns nothing either way; testing here first gives a
  // refused path its own message.
  if (!isSafeResourcePath(path)) {
    lastError_ = std::string(what) + " \"" + std::string(path) + "\": refused (paths are relative, without \"..\")";
    return std::nullopt;
  }
  auto file = resolve(path, extensions);
  if (!file) lastError_ = std::string(what) + " \"" + std::string(path) + "\": not found in the assets";
  return file;
}

SpritePtr Resources::loadSprite(std::string_view path) {
  // The key is the path as asked for, so "A" and "A.png" are cached as two separate sprites.
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  auto file = resolveOrFail("sprite", path, kSpriteExtensions);
  if (!file) return nullptr;
  if (!decoder_) {
    lastError_ = "sprite \"" + std::string(path) + "\": no image decoder is installed";
    return nullptr;
  }
  auto bytes = readFileBytes(*file);
  if (!bytes) {
    lastError_ = "sprite \"" + std::string(path) + "\": cannot read " + *file;
    return nullptr;
  }
  std::string err;
  std::shared_ptr<PixelData> pixels = decoder_(*bytes, err);
  if (!pixels) {
    lastError_ = "sprite \"" + std::string(path) + "\": " + (err.empty() ? "cannot decode " + *file : err);
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = baseName(path, kSpriteExtensions);
  sprite->path = std::string(path);
  // The size must be set before readSpriteMeta runs, because the border is checked against it.
  sprite->width = pixels->width;
  sprite->height = pixels->height;
  sprite->pixels = std::move(pixels);
  // The picture's own settings, when it has any, sit beside its file in the same root.
  const std::string meta = *file + std::string(kSpriteMetaSuffix);
  // Having no settings file is normal, but one that is unreadable or invalid fails the whole
  // sprite.
  if (isRegularFile(meta)) {
    auto metaBytes = readFileBytes(meta);
    if (!metaBytes ||
        !readSpriteMeta({reinterpret_cast<const char*>(metaBytes->data()), metaBytes->size()}, *sprite, err)) {
      lastError_ = "sprite \"" + std::string(path) + "\": " + meta + ": " + (metaBytes ? err : "cannot read");
      return nullptr;
    }
  }
  sprites_.emplace(std::string(path), sprite);
  return sprite;
}

std::vector<SpritePtr> Resources::loadAllSprites(std::string_view folder) {
  std::vector<SpritePtr> out;
  // An empty folder is allowed here and means the top level of each root.
  if (!folder.empty() && !isSafeResourcePath(folder)) {
    lastError_ = "folder \"" + std::string(folder) + "\": refused (paths are relative, without \"..\")";
    return out;
  }
  // Trailing slashes are dropped so that "Images/" builds the path "Images/A", sharing its cache
  // entry with a direct loadSprite call.
  std::string prefix(folder);
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  // std::map orders names by byte value, which is the ordinal order the game sorts by.
  std::map<std::string, bool> names;
  for (const auto& root : roots_) {
    std::error_code ec;
    // A root without this folder sets ec and is skipped; an error while stepping ends only that
    // root's listing.
    for (fs::directory_iterator it(joinPath(root, prefix), ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path& p = it->path();
      std::error_code fileEc;
      if (p.extension() == ".png" && it->is_regular_file(fileEc)) names.emplace(p.stem().string(), true);
    }
  }
  for (const auto& [name, unused] : names) {
    // loadSprite looks the name up through the roots again, so the first root's file wins.
    if (SpritePtr s = loadSprite(prefix.empty() ? name : prefix + "/" + name)) out.push_back(std::move(s));
  }
  return out;
}

std::optional<std::vector<uint8_t>> Resources::loadBytes(std::string_view path) {
  auto file = resolveOrFail("text", path, kTextExtensions);
  if (!file) return std::nullopt;
  auto bytes = readFileBytes(*file);
  if (!bytes) lastError_ = "text \"" + std::string(path) + "\": cannot read " + *file;
  return bytes;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
  auto bytes = loadBytes(path);
  if (!bytes) return std::nullopt;
  std::string text(bytes->begin(), bytes->end());
  // On a text shorter than the mark, compare uses just the characters there are, finds them
  // unequal and erases nothing.
  if (text.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) text.erase(0, kUtf8Bom.size());
  return text;
}

AudioClipPtr Resources::loadAudio(std::string_view path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto file = resolveOrFail("sound", path, kAudioExtensions);
  if (!file) return nullptr;
  auto bytes = readFileBytes(*file);
  if (!bytes) {
    lastError_ = "sound \"" + std::string(path) + "\": cannot read " + *file;
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = baseName(path, kAudioExtensions);
  clip->path = std::string(path);
  clip->lengthSeconds = wavLengthSeconds(*bytes);  // 0 for OGG and for broken headers
  // A clip whose length neither reader can tell is still returned and cached, with length 0.
  if (clip->lengthSeconds == 0) clip->lengthSeconds = oggLengthSeconds(*bytes);
  // Moved only now, since both length readers need the bytes.
  clip->bytes = std::move(*bytes);
  clips_.emplace(std::string(path), clip);
  return clip;
}

std::shared_ptr<const TemplateData> Resources::loadTemplate(std::string_view path, std::string* error) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  auto fail = [&](std::string message) -> std::shared_ptr<const TemplateData> {
    lastError_ = std::move(message);
    if (error) *error = lastError_;
    return nullptr;
  };
  auto file = resolveOrFail("template", path, kTemplateExtensions);
  // The message parameter is taken by value, so lastError_ is copied before being assigned back;
  // the call serves to fill the caller's error too.
  if (!file) return fail(lastError_);
  auto bytes = readFileBytes(*file);
  if (!bytes) return fail("template \"" + std::string(path) + "\": cannot read " + *file);
  std::string err;
  auto data =
      parseTemplateData(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), *file, err);
  if (!data) return fail(err);
  templates_.emplace(std::string(path), data);
  return data;
}

void Resources::unloadUnused() {
  // A count of 1 means the map holds the only reference. Anything still in use stays cached, so
  // loading it again returns the same object.
  std::erase_if(sprites_, [](auto& e) { return e.second.use_count() == 1; });
  std::erase_if(clips_, [](auto& e) { return e.second.use_count() == 1; });
  std::erase_if(templates_, [](auto& e) { return e.second.use_count() == 1; });
}

}  // namespace qe
