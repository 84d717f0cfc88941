#pragma once
// The game's sounds by resource path, one name per event a player must tell apart. Every path
// here is a file that tools/assetgen writes (Sounds/NAME.wav or .ogg); the paths that already
// had a name before this table keep it, so old scene data still plays them.
#include <array>
#include <string_view>

namespace GameSounds {

// --- interface
inline constexpr std::string_view kButton = "Sounds/Interface Accept";
inline constexpr std::string_view kUnlock = "Sounds/Unlock";

// --- the board and the bar
inline constexpr std::string_view kTilePick = "Sounds/Tile Touch";
inline constexpr std::string_view kTileLand = "Sounds/Tile Land";
inline constexpr std::string_view kBlocked = "Sounds/Blocked";
inline constexpr std::string_view kBarWarning = "Sounds/Bar Warning";  // the bar holds six of seven
inline constexpr std::string_view kStageStart = "Sounds/Chat Message";

// A clear, then each further clear in quick succession one step higher; past the last step the
// last one repeats.
inline constexpr std::array<std::string_view, 5> kClearSteps = {"Sounds/Small Win", "Sounds/Combo 2", "Sounds/Combo 3",
                                                                "Sounds/Combo 4", "Sounds/Combo 5"};

// --- items
inline constexpr std::string_view kHint = "Sounds/Hint";
inline constexpr std::string_view kShuffle = "Sounds/Shuffle";
inline constexpr std::string_view kUndo = "Sounds/Undo";

// --- results and goods
inline constexpr std::string_view kStar = "Sounds/Pick Coin";
inline constexpr std::string_view kCoin = "Sounds/Coin";
inline constexpr std::string_view kWin = "Sounds/Game Win 3";
inline constexpr std::string_view kReward = "Sounds/Game Win 2";
inline constexpr std::string_view kLose = "Sounds/Game Lose";

// --- music
inline constexpr std::string_view kTitleMusic = "Sounds/Playful (Loop 1)";
inline constexpr std::string_view kPlayMusic = "Sounds/Bubbles and Toys (Loop Version)";

}  // namespace GameSounds
