/*
 * Checks the command line's values and stores them in GameOptions. main first runs
 * CheckValuesGiven on the raw arguments, then lets the parser collect texts, passes each given
 * text to SetOption, and ends with CheckOptionSet on the combination. Every refusal returns false
 * with a message naming the option. The small parsers write their result only after all their
 * checks have passed, or work on a local copy, which is how a refused value leaves the options
 * unchanged.
 */
#include "app/option_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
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
  // from_chars skips no spaces, takes no leading plus sign, and takes a minus for an unsigned type
  // as no number, so "-1" is refused as a seed instead of wrapping. "12x" stops at the x, short of
  // the end, and a number too large for the type sets ec.
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseFixedDt(const std::string& text, float& out) {
  double v = 0;
  // from_chars also reads "nan" and "inf". A NaN would slip through both range comparisons, as
  // each is false for it, so the finite check is needed.
  if (!ParseWhole(text, v) || !std::isfinite(v) || v < kMinFixedDt || v > kMaxFixedDt) return false;
  out = static_cast<float>(v);
  return true;
}

// Reads into a local array and copies it out at the end, so a bad fourth number does not leave
// three new insets behind.
bool ParseSafeArea(const std::string& text, float out[4]) {
  float v[4];
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = text.find(',', start);
    // A comma must follow each of the first three numbers and not the fourth: "1,2,3" fails at the
    // third number, "1,2,3,4,5" at the fourth.
    if ((comma == std::string::npos) != (i == 3)) return false;  // exactly three commas
    // For the last number comma is npos, and substr cuts the oversized length at the end of the
    // text.
    const std::string_view part = std::string_view(text).substr(start, comma - start);
    if (!ParseWhole(part, v[i]) || !std::isfinite(v[i]) || v[i] < 0) return false;
    start = comma + 1;
  }
  // Opposite sides are summed, left with right and here top with bottom below, since together they
  // shrink the same dimension.
  if (v[0] + v[2] > kMaxInsetShare * qe::Screen::kDesignWidth) return false;
  if (v[1] + v[3] > kMaxInsetShare * qe::Screen::kDesignHeight) return false;
  for (int i = 0; i < 4; ++i) out[i] = v[i];
  return true;
}

// "C-L": a chapter and a level within the ranges a stage number takes.
bool ParseStage(std::string_view text, int& chapter, int& level) {
  // Splits at the first dash, so "-1-2" has an empty chapter and is refused.
  const size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  return ParseWhole(text.substr(0, dash), chapter) && ParseWhole(text.substr(dash + 1), level) &&
         GData::IsStageNumber(chapter, level);
}

bool ParseStages(const std::string& text, StageSpan& out) {
  StageSpan span;
  const size_t dots = text.find("..");
  const std::string_view all(text);
  const std::string_view first = all.substr(0, dots);
  // A single stage such as "1-5" is both ends of its span.
  const std::string_view last = dots == std::string::npos ? first : all.substr(dots + 2);
  if (!ParseStage(first, span.fromChapter, span.fromLevel) || !ParseStage(last, span.toChapter, span.toLevel))
    return false;
  // Turns each stage into one running number to compare them. With 20 levels a chapter, 1-20 gives
  // 40 and 2-1 gives 41, so the order holds across chapters as long as no level exceeds
  // stageLimit.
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

// What stands at a path given for a folder or a file, when it is not what the option needs: ""
// when it will do. A data folder that does not exist yet is made by the game; one that cannot
// be looked at is left to the game, which says why it cannot use it.
std::string PathProblem(std::string_view option, const std::string& path) {
  std::error_code ec;
  // The overload with an error code does not throw; the type alone tells the outcome, with none
  // when the look itself failed. Links are followed, so a link to a folder counts as a folder.
  const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
  const bool missing = type == std::filesystem::file_type::not_found;
  const bool folder = type == std::filesystem::file_type::directory;
  if (option == "--script") {
    if (missing) return "no such file";
    if (folder) return "a folder";
  } else if (!missing && !folder && type != std::filesystem::file_type::none) {
    return "not a folder";
  }
  return "";
}

bool IsUseOf(const std::string& arg, const std::vector<std::string>& options) {
  // Cuts "--seed=1" down to "--seed"; an argument without two leading dashes is compared whole. A
  // negative number such as "-5" is thus no option use unless an option has that name.
  const std::string name = arg.substr(0, arg.starts_with("--") ? arg.find('=') : std::string::npos);
  return std::find(options.begin(), options.end(), name) != options.end();
}

}  // namespace

// The numeric limits come from the constants the parsers check against, so text and check change
// together. A name without a range gives "", which callers treat as nothing to add.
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
  if (option == "--ads") return "fill, none or fail";
  if (option == "--platform") return "phone or desktop";
  if (option == "--script") return "a script file";
  if (option == "--scene") return "a scene name";
  if (option == "--country") return "a two-letter country code";
  if (option == "--stages") {
    return fmt::format("C-L or C-L..C-L: chapters 1 to {}, levels 1 to {}, the first stage not after the last",
                       GData::maxChapter, GData::stageLimit);
  }
  return "";
}

// Each branch stores its value only once it is accepted, and the shared tail words the error. A
// new option that takes a value needs a branch here, or it is refused as not read here.
bool SetOption(std::string_view option, const std::string& text, GameOptions& options, std::string& error) {
  bool ok = false;
  std::string problem;  // what stands at a path instead
  if (option == "--data-dir" || option == "--assets" || option == "--script") {
    // An empty data folder would stand for "the user's data folder": the one place a test or a
    // check must never write into by accident. A file given for the data folder left the game
    // running with nowhere to save.
    problem = text.empty() ? "" : PathProblem(option, text);
    ok = !text.empty() && problem.empty();
    std::string& target = option == "--data-dir" ? options.dataDir
                          : option == "--assets" ? options.assetsDir
                                                 : options.script;
    if (ok) target = text;
  } else if (option == "--scene") {
    ok = true;  // a scene the game does not have is reported when it is opened
    options.scene = text;
  } else if (option == "--ads") {
    EHouseAdsMode mode = EHouseAdsMode::FILL;
    // The parsed mode serves only as a check and is dropped; the options keep the text as typed.
    // The country, platform, player and store branches do the same.
    ok = CServiceSettings::ParseAdsMode(text, mode);
    if (ok) options.ads = text;
  } else if (option == "--country") {
    std::string code;
    ok = CServiceSettings::ParseCountryCode(text, code);
    if (ok) options.country = text;
  } else if (option == "--platform") {
    EServicePlatform platform = EServicePlatform::PHONE;
    ok = CServiceSettings::ParsePlatform(text, platform);
    if (ok) options.platform = text;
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
  if (!ok) {
    // A path adds what was found there: --assets: expected a folder (not empty), got "a.txt" (not
    // a folder).
    error = fmt::format("{}: expected {}, got \"{}\"{}", option, OptionRange(option), text,
                        problem.empty() ? "" : " (" + problem + ")");
  }
  return ok;
}

bool CheckValuesGiven(const std::vector<std::string>& args, const std::vector<std::string>& takingValue,
                      const std::vector<std::string>& options, std::string& error) {
  std::vector<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    const size_t equals = args[i].starts_with("--") ? args[i].find('=') : std::string::npos;
    const std::string name = args[i].substr(0, equals);
    // Flags, unknown arguments and stray words are passed over here and left to the parser.
    if (std::find(takingValue.begin(), takingValue.end(), name) == takingValue.end()) continue;
    // The names seen so far plus this one: "--seed 5 --seed=6" stops at the second use with "given
    // 2 times".
    const size_t times = std::count(given.begin(), given.end(), name) + 1;
    if (times > 1) {
      error = fmt::format("{}: expected once, given {} times", name, times);
      return false;
    }
    given.push_back(name);
    if (equals != std::string::npos && equals + 1 < args[i].size()) continue;  // "--seed=1"
    // Reached with an equals sign only for "--seed=", whose next argument must not be taken as its
    // value.
    if (equals == std::string::npos && i + 1 < args.size() && !IsUseOf(args[i + 1], options)) {
      ++i;  // its value, whatever it looks like
      continue;
    }
    const std::string range = OptionRange(name);
    error = fmt::format("{}: expected {}, got nothing", name, range.empty() ? "a value" : range);
    return false;
  }
  return true;
}

// Once the first two tests pass, --autoplay and --stages are either both given or both absent, so
// the third has only the script left to rule out. A script alone is accepted.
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
