#include "solver/deal_solver.h"

#include <algorithm>

#include "board/g_data.h"
#include "solver/overflow_check.h"
#include "solver/solver_random.h"

namespace {

constexpr uint64_t kTimeCheckEvery = 1 << 12;  // a clock read every few thousand nodes costs nothing
constexpr int kTileBits = 10;                  // tile indices run below 720 < 1024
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
  key_.assign(boardWords + (withItems_ ? 2 : 0) + pictureWords, 0);
  seen_.emplace(key_.size(), StateSet::EntriesFor(key_.size(), limits.maxMemoryBytes));
  aborted_ = false;
  nodes_ = 0;
  path_.clear();
  start_ = std::chrono::steady_clock::now();

  SolveResult result;
  const Step step = Search(0);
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
    for (int undo = total; undo >= 0; --undo) {
      for (int hint = total - undo; hint >= 0; --hint) {
        const PlayState::Items items{undo, hint, total - undo - hint};
        const SolveResult solved = Solve(limits, items);
        result.nodes += solved.nodes;
        result.seconds += solved.seconds;
        if (solved.verdict == Verdict::kWinnable) {
          // A win that spends fewer than allowed would have been found at a smaller total.
          result.verdict = anyUnknown ? Verdict::kUnknown : Verdict::kWinnable;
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

bool DealSolver::OverBudget() {
  if (nodes_ > limits_.maxNodes) return true;
  return limits_.maxSeconds > 0 && nodes_ % kTimeCheckEvery == 0 && SecondsSince(start_) > limits_.maxSeconds;
}

void DealSolver::BuildKey() {
  const PlayState& s = *state_;
  const std::span<const uint64_t> board = s.RemainingWords();
  std::copy(board.begin(), board.end(), key_.begin());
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
  key_[board.size()] = a;
  key_[board.size() + 1] = b;
  for (size_t w = board.size() + 2; w < key_.size(); ++w) {
    uint64_t word = 0;
    const size_t first = (w - board.size() - 2) * 8;
    for (size_t k = 0; k < 8 && first + k < static_cast<size_t>(deal_.TileCount()); ++k)
      word |= static_cast<uint64_t>(s.Picture(static_cast<int>(first + k))) << (8 * k);
    key_[w] = word;
  }
}

DealSolver::Step DealSolver::Search(int depth) {
  PlayState& s = *state_;
  if (s.GetOutcome() == PlayState::Outcome::kWon) return Step::kWin;
  if (s.GetOutcome() == PlayState::Outcome::kLost) return Step::kNoWin;
  ++nodes_;
  if (OverBudget()) {
    aborted_ = true;
    return Step::kAbort;
  }
  BuildKey();
  if (!seen_->Insert(key_)) return Step::kNoWin;
  const bool itemsLeft = s.ItemsLeft().Total() > 0;
  if (!itemsLeft && !CanClearBeforeOverflow(s, overflowScratch_)) return Step::kNoWin;

  if (static_cast<int>(movesAt_.size()) <= depth) movesAt_.resize(depth + 1);
  std::vector<std::pair<int, int>>& moves = movesAt_[depth];
  moves.clear();
  const bool lastSlot = s.BarSize() == PlayState::kBarSlots - 1;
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
    const int order = inBar * 100000 + s.FreedBy(t) * 1000 + s.Deal().TileAt(t).depth * 10;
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
    if (step == Step::kAbort) return step;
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
    if (step == Step::kAbort) return step;
  }
  return Step::kNoWin;
}
