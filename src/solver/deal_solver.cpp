#include "solver/deal_solver.h"

#include <algorithm>

#include "board/g_data.h"
#include "solver/overflow_check.h"
#include "solver/solver_random.h"

namespace {

constexpr uint64_t kTimeCheckEvery = 1 << 12;  // a clock read every few thousand nodes costs nothing
constexpr int kTileBits = 10;                  // tile indices run below 720 < 1024
// Wider than the step of one freed tile (1000) and narrower than a step of the bar count
// (100000): a later attempt may try a tap that frees fewer tiles first, never one of a picture
// with fewer in the bar.
constexpr uint64_t kReorderSpan = 5'000;
// A wrong turn among the first taps costs a whole subtree of the rest of the game, a late one
// little: so later attempts reorder only the first taps and keep the plain order below them. On
// the towers deals (about 200 taps) 10 to 20 all do well, 15 best; reordering every tap left
// the worst deals two to three times slower.
constexpr int kReorderDepth = 15;

// The Luby sequence 1 1 2 1 1 2 4 1 1 2 ..., for i from 1: restart budgets whose total is within
// a log factor of the best fixed budget, without knowing it.
uint64_t Luby(uint64_t i) {
  for (uint64_t k = 1;; ++k) {
    const uint64_t top = (uint64_t{1} << k) - 1;
    if (i == top) return uint64_t{1} << (k - 1);
    if (i < top) return Luby(i - (top >> 1));
  }
}
static_assert(GData::maxLayerCnt * GData::tileCellCnt <= 1 << kTileBits, "a tile index must fit its bits");

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

PlayState::Items CountItems(const std::vector<SolverMove>& moves) {
  PlayState::Items used;
  for (const SolverMove& m : moves) {
    used.undo += m.kind == SolverMove::Kind::kUndo;
    used.hint += m.kind == SolverMove::Kind::kHint;
    used.shuffle += m.kind == SolverMove::Kind::kShuffle;
  }
  return used;
}

}  // namespace

const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::kWinnable:
      return "winnable";
    case Verdict::kUnwinnable:
      return "unwinnable";
    case Verdict::kUnknown:
      return "unknown";
  }
  return "unknown";
}

SolveResult DealSolver::Solve(const SolveLimits& limits, PlayState::Items items) {
  limits_ = limits;
  state_.emplace(deal_, items);
  withItems_ = items.Total() > 0;
  const size_t boardWords = state_->RemainingWords().size();
  const size_t pictureWords = items.shuffle > 0 ? (deal_.TileCount() + 7) / 8 : 0;
  keyWords_ = boardWords + (withItems_ ? 2 : 0) + pictureWords;
  seen_.emplace(keyWords_, StateSet::EntriesFor(keyWords_, limits.maxMemoryBytes));
  nodes_ = 0;
  path_.clear();
  start_ = std::chrono::steady_clock::now();

  // Restarts: each attempt searches in its own order up to a budget that follows the Luby
  // sequence, and the states proven lost carry over. The first attempt is the plain order, which
  // answers most deals at once; a deal whose wins hide behind an early wrong turn of that order
  // is usually won quickly in another. An attempt that completes is an exact answer.
  Step step = Step::kAbort;
  for (attempt_ = 0; step == Step::kAbort && !OutOfTotalBudget(); ++attempt_) {
    attemptEnd_ = limits_.restartNodes == 0
                      ? limits_.maxNodes
                      : std::min(limits_.maxNodes, nodes_ + limits_.restartNodes * Luby(attempt_ + 1));
    // An attempt that gives up unwinds its taps and items: the next one starts from the deal.
    step = Search(0);
  }

  SolveResult result;
  result.nodes = nodes_;
  result.seconds = SecondsSince(start_);
  if (step == Step::kWin) {
    result.verdict = Verdict::kWinnable;
    result.moves = path_;
    result.itemsUsed = CountItems(path_);
  } else {
    result.verdict = step == Step::kAbort ? Verdict::kUnknown : Verdict::kUnwinnable;
  }
  state_.reset();
  seen_.reset();
  return result;
}

ItemSolveResult DealSolver::SolveLeastItems(const SolveLimits& limits, int maxItems) {
  ItemSolveResult result;
  result.maxItems = maxItems;
  bool anyUnknown = false;
  for (int total = 0; total <= maxItems; ++total) {
    // The shuffles take what undo and hint leave over, so a total of 1 is tried as one undo, then
    // one hint, then one shuffle.
    for (int undo = total; undo >= 0; --undo) {
      for (int hint = total - undo; hint >= 0; --hint) {
        const PlayState::Items items{undo, hint, total - undo - hint};
        const SolveResult solved = Solve(limits, items);
        result.nodes += solved.nodes;
        result.seconds += solved.seconds;
        if (solved.verdict == Verdict::kWinnable) {
          // A win that spends fewer than allowed would have been found at a smaller total.
          result.verdict = anyUnknown ? Verdict::kUnknown : Verdict::kWinnable;
          // The items and moves are filled in even when the verdict is kUnknown: they do win, but
          // an earlier search that ran out of budget may have hidden a cheaper win.
          result.least = solved.itemsUsed;
          result.moves = solved.moves;
          return result;
        }
        anyUnknown = anyUnknown || solved.verdict == Verdict::kUnknown;
      }
    }
  }
  result.verdict = anyUnknown ? Verdict::kUnknown : Verdict::kUnwinnable;
  return result;
}

bool DealSolver::OutOfTotalBudget() const {
  return nodes_ >= limits_.maxNodes || (limits_.maxSeconds > 0 && SecondsSince(start_) > limits_.maxSeconds);
}

bool DealSolver::OverBudget() {
  if (nodes_ > attemptEnd_) return true;
  return limits_.maxSeconds > 0 && nodes_ % kTimeCheckEvery == 0 && SecondsSince(start_) > limits_.maxSeconds;
}

std::span<uint64_t> DealSolver::KeyAt(int depth) {
  const size_t end = (static_cast<size_t>(depth) + 1) * keyWords_;
  if (keys_.size() < end) keys_.resize(end);
  if (hashes_.size() <= static_cast<size_t>(depth)) hashes_.resize(depth + 1);
  return {keys_.data() + end - keyWords_, keyWords_};
}

void DealSolver::BuildKey(std::span<uint64_t> key) {
  const PlayState& s = *state_;
  const std::span<const uint64_t> board = s.RemainingWords();
  std::copy(board.begin(), board.end(), key.begin());
  if (!withItems_) return;
  // The bar in taking order (it decides what an undo takes back and where a hint looks), the
  // items left, and how many shuffles have been made.
  uint64_t a = static_cast<uint64_t>(s.BarSize());
  uint64_t b = 0;
  const auto bar = s.Bar();
  for (size_t i = 0; i < bar.size(); ++i) {
    const uint64_t tile = bar[i] + 1u;
    if (i < 6)
      a |= tile << (3 + kTileBits * i);
    else
      b |= tile;
  }
  const PlayState::Items& left = s.ItemsLeft();
  b |= static_cast<uint64_t>(left.undo & 0xFF) << 16 | static_cast<uint64_t>(left.hint & 0xFF) << 24 |
       static_cast<uint64_t>(left.shuffle & 0xFF) << 32 | static_cast<uint64_t>(s.ShufflesUsed() & 0xFF) << 40;
  key[board.size()] = a;
  key[board.size() + 1] = b;
  for (size_t w = board.size() + 2; w < key.size(); ++w) {
    uint64_t word = 0;
    const size_t first = (w - board.size() - 2) * 8;
    for (size_t k = 0; k < 8 && first + k < static_cast<size_t>(deal_.TileCount()); ++k)
      word |= static_cast<uint64_t>(s.Picture(static_cast<int>(first + k))) << (8 * k);
    key[w] = word;
  }
}

DealSolver::Step DealSolver::Search(int depth) {
  PlayState& s = *state_;
  if (s.GetOutcome() == PlayState::Outcome::kWon) return Step::kWin;
  if (s.GetOutcome() == PlayState::Outcome::kLost) return Step::kNoWin;
  ++nodes_;
  if (OverBudget()) return Step::kAbort;
  {
    const std::span<uint64_t> key = KeyAt(depth);
    BuildKey(key);
    hashes_[depth] = StateSet::Hash(key);
    if (!seen_->Insert(key, hashes_[depth])) return Step::kNoWin;
  }
  const bool itemsLeft = s.ItemsLeft().Total() > 0;
  if (!itemsLeft && !CanClearBeforeOverflow(s, overflowScratch_)) return Step::kNoWin;

  if (static_cast<int>(movesAt_.size()) <= depth) movesAt_.resize(depth + 1);
  std::vector<std::pair<int, int>>& moves = movesAt_[depth];
  moves.clear();
  const bool lastSlot = s.BarSize() == PlayState::kBarSlots - 1;
  const uint64_t attemptSeed = solver_random::Mix(static_cast<uint64_t>(attempt_) * 0x9E3779B97F4A7C15ull);
  uint32_t loosePictures[8] = {};  // pictures that already have a free tile covering nothing
  s.ForEachFree([&](int t) {
    const int p = s.Picture(t);
    const int inBar = s.BarCount(p);
    if (lastSlot && inBar != PlayState::kTriple - 1) return;  // would fill the bar: a loss
    if (!itemsLeft && !s.CoversAny(t)) {
      uint32_t& word = loosePictures[p >> 5];
      const uint32_t bit = 1u << (p & 31);
      if (word & bit) return;  // the same as the one already listed
      word |= bit;
    }
    // Triples first, then pictures in the bar, then the tap that frees the most; higher
    // layers before lower ones, as they tend to hold more beneath them.
    int order = inBar * 100000 + s.FreedBy(t) * 1000 + s.Deal().TileAt(t).depth * 10;
    // Later attempts shuffle the order of the first taps within a count of the picture in the bar.
    if (attempt_ > 0 && depth < kReorderDepth)
      order += static_cast<int>(solver_random::Mix(attemptSeed ^ static_cast<uint64_t>(t)) % kReorderSpan);
    moves.emplace_back(-order, t);
  });
  std::sort(moves.begin(), moves.end());

  // By index: the deeper searches may grow movesAt_ and move this list.
  for (size_t i = 0; i < movesAt_[depth].size(); ++i) {
    const int tile = movesAt_[depth][i].second;
    PlayState::TapRecord record;
    s.Tap(tile, &record);
    path_.push_back(SolverMove{SolverMove::Kind::kTap, tile});
    const Step step = Search(depth + 1);
    if (step == Step::kWin) return step;
    path_.pop_back();
    s.Untap(tile, record);
    if (step == Step::kAbort) return GaveUp(depth);
  }
  if (!itemsLeft) return Step::kNoWin;

  if (static_cast<int>(snapshots_.size()) <= depth) snapshots_.resize(depth + 1, s);
  for (SolverMove::Kind kind : {SolverMove::Kind::kHint, SolverMove::Kind::kUndo, SolverMove::Kind::kShuffle}) {
    snapshots_[depth] = s;
    bool done = false;
    if (kind == SolverMove::Kind::kHint) done = s.Hint();
    if (kind == SolverMove::Kind::kUndo) done = s.Undo();
    if (kind == SolverMove::Kind::kShuffle) {
      qe::Random random(solver_random::ShuffleSeed(seed_, s.ShufflesUsed()));
      done = s.Shuffle(random);
    }
    if (!done) continue;
    path_.push_back(SolverMove{kind, -1});
    const Step step = Search(depth + 1);
    if (step == Step::kWin) return step;
    path_.pop_back();
    s = snapshots_[depth];
    if (step == Step::kAbort) return GaveUp(depth);
  }
  return Step::kNoWin;
}

// A state is remembered when its search starts, which is exact within one search (no state
// repeats on a path: every tap takes a tile, every item use spends one). A search that gives up
// forgets the states it had not finished, so that the next attempt searches them again and what
// it remembers stays proven lost.
DealSolver::Step DealSolver::GaveUp(int depth) {
  seen_->Remove(KeyAt(depth), hashes_[depth]);
  return Step::kAbort;
}
