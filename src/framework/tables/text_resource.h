#pragma once
// Text resources by path ("Tables/Global/ValueInfo/G_ValueTable_Common", no extension), as the
// tables and configuration assets read them. The resource manager owns the real lookup and its
// cache; InstallFrameworkServices() (framework_services.h) installs it here as the loader and
// releaser, so the tables need not know how it finds files. Until a loader is installed every
// resource reads as missing.
//
// Tables are read once and kept as parsed data, so whoever reads a table resource calls
// Release() afterwards: the text does not stay in the resource manager's cache for the run.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text_resource {

// Returns the resource's text, or nothing when it does not exist.
using Loader = std::function<std::optional<std::string>(std::string_view path)>;
// Lets go of whatever the loader keeps for the path (also after a failed load, so a resource
// that appears later is found).
using Releaser = std::function<void(std::string_view path)>;

void SetLoader(Loader loader);
void SetReleaser(Releaser releaser);
std::optional<std::string> Load(std::string_view path);
void Release(std::string_view path);  // nothing without a releaser

// A loader that looks for PATH plus one of ".csv", ".txt", ".json", ".bytes" or nothing under
// each folder in turn: for tools, tests and a desktop run without the resource manager.
Loader MakeFolderLoader(std::vector<std::string> folders);

// A whole text file, without a leading UTF-8 byte-order mark; nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

// What a table reads: the text of a file, or of a resource (released again at once: the table
// keeps its parsed rows, not the text). A missing one is logged and named in *error.
std::optional<std::string> ReadTableFile(const std::string& path, std::string* error);
std::optional<std::string> ReadTableResource(std::string_view path, std::string* error);
// Drops a leading UTF-8 byte-order mark.
std::string_view StripUtf8Bom(std::string_view text);

}  // namespace text_resource
