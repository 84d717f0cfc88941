#pragma once
// The rules of play over one deal, as plain data: the tiles left on the board and which of them
// are free (the cover rule), the bar of seven with its triples, the win and the loss, and the
// three items. A tap is played "at rest": the tile lands and its match test runs before the next
// tap, which is how a player who waits for the bar plays, and how the solver and the simulator
// play.
//
// The bar is kept in the order the tiles were taken (the undo history); the game's slot order
// follows from it (`BarSlots`). Since a triple clears the moment its third tile lands, the bar
// never holds more than two tiles of a picture, and how many it holds is the number of that
// picture's tiles taken, modulo three.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "board/bar_rule.h"
#include "platform/core/random.h"
#include "solver/solver_deal.h"

// The items a player has to spend in one play.
struct ItemStock {
  int undo = 0;
  int hint = 0;
  int shuffle = 0;
  int Total() const { return undo + hint + shuffle; }
  bool operator==(const ItemStock&) const = default;
};

class PlayState {
 public:
  static constexpr int kBarSlots = bar_rule::kSlots;
  static constexpr int kTriple = bar_rule::kTriple;

  enum class Outcome { kPlaying, kWon, kLost };
  using Items = ItemStock;
  // What a tap changed, so the search can take it back.
  struct TapRecord {
    std::array<uint16_t, kBarSlots> bar{};
    int barSize = 0;
    Outcome outcome = Outcome::kPlaying;
  };

  explicit PlayState(const SolverDeal& deal, Items items = {});

  const SolverDeal& Deal() const { return *deal_; }
  Outcome GetOutcome() const { return outcome_; }
  bool IsOnBoard(int tile) const { return Bit(remaining_, tile); }
  bool IsFree(int tile) const { return Bit(free_, tile); }
  int RemainingCount() const { return remainingCount_; }
  int Picture(int tile) const { return picture_[tile]; }
  const Items& ItemsLeft() const { return items_; }
  int ShufflesUsed() const { return shufflesUsed_; }

  // The bar in the order its tiles were taken, newest last.
  std::span<const uint16_t> Bar() const { return {bar_.data(), static_cast<size_t>(barSize_)}; }
  int BarSize() const { return barSize_; }
  int BarCount(int picture) const { return barCount_[picture]; }
  // The bar in slot order: a tile goes right after the last bar tile of its picture, so the
  // pictures stand in the order their runs began.
  std::vector<int> BarSlots() const;

  // The free tiles, in board order.
  std::vector<int> FreeTiles() const;
  template <class F>
  void ForEachFree(F&& visit) const {
    for (size_t w = 0; w < free_.size(); ++w) {
      for (uint64_t bits = free_[w]; bits != 0; bits &= bits - 1)
        visit(static_cast<int>(w * 64 + static_cast<unsigned>(__builtin_ctzll(bits))));
    }
  }
  // How many tiles become free when this one leaves the board.
  int FreedBy(int tile) const;
  // Whether the tile still lies over any tile on the board.
  bool CoversAny(int tile) const;

  // A tap on a free tile while playing. False (nothing changes) for any other tile.
  bool Tap(int tile, TapRecord* record = nullptr);
  // Takes a tap back exactly; `record` is the one that tap filled.
  void Untap(int tile, const TapRecord& record);

  // The items, with the game's rules; each returns whether it was carried out (and spent).
  // Undo: the newest bar tile back onto its cell.
  bool Undo();
  // Hint: the tiles that complete one triple, wherever they lie. On an empty bar the picture
  // comes from a tile drawn at random from `random`; without one, a hint on an empty bar is
  // refused.
  bool Hint(qe::Random* random = nullptr);
  // Shuffle: the pictures of the tiles on the board redistributed by the game's shuffle.
  bool Shuffle(qe::Random& random);

  // The words of the board bitset (bit i: tile i on the board).
  std::span<const uint64_t> RemainingWords() const { return remaining_; }

 private:
  static bool Bit(const std::vector<uint64_t>& bits, int i) { return (bits[i >> 6] >> (i & 63)) & 1u; }
  static void SetBit(std::vector<uint64_t>& bits, int i) { bits[i >> 6] |= uint64_t{1} << (i & 63); }
  static void ClearBit(std::vector<uint64_t>& bits, int i) { bits[i >> 6] &= ~(uint64_t{1} << (i & 63)); }
  // Takes any tile on the board into the bar (a tap or a hint target), clearing a triple it makes.
  void Take(int tile);
  void Leave(int tile);   // off the board: the tiles it covered lose a cover
  void Return(int tile);  // back onto the board: the tiles it covers are covered again

  const SolverDeal* deal_;
  std::vector<uint64_t> remaining_, free_;
  std::vector<uint8_t> coverCount_;  // covering tiles still on the board, kept for every tile
  std::vector<uint8_t> picture_;
  std::vector<uint8_t> barCount_;
  std::array<uint16_t, kBarSlots> bar_{};
  int barSize_ = 0;
  int remainingCount_ = 0;
  Outcome outcome_ = Outcome::kPlaying;
  Items items_;
  int shufflesUsed_ = 0;
};
