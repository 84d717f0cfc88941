#pragma once
#include <filesystem>

// The stage editor's pictures under Images/Editor: the board's grid, the cell's square pattern
// and tile face, the layer button's frame, swatch and number badge, and the stage arrows.
bool makeEditorPictures(const std::filesystem::path& out);
