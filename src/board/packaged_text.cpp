/*
 * Fetches a packaged resource's bytes through the engine, or nothing when none exists.
 */
#include "board/packaged_text.h"

#include "platform/engine.h"
#include "platform/res/resources.h"

std::optional<std::vector<uint8_t>> PackagedText::LoadBytes(std::string_view path) {
  if (!qe::Engine::exists()) return std::nullopt;
  return qe::Engine::get().resources().loadBytes(path);
}
