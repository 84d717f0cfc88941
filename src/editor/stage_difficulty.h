#pragma once
// How hard the stage being drawn is, as plain data: record in, verdict out, no scene objects.
// The editor's read-out runs it on a background thread after every edit (StageDifficultyReadout).
//
// The stage judged is the one a save or a test play of the record meets: the record cleaned the
// way the stage writer cleans it (layers without a tile dropped) and read the way the construction
// reads it. Its tile count is the board's count.
//
// For a count that is a positive multiple of three, the greedy player (docs/difficulty-curve.md's
// yardstick) plays `greedyDeals` deals, and the exact solver looks at the first `solveDeals` of the
// same deals. A deal greedy won is winnable without a search (its taps are a win); the solver only
// searches the others, each within a node budget, and a deal the budget leaves open is "unknown",
// never guessed. A stop token is checked between deals, so a stale request ends early.
#include <cstdint>
#include <stop_token>
#include <string>

#include "board/save_data.h"
#include "solver/simulator.h"

struct DifficultyOptions {
  // Deal i has seed `seed` + i, for the solver and the player alike, so `quenlode-stage solve
  // --seed` reproduces any of them.
  uint64_t seed = 1;
  int solveDeals = 24;
  int greedyDeals = 200;
  // Nodes the solver may expand per deal. Designer-sized stages of chapter 1 are solved in about
  // one node per tile, so this leaves room for awkward shapes while 24 deals that all run to it
  // still stay under about half a second on one core (bench/stage_difficulty_bench.cpp).
  uint64_t nodesPerDeal = 20'000;
};

// The word for a stage, from greedy's win rate (thresholds in stage_difficulty.cpp).
enum class DifficultyWord { kNone, kEasy, kFair, kHard, kBrutal, kUnwinnable };

struct DifficultyVerdict {
  enum class Status {
    kCounted,    // the count is no positive multiple of three: nothing more was looked at
    kAnalysed,   // every deal was played and solved
    kCancelled,  // the stop token ended it; only the count holds
  };
  Status status = Status::kCounted;
  int tiles = 0;
  int tilesMissing = 0;  // tiles to add for the next multiple of three; 0 when it is one
  // The solved deals: proven winnable, proven unwinnable, left open by the budget.
  int winnable = 0, unwinnable = 0, unknown = 0;
  uint64_t solverNodes = 0;
  WinRate greedy;
  DifficultyWord word = DifficultyWord::kNone;

  int SolvedDeals() const { return winnable + unwinnable + unknown; }
};

class StageDifficulty {
 public:
  // The record as a save and a test play meet it (see above): cleared layers dropped, the rest
  // in depth order.
  static StageSaveData AsPlayed(const StageSaveData& record);
  // The tiles of a record that AsPlayed gave.
  static int TileCount(const StageSaveData& asPlayed);

  // The whole analysis of a record as drawn.
  static DifficultyVerdict Analyse(const StageSaveData& record, std::stop_token stop,
                                   const DifficultyOptions& options = {});
  // The same for a record that AsPlayed already gave.
  static DifficultyVerdict AnalysePlayed(const StageSaveData& asPlayed, std::stop_token stop,
                                         const DifficultyOptions& options = {});

  // The word for an analysed verdict: from greedy's win rate, or "unwinnable" when every solved
  // deal is proven lost and greedy won none of its deals either.
  static DifficultyWord WordFor(const DifficultyVerdict& verdict);
  static const char* WordName(DifficultyWord word);  // "Easy", ... ; "" for kNone

  // The read-out's lines: the count line alone, the count with "checking...", or the verdict.
  static std::string CountLine(int tiles);
  static std::string PendingText(int tiles);
  static std::string Text(const DifficultyVerdict& verdict);
};
