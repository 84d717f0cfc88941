#pragma once
// The tile pool's stock of idle tiles that already carry a picture. A request takes the first idle
// tile of that picture; when the picture has none left, three are made at once (the last of them
// active, for the request) so that the next two requests find one ready.
//
// Generic over the tile record and the picture so the play scene keeps its tile objects in it and
// the tests plain numbers.
#include <algorithm>
#include <functional>
#include <vector>

template <class Tile, class Picture>
class TileStock {
 public:
  // Makes a tile carrying the picture, active or idle.
  using Spawn = std::function<Tile(const Picture& picture, bool isActive)>;
  // A tile that went back to the pool is no longer valid; every scan skips it.
  using IsValid = std::function<bool(const Tile& tile)>;

  // Tiles made ahead per picture when the stock is set up: 345 over a set of 23, made while the
  // scene loads so that early requests do not create objects mid-game.
  static constexpr int kTilesPerPicture = 15;

  struct Entry {
    Tile tile;
    Picture picture;
  };

  TileStock(Spawn spawn, IsValid isValid) : spawn_(std::move(spawn)), isValid_(std::move(isValid)) {}

  // Fills an empty stock with kTilesPerPicture idle tiles of each picture; a stock that holds
  // anything is left as it is.
  void Load(const std::vector<Picture>& pictures) {
    if (!entries_.empty()) return;
    for (const Picture& picture : pictures) {
      for (int i = 0; i < kTilesPerPicture; ++i) entries_.push_back(Entry{spawn_(picture, false), picture});
    }
  }

  // Takes an idle tile of the picture out of the stock, making three when there is none.
  Tile Take(const Picture& picture) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.picture == picture && isValid_(e.tile); });
    if (it == entries_.end()) {
      entries_.push_back(Entry{spawn_(picture, false), picture});
      entries_.push_back(Entry{spawn_(picture, false), picture});
      entries_.push_back(Entry{spawn_(picture, true), picture});
      it = entries_.end() - 1;
    }
    Tile tile = std::move(it->tile);
    entries_.erase(it);
    return tile;
  }

  // Drops the entry of a tile that leaves the stock another way (given back to the pool).
  template <class Matches>
  void Remove(Matches matches) {
    std::erase_if(entries_, [&](const Entry& e) { return matches(e.tile); });
  }

  int Count() const { return static_cast<int>(entries_.size()); }
  int Count(const Picture& picture) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.picture == picture && isValid_(e.tile); }));
  }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  Spawn spawn_;
  IsValid isValid_;
  std::vector<Entry> entries_;
};
