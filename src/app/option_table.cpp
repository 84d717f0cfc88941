/*
 * Holds the command line as rows that the parser is built from. A row that takes a value gets its
 * accepted range from OptionRange, so the help and the error messages use the same words, while a
 * flag row is tied to its field in GameOptions through FlagOf.
 */
#include "app/option_table.h"

#include <fmt/format.h>

#include "app/option_values.h"

namespace quenlode {
namespace {

// Appends the range to the description: "--seed" ends in "(default 1); an integer from 0 to
// 18446744073709551615". The lookup compares the whole name, so a row made here needs the exact
// spelling that OptionRange and SetOption know.
OptionRow Value(std::string names, std::string value, std::string what) {
  std::string range = OptionRange(names);
  return {names, std::move(value), range.empty() ? what : what + "; " + range, OptionKind::VALUE};
}

std::vector<OptionRow> MakeTable() {
  const GameOptions defaults;
  return {
      {"-h,--help", "", "print this help message and exit", OptionKind::HELP},
      {"--version", "", "print the version and exit", OptionKind::VERSION},
      Value("--scene", "NAME", fmt::format("the scene the engine opens first (default {})", defaults.scene)),
      Value("--data-dir", "DIR", "the persistent data folder (default: the user's data folder)"),
      Value("--assets", "DIR", "the read-only data folder (default: the installed game's, else the build's)"),
      Value("--seed", "N", "seed of the random source (default 1)"),
      Value("--fixed-dt", "SECONDS", "fixed frame step (default 1/60 when headless)"),
      Value("--safe-area", "L,T,R,B", "simulated safe-area insets in design pixels"),
      Value("--autoplay", "POLICY", "a simulated player plays --stages headless and prints each result"),
      Value("--stages", "C-L..C-L", "the stages --autoplay plays, in order"),
      Value("--store", "MODE", "what the stand-in store answers a confirmed purchase (default approve)"),
      Value("--script", "FILE", "play a script of the scripted driver"),
      Value("--ads", "MODE", "whether ads load (default fill)"),
      Value("--platform", "KIND", "phone (the desktop stands in for the device) or desktop (default phone)"),
      Value("--country", "CODE", "the country code the device reports (default: the system locale)"),
      {"--headless", "", "no window and no audio device", OptionKind::FLAG},
      {"--dev", "", "development machine: the stage editor's saves also replace the packaged stages", OptionKind::FLAG},
  };
}

}  // namespace

// Built at the first call and kept until the program ends, so the reference stays valid and the
// row order fixed; main pairs rows with their texts by index.
const std::vector<OptionRow>& GameOptionTable() {
  static const std::vector<OptionRow> table = MakeTable();
  return table;
}

// The result points into the caller's options, which must outlive the parsing that writes through
// it. main dereferences it unchecked, so each FLAG row needs a branch here.
bool* FlagOf(std::string_view names, GameOptions& options) {
  if (names == "--headless") return &options.headless;
  if (names == "--dev") return &options.dev;
  return nullptr;
}

}  // namespace quenlode
