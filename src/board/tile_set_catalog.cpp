/*
 * Turns lists of image names into keys and indexes, without touching the sprites themselves. Both
 * groupings derive a key from a name and keep the first entry of each key; a set's key starts from
 * the block image key, which lets a block image be matched to its set by name.
 */
#include "board/tile_set_catalog.h"

#include <algorithm>

namespace {
// The set's numbering: "00" .. "22" close the first picture's name.
constexpr size_t kIndexDigits = 2;

template <class List>
bool HasKey(const List& list, const std::string& key, auto keyOf) {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return keyOf(e) == key; });
}
}  // namespace

std::string TileSetCatalog::GetBlockImgKey(std::string_view imageName) {
  const size_t underscore = imageName.rfind('_');
  return std::string(underscore == std::string_view::npos ? imageName : imageName.substr(underscore + 1));
}

std::string TileSetCatalog::GetTileSetKey(std::string_view firstImageName) {
  std::string part = GetBlockImgKey(firstImageName);
  // The length test keeps the unsigned subtraction from wrapping: a one-character part gives an
  // empty key.
  part.resize(part.size() >= kIndexDigits ? part.size() - kIndexDigits : 0);
  return part;
}

std::vector<std::pair<std::string, int>> TileSetCatalog::GroupBlockImgs(const std::vector<std::string>& imageNames) {
  std::vector<std::pair<std::string, int>> blocks;
  for (size_t i = 0; i < imageNames.size(); ++i) {
    std::string key = GetBlockImgKey(imageNames[i]);
    if (!HasKey(blocks, key, [](const auto& e) { return e.first; })) blocks.emplace_back(std::move(key), i);
  }
  return blocks;
}

std::vector<TileSetCatalog::Group> TileSetCatalog::GroupTileSets(const std::vector<std::string>& imageNames) {
  std::vector<Group> sets;
  // Integer division rounds down to whole sets: 50 / 23 * 23 = 46, so the last four names are left
  // out.
  const size_t complete = imageNames.size() / kPicturesPerSet * kPicturesPerSet;
  for (size_t first = 0; first < complete; first += kPicturesPerSet) {
    std::string key = GetTileSetKey(imageNames[first]);
    if (!HasKey(sets, key, [](const Group& g) { return g.key; }))
      sets.push_back(Group{std::move(key), static_cast<int>(first)});
  }
  return sets;
}
