/*
 * Fetches text by resource path through an installed loader, or straight from a file, and strips
 * the byte-order mark either way. Loader and releaser sit together in one static state, so both
 * must be set again after that state is reset. The table readers add logging and an error text on
 * top of the plain reads.
 */
#include "framework/tables/text_resource.h"

#include <filesystem>
#include <utility>

#include "framework/core/static_state.h"
#include "framework/log/log_func.h"
#include "framework/storage/file_io.h"

namespace text_resource {
namespace {

// Installed by the framework's start-up (or a test); game-wide state that the one reset clears.
struct STState {
  CHook<std::optional<std::string>(std::string_view)> loader;
  CHook<void(std::string_view)> releaser;
  bool operator==(const STState&) const = default;
};

CHook<std::optional<std::string>(std::string_view)>& CurrentLoader() { return CStaticState<STState>::Get().loader; }
CHook<void(std::string_view)>& CurrentReleaser() { return CStaticState<STState>::Get().releaser; }

}  // namespace

void SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }
void SetReleaser(Releaser releaser) { CurrentReleaser() = std::move(releaser); }

void Release(std::string_view path) {
  if (const Releaser& releaser = CurrentReleaser()) releaser(path);
}

std::optional<std::string> Load(std::string_view path) {
  const Loader& loader = CurrentLoader();
  if (!loader) return std::nullopt;
  auto text = loader(path);
  if (!text) return std::nullopt;
  std::string_view body = StripUtf8Bom(*text);
  // body is a view into text, so the shortened form is copied out before text goes away; without a
  // mark the loader's string is returned as it came.
  if (body.size() != text->size()) return std::string(body);
  return text;
}

Loader MakeFolderLoader(std::vector<std::string> folders) {
  return [folders = std::move(folders)](std::string_view path) -> std::optional<std::string> {
    static constexpr const char* kExtensions[] = {".csv", ".txt", ".json", ".bytes", ""};
    // Folders are the outer loop, so an earlier folder wins whatever the extension: with folders A
    // and B, A/x.json is taken before B/x.csv.
    for (const auto& folder : folders) {
      for (const char* ext : kExtensions) {
        // The extension is appended as text, so a dot in the path survives: "v1.2" becomes
        // "v1.2.csv".
        std::filesystem::path file = std::filesystem::path(folder) / (std::string(path) + ext);
        // With ec passed, a failing file check reports false instead of throwing, and the search
        // goes on.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        if (auto text = ReadTextFile(file.string())) return text;
      }
    }
    return std::nullopt;
  };
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  auto bytes = file_io::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  return std::string(StripUtf8Bom(text));
}

std::string_view StripUtf8Bom(std::string_view text) {
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF)
    text.remove_prefix(3);
  return text;
}

namespace {
std::optional<std::string> Missing(std::string_view a_oPath, std::string* a_pError) {
  ShowLogError("Error: {0} file not found", std::string(a_oPath));
  if (a_pError) *a_pError = std::string(a_oPath) + " not found";
  return std::nullopt;
}
}  // namespace

std::optional<std::string> ReadTableFile(const std::string& path, std::string* error) {
  auto text = ReadTextFile(path);
  return text ? text : Missing(path, error);
}

std::optional<std::string> ReadTableResource(std::string_view path, std::string* error) {
  auto text = Load(path);
  // text is already a separate string here, so releasing the path does not affect it; a failed
  // load is released too.
  Release(path);
  return text ? text : Missing(path, error);
}

}  // namespace text_resource
