// The solver's verdicts: a hand-made deal that cannot be won, one that can with a tap order that
// a plain replay wins, agreement with an exhaustive search on many tiny deals, the budget, the
// least items, and the deals of the packaged stages.
#include "solver/deal_solver.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <tuple>

#include "solver/solver_random.h"
#include "solver_test_support.h"

namespace {

using solver_test::PlainTile;

std::vector<int> Taps(const SolveResult& result) {
  std::vector<int> taps;
  for (const SolverMove& m : result.moves) taps.push_back(m.tile);
  return taps;
}

// Two towers of ten tiles (one tile on every layer of a cell, so only the top of each is free)
// and one free tile. Reading each tower from the top:
//   cell 0:  A B C D E F G A B C        cell 40: G F E D C B A D E F        cell 70: G
// Any first triple needs at least eight taps (A: the top eight of the first tower; G: seven of
// the first tower, the top of the second and the single one), so the bar overflows first.
SolverDeal TwoTowers() {
  const int first[] = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2};
  const int second[] = {6, 5, 4, 3, 2, 1, 0, 3, 4, 5};
  std::vector<SolverDeal::Tile> tiles;
  for (int i = 0; i < 10; ++i) {
    tiles.push_back({9 - i, 0, first[i]});
    tiles.push_back({9 - i, 40, second[i]});
  }
  tiles.push_back({0, 70, 6});
  return SolverDeal::FromTiles(tiles);
}

// A small pyramid: a 3 x 3 block, a 2 x 2 block over its corners, one tile on top; pictures
// placed so that the obvious order (top first) must be broken to win.
SolverDeal Pyramid() {
  std::vector<SolverDeal::Tile> tiles;
  const int base[] = {0, 1, 2, 9, 10, 11, 18, 19, 20};
  const int basePictures[] = {0, 1, 2, 3, 0, 1, 2, 3, 4};
  for (int i = 0; i < 9; ++i) tiles.push_back({0, base[i], basePictures[i]});
  const int middle[] = {0, 1, 9, 10};
  const int middlePictures[] = {4, 4, 0, 1};
  for (int i = 0; i < 4; ++i) tiles.push_back({1, middle[i], middlePictures[i]});
  tiles.push_back({2, 10, 2});
  tiles.push_back({0, 40, 3});  // apart from the rest: free from the start
  return SolverDeal::FromTiles(tiles);
}

TEST(DealSolver, HandMadeTowersAreUnwinnable) {
  const SolverDeal deal = TwoTowers();
  ASSERT_EQ(deal.TileCount(), 21);
  const SolveResult result = DealSolver(deal).Solve({});
  EXPECT_EQ(result.verdict, Verdict::kUnwinnable);
  EXPECT_TRUE(result.moves.empty());
}

TEST(DealSolver, HandMadePyramidIsWonByItsTapOrder) {
  const SolverDeal deal = Pyramid();
  ASSERT_EQ(deal.TileCount(), 15);
  const SolveResult result = DealSolver(deal).Solve({});
  ASSERT_EQ(result.verdict, Verdict::kWinnable);
  EXPECT_EQ(result.moves.size(), 15u);
  std::string why;
  EXPECT_TRUE(solver_test::ReplayWins(solver_test::PlainTiles(deal), Taps(result), &why)) << why;
}

// --- exhaustive search, written plainly: every takeable tile, every order, with the bar kept as
// the game keeps it (tiles in the order taken), and optionally undos (the newest bar tile back
// onto the board). States already lost are remembered whole.
class BruteForce {
 public:
  BruteForce(std::vector<PlainTile> tiles, int undos = 0, int hints = 0)
      : tiles_(std::move(tiles)), undos_(undos), hints_(hints) {}
  bool Winnable() {
    std::vector<bool> onBoard(tiles_.size(), true);
    return Search(onBoard, {}, undos_, hints_);
  }

 private:
  int PictureCount(const std::vector<int>& bar, int picture) const {
    return static_cast<int>(std::count_if(bar.begin(), bar.end(), [&](int t) { return tiles_[t].picture == picture; }));
  }

  // The picture a hint completes: with one free slot the first in slot order that the bar holds
  // twice, else the picture in slot 0 (slots: pictures in the order their runs began); -1: none.
  int HintPicture(const std::vector<int>& bar) const {
    std::vector<int> slots;
    for (int t : bar) {
      if (std::any_of(slots.begin(), slots.end(), [&](int s) { return tiles_[s].picture == tiles_[t].picture; }))
        continue;
      for (int u : bar)
        if (tiles_[u].picture == tiles_[t].picture) slots.push_back(u);
    }
    if (bar.size() != 6) return tiles_[slots.front()].picture;
    for (int t : slots)
      if (PictureCount(bar, tiles_[t].picture) > 1) return tiles_[t].picture;
    return -1;
  }

  bool Search(std::vector<bool>& onBoard, const std::vector<int>& bar, int undos, int hints) {
    if (std::none_of(onBoard.begin(), onBoard.end(), [](bool b) { return b; })) return bar.empty();
    // Without undos left the order of the bar no longer matters.
    std::vector<int> barKey = bar;
    if (undos == 0 && hints == 0) std::sort(barKey.begin(), barKey.end());
    const auto key = std::make_tuple(onBoard, barKey, undos, hints);
    if (lost_.count(key)) return false;
    for (size_t i = 0; i < tiles_.size(); ++i) {
      if (!onBoard[i] || !solver_test::IsTakeable(tiles_, onBoard, static_cast<int>(i))) continue;
      std::vector<int> next = bar;
      next.push_back(static_cast<int>(i));
      const int p = tiles_[i].picture;
      const auto alike = [&](int t) { return tiles_[t].picture == p; };
      if (std::count_if(next.begin(), next.end(), alike) == 3)
        next.erase(std::remove_if(next.begin(), next.end(), alike), next.end());
      else if (next.size() >= 7)
        continue;
      onBoard[i] = false;
      const bool won = Search(onBoard, next, undos, hints);
      onBoard[i] = true;
      if (won) return true;
    }
    if (hints > 0 && !bar.empty()) {
      // The missing tiles of the picture: the first on the board, layers from the bottom, cells
      // ascending, covered or not. They complete the triple.
      if (const int picture = HintPicture(bar); picture >= 0) {
        std::vector<int> targets;
        for (size_t t = 0; t < tiles_.size() && static_cast<int>(targets.size()) < 3 - PictureCount(bar, picture); ++t)
          if (onBoard[t] && tiles_[t].picture == picture) targets.push_back(static_cast<int>(t));
        std::vector<int> next;
        for (int t : bar)
          if (tiles_[t].picture != picture) next.push_back(t);
        for (int t : targets) onBoard[t] = false;
        const bool won = Search(onBoard, next, undos, hints - 1);
        for (int t : targets) onBoard[t] = true;
        if (won) return true;
      }
    }
    if (undos > 0 && !bar.empty()) {
      std::vector<int> next(bar.begin(), bar.end() - 1);
      onBoard[bar.back()] = true;
      const bool won = Search(onBoard, next, undos - 1, hints);
      onBoard[bar.back()] = false;
      if (won) return true;
    }
    lost_.insert(key);
    return false;
  }

  std::vector<PlainTile> tiles_;
  int undos_, hints_;
  std::set<std::tuple<std::vector<bool>, std::vector<int>, int, int>> lost_;
};

// A tiny random deal: up to eight layers over a 3 x 2 corner of the grid (deep enough that
// the bar can overflow), a multiple of three tiles, every picture in triples.
std::vector<SolverDeal::Tile> TinyDeal(std::mt19937& random) {
  const int cells[] = {0, 1, 9, 10, 18, 19};
  std::vector<SolverDeal::Tile> tiles;
  for (int depth = 0; depth < 8; ++depth) {
    for (int cell : cells) {
      if (random() % 100 < 55) tiles.push_back({depth, cell, 0});
    }
  }
  std::shuffle(tiles.begin(), tiles.end(), random);
  tiles.resize(std::min<size_t>(tiles.size() - tiles.size() % 3, 21));
  const int kinds = 3 + static_cast<int>(random() % 5);
  std::vector<int> pictures;
  for (size_t j = 0; j < tiles.size() / 3; ++j)
    for (int r = 0; r < 3; ++r) pictures.push_back(static_cast<int>(j) % kinds);
  std::shuffle(pictures.begin(), pictures.end(), random);
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i].picture = pictures[i];
  return tiles;
}

// The search in one plain order, and with restarts every few nodes: a restart that remembered a
// state as lost before it was searched through would turn a win into "unwinnable" here.
constexpr uint64_t kRestartSettings[] = {0, 3, SolveLimits{}.restartNodes};

SolveLimits WithRestarts(uint64_t restartNodes) {
  SolveLimits limits;
  limits.restartNodes = restartNodes;
  return limits;
}

TEST(DealSolver, AgreesWithExhaustiveSearchOnTinyDeals) {
  for (const uint64_t restartNodes : kRestartSettings) {
    std::mt19937 random(20261224);
    int winnable = 0, unwinnable = 0;
    for (int round = 0; round < 400; ++round) {
      const SolverDeal deal = SolverDeal::FromTiles(TinyDeal(random));
      const bool expected = BruteForce(solver_test::PlainTiles(deal)).Winnable();
      const SolveResult result = DealSolver(deal).Solve(WithRestarts(restartNodes));
      const std::string where = "restarts every " + std::to_string(restartNodes) + ", round " + std::to_string(round);
      ASSERT_NE(result.verdict, Verdict::kUnknown) << where;
      ASSERT_EQ(result.verdict == Verdict::kWinnable, expected) << where;
      if (expected) {
        std::string why;
        ASSERT_TRUE(solver_test::ReplayWins(solver_test::PlainTiles(deal), Taps(result), &why)) << where << ": " << why;
      }
      (expected ? winnable : unwinnable)++;
    }
    // The table holds both answers in numbers, or it would not test much.
    EXPECT_GT(winnable, 50);
    EXPECT_GT(unwinnable, 20);
  }
}

// The same with undos and hints: the search with items left (no pruning, the bar order in the
// memo) agrees with the plain search on the deals that cannot be won bare.
TEST(DealSolver, AgreesWithExhaustiveSearchWithUndosAndHints) {
  std::mt19937 random(77);
  int rescued = 0, checked = 0;
  for (int round = 0; round < 400 && checked < 25; ++round) {
    const SolverDeal deal = SolverDeal::FromTiles(TinyDeal(random));
    if (DealSolver(deal).Solve({}).verdict != Verdict::kUnwinnable) continue;
    ++checked;
    for (const PlayState::Items items :
         {PlayState::Items{1, 0, 0}, PlayState::Items{2, 0, 0}, PlayState::Items{0, 1, 0}, PlayState::Items{1, 1, 0}}) {
      const bool expected = BruteForce(solver_test::PlainTiles(deal), items.undo, items.hint).Winnable();
      for (const uint64_t restartNodes : kRestartSettings) {
        const SolveResult result = DealSolver(deal).Solve(WithRestarts(restartNodes), items);
        ASSERT_NE(result.verdict, Verdict::kUnknown) << "round " << round;
        ASSERT_EQ(result.verdict == Verdict::kWinnable, expected)
            << "round " << round << ", " << items.undo << " undos, " << items.hint << " hints, restarts every "
            << restartNodes;
      }
      rescued += expected;
    }
  }
  EXPECT_EQ(checked, 25);
  EXPECT_GT(rescued, 0);  // items do win some of them
}

TEST(DealSolver, AnswersUnknownWhenTheBudgetRunsOut) {
  const SolverDeal deal = SolverDeal::FromRecord(solver_test::PackagedStage(1, 20), 1);
  SolveLimits tight;
  tight.maxNodes = 10;  // a win takes a node per tap, ninety of them
  const SolveResult cut = DealSolver(deal).Solve(tight);
  EXPECT_EQ(cut.verdict, Verdict::kUnknown);
  EXPECT_TRUE(cut.moves.empty());
  EXPECT_LE(cut.nodes, 11u);
  const ItemSolveResult items = DealSolver(deal).SolveLeastItems(tight, 1);
  EXPECT_EQ(items.verdict, Verdict::kUnknown);

  const SolveResult full = DealSolver(deal).Solve({});
  EXPECT_EQ(full.verdict, Verdict::kWinnable);

  // A time budget: in the plain order alone, seed 6 of the towers keeps the search busy for
  // millions of nodes.
  const StageSaveData towers = solver_test::StageFile("tests/solver/data/Stage_towers_200");
  SolveLimits brief;
  brief.maxSeconds = 0.01;
  brief.restartNodes = 0;
  const SolveResult timed = DealSolver(SolverDeal::FromRecord(towers, 6), 6).Solve(brief);
  EXPECT_EQ(timed.verdict, Verdict::kUnknown);
  EXPECT_LT(timed.nodes, SolveLimits{}.maxNodes);
}

// The least items: the towers cannot be won bare; whatever the solver finds with items is a
// real win that spends exactly what it reports, and no smaller total wins.
TEST(DealSolver, LeastItemsWinAndNoFewerDo) {
  const SolverDeal deal = TwoTowers();
  const uint64_t seed = 7;
  DealSolver solver(deal, seed);
  const ItemSolveResult least = solver.SolveLeastItems({}, 3);
  ASSERT_EQ(least.verdict, Verdict::kWinnable);
  EXPECT_GT(least.least.Total(), 0);

  PlayState replay(deal, least.least);
  for (const SolverMove& move : least.moves) {
    bool done = false;
    switch (move.kind) {
      case SolverMove::Kind::kTap:
        done = replay.Tap(move.tile);
        break;
      case SolverMove::Kind::kUndo:
        done = replay.Undo();
        break;
      case SolverMove::Kind::kHint:
        done = replay.Hint();
        break;
      case SolverMove::Kind::kShuffle: {
        qe::Random random(solver_random::ShuffleSeed(seed, replay.ShufflesUsed()));
        done = replay.Shuffle(random);
        break;
      }
    }
    ASSERT_TRUE(done);
  }
  EXPECT_EQ(replay.GetOutcome(), PlayState::Outcome::kWon);
  EXPECT_EQ(replay.ItemsLeft().Total(), 0);

  for (int undo = 0; undo < least.least.Total(); ++undo) {
    for (int hint = 0; undo + hint < least.least.Total(); ++hint) {
      const PlayState::Items fewer{undo, hint, least.least.Total() - 1 - undo - hint};
      EXPECT_EQ(solver.Solve({}, fewer).verdict, Verdict::kUnwinnable)
          << fewer.undo << " undo " << fewer.hint << " hint " << fewer.shuffle << " shuffle";
    }
  }
}

// Every packaged stage of chapter 1 answers on a few deals, and each win replays.
TEST(DealSolver, AnswersOnThePackagedStages) {
  for (int level = 1; level <= 20; ++level) {
    const StageSaveData record = solver_test::PackagedStage(1, level);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      const SolverDeal deal = SolverDeal::FromRecord(record, seed);
      const SolveResult result = DealSolver(deal, seed).Solve({});
      ASSERT_NE(result.verdict, Verdict::kUnknown) << "1-" << level << " seed " << seed;
      if (result.verdict == Verdict::kWinnable) {
        std::string why;
        EXPECT_TRUE(solver_test::ReplayWins(solver_test::PlainTiles(deal), Taps(result), &why))
            << "1-" << level << " seed " << seed << ": " << why;
      }
    }
  }
}

// Twenty towers of ten and 23 kinds: the deals on which one plain order searched for millions of
// nodes (seed 6 for more than twenty million without an answer) are each answered within 200,000
// nodes, and every win found after restarts is a real one.
TEST(DealSolver, AnswersEveryTowersDeal) {
  const StageSaveData towers = solver_test::StageFile("tests/solver/data/Stage_towers_200");
  SolveLimits limits;
  limits.maxNodes = 200'000;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    const SolverDeal deal = SolverDeal::FromRecord(towers, seed);
    const SolveResult result = DealSolver(deal, seed).Solve(limits);
    ASSERT_EQ(result.verdict, Verdict::kWinnable) << "seed " << seed;
    std::string why;
    EXPECT_TRUE(solver_test::ReplayWins(solver_test::PlainTiles(deal), Taps(result), &why))
        << "seed " << seed << ": " << why;
  }
}

}  // namespace
