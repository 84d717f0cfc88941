#include "editor/stage_difficulty.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/g_tile.h"
#include "solver/deal_solver.h"
#include "solver/solver_deal.h"
#include "solver/solver_random.h"

namespace {

// The words follow docs/difficulty-curve.md, where greedy's win rate is the yardstick and a
// stage's target is base(c) - rise(l), base(c) = 97 - 4.5 (c - 1):
// - easy, 85 % and more: where the first three chapters start (bases 97, 92.5, 88) and most of
//   chapter 1, the teaching chapter; a player wins nearly every time.
// - fair, 60 to 85 %: the bulk of the curve, the bases of chapters 4 to 9 (83.5 down to 61).
// - hard, 35 to 60 %: the last chapters' ordinary stages (bases 56.5 to 47.5, less their rise)
//   and the very hard levels (16 points and more below the base) of the middle chapters.
// - brutal, under 35 %: harder than anything but the last levels of the last three chapters
//   (10-20 aims at 34.5, 11-20 at 30, 12-20 at 25.5 %).
constexpr double kEasyFrom = 0.85;
constexpr double kFairFrom = 0.60;
constexpr double kHardFrom = 0.35;

bool IsStopped(const std::stop_token& stop) { return stop.stop_requested(); }

int Percent(double share) { return static_cast<int>(std::lround(share * 100)); }

}  // namespace

StageSaveData StageDifficulty::AsPlayed(const StageSaveData& record) {
  StageSaveData saved = record;
  GTile::DefragmentationSaveLayer(saved);
  return SolverDeal::AsBuilt(saved);
}

int StageDifficulty::TileCount(const StageSaveData& asPlayed) {
  int count = 0;
  if (!asPlayed.layerInfo) return 0;
  for (const StageSaveData::Layer& layer : *asPlayed.layerInfo)
    if (layer.cells) count += static_cast<int>(layer.cells->size());
  return count;
}

DifficultyVerdict StageDifficulty::Analyse(const StageSaveData& record, std::stop_token stop,
                                           const DifficultyOptions& options) {
  return AnalysePlayed(AsPlayed(record), std::move(stop), options);
}

DifficultyVerdict StageDifficulty::AnalysePlayed(const StageSaveData& asPlayed, std::stop_token stop,
                                                 const DifficultyOptions& options) {
  DifficultyVerdict verdict;
  verdict.tiles = TileCount(asPlayed);
  const int remainder = verdict.tiles % PlayState::kTriple;
  if (verdict.tiles <= 0 || remainder != 0) {
    verdict.tilesMissing = PlayState::kTriple - remainder;
    return verdict;
  }
  auto cancelled = [&verdict] {
    verdict.status = DifficultyVerdict::Status::kCancelled;
    return verdict;
  };

  // Greedy first: it is cheap, and each of its wins settles a solver deal without a search.
  const int greedyDeals = std::max(options.greedyDeals, 0);
  const int solveDeals = std::max(options.solveDeals, 0);
  // Only the deals the solver will look at need remembering.
  std::vector<uint8_t> greedyWon(solveDeals, 0);
  int wins = 0;
  for (int i = 0; i < greedyDeals; ++i) {
    if (IsStopped(stop)) return cancelled();
    const uint64_t seed = solver_random::DealSeed(options.seed, i);
    const SolverDeal deal = SolverDeal::FromRecord(asPlayed, seed);
    const bool won = PlayDeal(deal, PolicyKind::kGreedy, {}, seed).won;
    if (i < solveDeals) greedyWon[i] = won ? 1 : 0;
    wins += won ? 1 : 0;
  }
  verdict.greedy = MakeWinRate(wins, greedyDeals);

  SolveLimits limits;
  limits.maxNodes = options.nodesPerDeal;
  // A budget of tens of thousands of states needs a few MiB at most, not the default arena.
  limits.maxMemoryBytes = size_t{32} << 20;
  for (int i = 0; i < solveDeals; ++i) {
    if (IsStopped(stop)) return cancelled();
    if (greedyWon[i]) {
      ++verdict.winnable;
      continue;
    }
    const uint64_t seed = solver_random::DealSeed(options.seed, i);
    const SolverDeal deal = SolverDeal::FromRecord(asPlayed, seed);
    const SolveResult solved = DealSolver(deal, seed).Solve(limits);
    verdict.solverNodes += solved.nodes;
    switch (solved.verdict) {
      case Verdict::kWinnable:
        ++verdict.winnable;
        break;
      case Verdict::kUnwinnable:
        ++verdict.unwinnable;
        break;
      case Verdict::kUnknown:
        ++verdict.unknown;
        break;
    }
  }
  verdict.status = DifficultyVerdict::Status::kAnalysed;
  verdict.word = WordFor(verdict);
  return verdict;
}

DifficultyWord StageDifficulty::WordFor(const DifficultyVerdict& verdict) {
  const WinRate& greedy = verdict.greedy;
  // A greedy win is a winnable deal too. A deal the budget left open might be won, so it keeps
  // the word off "unwinnable": that word is only said when it is proven.
  if (verdict.winnable == 0 && greedy.wins == 0 && verdict.unwinnable > 0 && verdict.unknown == 0)
    return DifficultyWord::kUnwinnable;
  if (greedy.deals <= 0) return DifficultyWord::kNone;
  if (greedy.rate >= kEasyFrom) return DifficultyWord::kEasy;
  if (greedy.rate >= kFairFrom) return DifficultyWord::kFair;
  if (greedy.rate >= kHardFrom) return DifficultyWord::kHard;
  return DifficultyWord::kBrutal;
}

const char* StageDifficulty::WordName(DifficultyWord word) {
  switch (word) {
    case DifficultyWord::kNone:
      return "";
    case DifficultyWord::kEasy:
      return "Easy";
    case DifficultyWord::kFair:
      return "Fair";
    case DifficultyWord::kHard:
      return "Hard";
    case DifficultyWord::kBrutal:
      return "Brutal";
    case DifficultyWord::kUnwinnable:
      return "Unwinnable";
  }
  return "";
}

std::string StageDifficulty::CountLine(int tiles) {
  const int remainder = tiles % PlayState::kTriple;
  if (tiles > 0 && remainder == 0) return fmt::format("Tiles {} (multiple of 3)", tiles);
  return fmt::format("Tiles {} (needs {} more)", tiles, PlayState::kTriple - remainder);
}

std::string StageDifficulty::PendingText(int tiles) {
  if (tiles <= 0 || tiles % PlayState::kTriple != 0) return CountLine(tiles);
  return CountLine(tiles) + "\nchecking...";
}

std::string StageDifficulty::Text(const DifficultyVerdict& verdict) {
  std::string text = CountLine(verdict.tiles);
  switch (verdict.status) {
    case DifficultyVerdict::Status::kCounted:
      return text;
    case DifficultyVerdict::Status::kCancelled:
      return text + "\ncancelled";
    case DifficultyVerdict::Status::kAnalysed:
      break;
  }
  text += fmt::format("\nWinnable {}/{} deals", verdict.winnable, verdict.SolvedDeals());
  if (verdict.unknown > 0) text += fmt::format(", {} unknown", verdict.unknown);
  const WinRate& g = verdict.greedy;
  text += fmt::format(" - greedy wins {} % ({}-{})", Percent(g.rate), Percent(g.low), Percent(g.high));
  text += '\n';
  text += WordName(verdict.word);
  // Shipped stages keep 99 % of their deals winnable: a proven loss is worth saying even when the
  // word is mild.
  if (verdict.unwinnable > 0 && verdict.word != DifficultyWord::kUnwinnable)
    text += fmt::format(" - {} of {} deals cannot be won", verdict.unwinnable, verdict.SolvedDeals());
  return text;
}
