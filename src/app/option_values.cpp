#include "app/option_values.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "board/g_data.h"
#include "platform/device/screen.h"
#include "services/native/service_settings.h"
#include "solver/player_policy.h"

namespace quenlode {
namespace {

// The whole text as one number of that type, nothing before or after it.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseFixedDt(const std::string& text, float& out) {
  double v = 0;
  if (!ParseWhole(text, v) || !std::isfinite(v) || v < kMinFixedDt || v > kMaxFixedDt) return false;
  out = static_cast<float>(v);
  return true;
}

bool ParseSafeArea(const std::string& text, float out[4]) {
  float v[4];
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = text.find(',', start);
    if ((comma == std::string::npos) != (i == 3)) return false;  // exactly three commas
    const std::string_view part = std::string_view(text).substr(start, comma - start);
    if (!ParseWhole(part, v[i]) || !std::isfinite(v[i]) || v[i] < 0) return false;
    start = comma + 1;
  }
  if (v[0] + v[2] > kMaxInsetShare * qe::Screen::kDesignWidth) return false;
  if (v[1] + v[3] > kMaxInsetShare * qe::Screen::kDesignHeight) return false;
  for (int i = 0; i < 4; ++i) out[i] = v[i];
  return true;
}

// "C-L": a chapter and a level within the ranges a stage number takes.
bool ParseStage(std::string_view text, int& chapter, int& level) {
  const size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  return ParseWhole(text.substr(0, dash), chapter) && ParseWhole(text.substr(dash + 1), level) && chapter >= 1 &&
         chapter <= kMaxStageChapter && level >= 1 && level <= GData::stageLimit;
}

bool ParseStages(const std::string& text, StageSpan& out) {
  StageSpan span;
  const size_t dots = text.find("..");
  const std::string_view all(text);
  const std::string_view first = all.substr(0, dots);
  const std::string_view last = dots == std::string::npos ? first : all.substr(dots + 2);
  if (!ParseStage(first, span.fromChapter, span.fromLevel) || !ParseStage(last, span.toChapter, span.toLevel))
    return false;
  if (span.toChapter * GData::stageLimit + span.toLevel < span.fromChapter * GData::stageLimit + span.fromLevel)
    return false;
  out = span;
  return true;
}

std::string PolicyNames() {
  std::string names;
  for (PolicyKind kind : AllPolicies()) names += (names.empty() ? "" : ", ") + std::string(PolicyName(kind));
  return names;
}

}  // namespace

std::string OptionRange(std::string_view option) {
  if (option == "--data-dir" || option == "--assets") return "a folder (not empty)";
  if (option == "--seed") return fmt::format("an integer from 0 to {}", std::numeric_limits<uint64_t>::max());
  if (option == "--fixed-dt") return fmt::format("seconds from {} to {}", kMinFixedDt, kMaxFixedDt);
  if (option == "--safe-area") {
    return fmt::format("LEFT,TOP,RIGHT,BOTTOM: four finite numbers >= 0 with LEFT + RIGHT <= {} and TOP + BOTTOM <= {}",
                       kMaxInsetShare * qe::Screen::kDesignWidth, kMaxInsetShare * qe::Screen::kDesignHeight);
  }
  if (option == "--autoplay") return "a player: " + PolicyNames();
  if (option == "--store") return "approve, decline or fail";
  if (option == "--stages") {
    return fmt::format("C-L or C-L..C-L: chapters 1 to {}, levels 1 to {}, the first stage not after the last",
                       kMaxStageChapter, GData::stageLimit);
  }
  return "";
}

bool SetOption(std::string_view option, const std::string& text, GameOptions& options, std::string& error) {
  bool ok = false;
  if (option == "--data-dir") {
    // Empty would stand for "the user's data folder": the one place a test or a check must never
    // write into by accident.
    ok = !text.empty();
    if (ok) options.dataDir = text;
  } else if (option == "--assets") {
    ok = !text.empty();
    if (ok) options.assetsDir = text;
  } else if (option == "--seed") {
    uint64_t seed = 0;
    ok = ParseWhole(text, seed);
    if (ok) options.seed = seed;
  } else if (option == "--fixed-dt") {
    ok = ParseFixedDt(text, options.fixedDt);
  } else if (option == "--safe-area") {
    ok = ParseSafeArea(text, options.safeArea);
    if (ok) options.hasSafeArea = true;
  } else if (option == "--autoplay") {
    ok = ParsePolicy(text).has_value();
    if (ok) options.autoplay = text;
  } else if (option == "--stages") {
    ok = ParseStages(text, options.stages);
  } else if (option == "--store") {
    EStoreMode mode = EStoreMode::NONE;
    ok = CServiceSettings::ParseStoreMode(text, mode);
    if (ok) options.store = text;
  } else {
    error = fmt::format("{}: not an option read here", option);
    return false;
  }
  if (!ok) error = fmt::format("{}: expected {}, got \"{}\"", option, OptionRange(option), text);
  return ok;
}

bool CheckOptionSet(const GameOptions& options, std::string& error) {
  if (!options.autoplay.empty() && !options.stages.IsSet()) {
    error = "--autoplay: expected --stages C-L..C-L with it";
  } else if (options.autoplay.empty() && options.stages.IsSet()) {
    error = "--stages: expected --autoplay POLICY with it";
  } else if (!options.autoplay.empty() && !options.script.empty()) {
    error = "--autoplay: expected no --script with it (the run is its own script)";
  } else {
    return true;
  }
  return false;
}

}  // namespace quenlode
