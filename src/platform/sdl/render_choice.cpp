/*
 * Picks the renderer from plain values, without calling SDL: Window::open first looks for a GPU
 * device, then judges the GL name of the renderer it created.
 */
#include "platform/sdl/render_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qe::sdl {

bool isSoftwareRasteriser(std::string_view glRenderer) {
  std::string lower(glRenderer);
  // The lambda takes unsigned char because std::tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* name : {"llvmpipe", "softpipe", "swrast"})
    if (lower.find(name) != std::string::npos) return true;
  return false;
}

RenderDriver chooseRenderDriver(const char* forced, std::string_view glRenderer) {
  if (forced && *forced) return RenderDriver::Forced;
  return isSoftwareRasteriser(glRenderer) ? RenderDriver::Software : RenderDriver::Default;
}

bool machineHasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  std::error_code ec;
  if (!std::filesystem::is_directory("/dev/dri", ec)) return false;
  // With ec, a directory that cannot be opened gives an empty loop, hence false, instead of
  // throwing.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    // rfind from position 0 tests only the prefix: "card0" and "renderD128" match, "by-path" does
    // not.
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace qe::sdl
