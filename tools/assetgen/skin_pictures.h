#pragma once
#include <filesystem>

// Tile set "B" and the faces of "B" and "C", the backgrounds after the first, the skin previews
// and the menu screens' icons and faces. Runs after the emoji sets and the play pictures, whose
// files the previews are drawn from.
bool makeSkinPictures(const std::filesystem::path& out);
