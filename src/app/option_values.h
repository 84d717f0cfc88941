#pragma once
// The values of the command line the game can honour. The options that take a number or a
// folder are read here rather than by the parser's own conversions, so a value out of range is
// refused with the option and its range named, instead of wrapping, rounding to nothing or
// quietly standing for the default.
#include <string>
#include <string_view>
#include <vector>

#include "app/game_app.h"

namespace quenlode {

// The shortest fixed step. At a thousandth of a second an hour of game time is 3.6 million
// frames already; shorter steps make a scripted `wait` of seconds run for a very long time, and
// a step below float precision of the clock would leave game time standing still.
inline constexpr double kMinFixedDt = 0.001;
// The longest fixed step: a second. Longer steps jump over whole animations, and a frame that
// long is no frame a player ever sees.
inline constexpr double kMaxFixedDt = 1.0;
// Simulated safe-area insets may take at most half of the design width (left + right) and half
// of its height (top + bottom). Real notches and home bars take a few per cent; half still
// leaves the game a screen to lay out in.
inline constexpr float kMaxInsetShare = 0.5f;

// The accepted range of one of the options below in words, for --help and the error messages.
std::string OptionRange(std::string_view option);

// Reads the text given for one option into the options: --scene (any name), --data-dir (a folder, or nothing yet:
// the game makes it) and --assets (a folder), neither empty; --script (a file, not a folder);
// --ads, --platform and --store (one of their modes); --country (two letters); --seed (an
// integer from 0 to 2^64 - 1); --fixed-dt (seconds within [kMinFixedDt, kMaxFixedDt]);
// --safe-area (LEFT,TOP,RIGHT,BOTTOM: four finite numbers >= 0 that leave the game part of the
// screen); --autoplay (a player of the simulator: random, greedy or careful); --stages (C-L or
// C-L..C-L, chapters 1 to GData::maxChapter, levels 1 to 20, the first not after the last).
// False with "--OPTION: expected RANGE, got TEXT" in error when the text is outside what the
// game can honour, a path followed by what is there instead ("(a folder)"); the options are
// then unchanged.
bool SetOption(std::string_view option, const std::string& text, GameOptions& options, std::string& error);

// Every option of `takingValue` among the arguments (argv without the program) is given once,
// with its value. The parser takes the next argument for the value, whatever it is, so
// "--data-dir --headless" made a data folder named "--headless" and left the game windowed. An
// option is without its value when it is the last argument, when the next one is the use of an
// option of `options` ("--seed", "--seed=1") or when it ends in "=". False with "--OPTION:
// expected RANGE, got nothing" or "--OPTION: expected once, given N times" in error.
bool CheckValuesGiven(const std::vector<std::string>& args, const std::vector<std::string>& takingValue,
                      const std::vector<std::string>& options, std::string& error);

// The options that only make sense together: --autoplay needs --stages and the reverse, and an
// autoplay run plays no script. False with the reason in error.
bool CheckOptionSet(const GameOptions& options, std::string& error);

}  // namespace quenlode
