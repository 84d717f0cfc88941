#pragma once
// Writing a whole file of the engine's own output (screenshots, scene dumps) with every step
// checked: opening, writing, flushing and closing, so a full disk or a missing folder is an
// error with its reason instead of a file silently cut short.
#include <string>
#include <string_view>

namespace qe {

// False with the reason (as the system words it, e.g. "No space left on device") in error.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace qe
