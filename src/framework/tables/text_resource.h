#pragma once
// Text resources by path ("Tables/Global/ValueInfo/G_ValueTable_Common", no extension), as the
// tables and configuration assets read them. The resource manager owns the real lookup and its
// cache; it installs itself here as the loader, so the tables need not know how it finds files.
// Until a loader is installed every resource reads as missing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text_resource {

// Returns the resource's text, or nothing when it does not exist. The loader is expected to
// release the resource from its cache afterwards: tables are read once and kept as parsed data.
using Loader = std::function<std::optional<std::string>(std::string_view path)>;

void SetLoader(Loader loader);
std::optional<std::string> Load(std::string_view path);

// A loader that looks for PATH plus one of ".csv", ".txt", ".json", ".bytes" or nothing under
// each folder in turn: for tools, tests and a desktop run without the resource manager.
Loader MakeFolderLoader(std::vector<std::string> folders);

// A whole text file, without a leading UTF-8 byte-order mark; nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);
// Drops a leading UTF-8 byte-order mark.
std::string_view StripUtf8Bom(std::string_view text);

}  // namespace text_resource
