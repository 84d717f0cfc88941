#pragma once
// The game's icon for the desktop's menus: PNGs at the sizes of the icon theme and a scalable SVG,
// both from one list of shapes.
#include <filesystem>
#include <string>

// Writes DIR/hicolor/NxN/apps/NAME.png for each size and DIR/hicolor/scalable/apps/NAME.svg;
// false, with the reason on the standard error, when a file cannot be written.
bool writeAppIcons(const std::filesystem::path& dir, const std::string& name);
