#pragma once
// The game's command line as one table: the parser is built from it, and so is the manual page,
// so --help and the manual never tell different stories.
#include <string>
#include <string_view>
#include <vector>

#include "app/game_app.h"

namespace quenlode {

enum class OptionKind {
  VALUE,    // takes a value, read by SetOption
  FLAG,     // on when given (FlagOf)
  HELP,     // prints the options and exits
  VERSION,  // prints the version and exits
};

struct OptionRow {
  std::string names;  // as the parser takes them: "--seed", "-h,--help"
  std::string value;  // the value's name in the help ("N"); empty for the others
  std::string what;   // what it does, with its range for a value
  OptionKind kind;
};

// Every option in the order --help lists them.
const std::vector<OptionRow>& GameOptionTable();

// The option that a FLAG row turns on; nullptr for any other name.
bool* FlagOf(std::string_view names, GameOptions& options);

// One line about the game, for --help and the manual's name line.
inline constexpr std::string_view kGameSummary = "a tile-matching puzzle game";

}  // namespace quenlode
