#pragma once
// An exact solver for one deal: depth-first search over the board and the bar with the cover
// rule and the bar of seven. It answers "winnable" with an order of moves that wins, or
// "unwinnable" once every way of playing has been tried, or "unknown" when the node or time
// budget ran out first; it never guesses.
//
// What makes it fast, without costing exactness:
// - memoisation: a state seen before and left without a win is not searched again. Without
//   items the state is the set of tiles left (the bar follows from it: a picture's bar count is
//   its tiles taken modulo three); with items it is that set, the bar in taking order, the items
//   left and, after a shuffle, every tile's picture.
// - move ordering: taps that complete a triple, then taps of pictures already in the bar, then
//   the rest; within each, the tap that frees the most tiles first.
// - sound pruning: a tap that fills the bar without a triple loses and is never tried; and a
//   state where no triple can be completed before the bar overflows is dead (the tiles needed
//   for some triple, with everything that covers them, must fit into the free slots).
// - symmetry: two free tiles of one picture that cover nothing are interchangeable.
// The last two assume no items are left (an undo or a hint changes what a state can reach).
// - restarts: a deal whose wins hide behind an early wrong turn of the order is searched again
//   in other orders, with growing budgets; the states proven lost carry over, so the attempt
//   that completes is as exact as one long search.
//
// Items: an undo takes back the newest bar tile, a hint pulls in the tiles of one triple,
// exactly as the game does them. A hint on an empty bar picks its picture at random in the game,
// so the solver does not use one there (it may take any tile first, which makes the hint's
// picture known). A shuffle is the game's shuffle drawn from the deal's own shuffle sources
// (solver_random::ShuffleSeed(seed, k) for the k-th), the same draws the simulator makes: an
// answer with shuffles is exact for those draws, not for every draw a shuffle could make.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "solver/overflow_check.h"
#include "solver/play_state.h"
#include "solver/solver_deal.h"
#include "solver/state_set.h"

struct SolveLimits {
  uint64_t maxNodes = 20'000'000;  // states expanded
  double maxSeconds = 0;           // 0: no time limit
  // Memory for remembered states; beyond it the search goes on without remembering more. A
  // 720-tile state takes 96 bytes, so this holds a few million of them.
  size_t maxMemoryBytes = size_t{512} << 20;
  // Restarts: the first attempt's budget, and the unit of the later attempts' budgets (see
  // DealSolver::Solve); 0 searches once, in the plain order only. The packaged stages need
  // about a node per tile, so the first attempt answers them as one plain search does.
  uint64_t restartNodes = 10'000;
};

struct SolverMove {
  enum class Kind { kTap, kUndo, kHint, kShuffle };
  Kind kind = Kind::kTap;
  int tile = -1;  // the tapped tile (index into the deal), for a tap
  bool operator==(const SolverMove&) const = default;
};

enum class Verdict { kWinnable, kUnwinnable, kUnknown };
const char* VerdictName(Verdict verdict);

struct SolveResult {
  Verdict verdict = Verdict::kUnknown;
  uint64_t nodes = 0;
  double seconds = 0;
  std::vector<SolverMove> moves;  // the winning order when winnable
  PlayState::Items itemsUsed;     // counted over `moves`
};

struct ItemSolveResult {
  // kWinnable: `least` items win (no fewer do); kUnwinnable: not with `maxItems` items;
  // kUnknown: a budget ran out before the answer was certain.
  Verdict verdict = Verdict::kUnknown;
  PlayState::Items least;
  int maxItems = 0;
  uint64_t nodes = 0;
  double seconds = 0;
  std::vector<SolverMove> moves;
};

class DealSolver {
 public:
  // `seed` is the deal's seed: it feeds the shuffles.
  explicit DealSolver(const SolverDeal& deal, uint64_t seed = 0) : deal_(deal), seed_(seed) {}

  // With the given items to spend (none by default).
  SolveResult Solve(const SolveLimits& limits, PlayState::Items items = {});
  // The least number of items that wins: every split of 0, 1, ... up to maxItems items among
  // undo, hint and shuffle, fewest in total first (and then undos before hints before shuffles,
  // the cheapest first). Limits apply to each search.
  ItemSolveResult SolveLeastItems(const SolveLimits& limits, int maxItems);

 private:
  enum class Step { kWin, kNoWin, kAbort };
  Step Search(int depth);
  Step GaveUp(int depth);
  std::span<uint64_t> KeyAt(int depth);  // the key of the state at that depth of the path
  void BuildKey(std::span<uint64_t> key);
  bool OverBudget();
  bool OutOfTotalBudget() const;

  const SolverDeal& deal_;
  uint64_t seed_;
  // --- per search
  std::optional<PlayState> state_;
  std::optional<StateSet> seen_;
  SolveLimits limits_;
  bool withItems_ = false;
  uint64_t nodes_ = 0;
  uint64_t attempt_ = 0;     // restarts so far: the order of this attempt
  uint64_t attemptEnd_ = 0;  // the node count at which this attempt gives up
  std::chrono::steady_clock::time_point start_;
  std::vector<SolverMove> path_;
  size_t keyWords_ = 0;
  std::vector<uint64_t> keys_;                             // per depth, keyWords_ each
  std::vector<uint64_t> hashes_;                           // per depth
  std::vector<std::vector<std::pair<int, int>>> movesAt_;  // per depth: (order key, tile)
  std::vector<PlayState> snapshots_;                       // per depth, for item moves
  OverflowScratch overflowScratch_;
};
