#pragma once
// How the tile pool names its pictures: the block images of a folder by the last part of their
// names, and the pictures of the tile-set folder cut into sets of 23 consecutive images.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TileSetCatalog {
 public:
  static constexpr int kPicturesPerSet = 23;

  struct Group {
    std::string key;  // the tile set's name
    int first = 0;    // index of its first picture; the set is pictures first .. first + 22
    bool operator==(const Group&) const = default;
  };

  // The part of a name after its last "_" (the whole name when it has none).
  static std::string GetBlockImgKey(std::string_view imageName);
  // The tile set a set's first picture names: the part after the last "_" without its last two
  // characters ("Tile_Fruit00" -> "Fruit"); empty when that part is shorter than two.
  static std::string GetTileSetKey(std::string_view firstImageName);

  // Block images by key, in folder order; the first image of a key wins.
  static std::vector<std::pair<std::string, int>> GroupBlockImgs(const std::vector<std::string>& imageNames);
  // Complete sets of 23 in folder order; a trailing group of fewer is never a set, and of two
  // sets under one key the first wins.
  static std::vector<Group> GroupTileSets(const std::vector<std::string>& imageNames);
};
