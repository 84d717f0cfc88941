/*
 * Estimates how often a policy wins a stage by playing many seeded deals. Simulate prepares the
 * record once, then ParallelFor builds each deal and plays it with PlayDeal. A deal's seed comes
 * from the run's seed and its index, and its result goes to its own slot. The sums are taken after
 * the threads join, so the thread count does not affect them.
 */
#include "solver/simulator.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "board/g_data.h"
#include "board/item_rules.h"
#include "solver/solver_random.h"

namespace {

constexpr double kZ95 = 1.959963984540054;  // two-sided 95 % of the normal distribution
constexpr int kStagesPerChapter = GData::stageLimit;

bool HasSafeTap(const PlayState& state) {
  // With six in the bar, only the third tile of a picture can land without filling it. With no
  // free tile the answer is false.
  const bool roomLeft = state.BarSize() < PlayState::kBarSlots - 1;
  bool safe = false;
  state.ForEachFree(
      [&](int t) { safe = safe || roomLeft || state.BarCount(state.Picture(t)) == PlayState::kTriple - 1; });
  return safe;
}

}  // namespace

PlayResult PlayDeal(const SolverDeal& deal, PolicyKind policy, PlayState::Items items, uint64_t dealSeed) {
  PlayState state(deal, items);
  PlayerPolicy player(policy);
  qe::Random random(solver_random::PlayerSeed(dealSeed));
  PlayResult result;
  while (state.GetOutcome() == PlayState::Outcome::kPlaying) {
    if (state.ItemsLeft().Total() > 0 && !HasSafeTap(state)) {
      qe::Random shuffleRandom(solver_random::ShuffleSeed(dealSeed, state.ShufflesUsed()));
      // At most one item is spent per pass, then the bar is judged again. With six different
      // pictures held, Hint refuses and the shuffles go before any undo. If all three refuse, the
      // player taps anyway.
      if (state.Hint(&random) || state.Shuffle(shuffleRandom) || state.Undo()) continue;
    }
    const int tile = player.ChooseTap(state, random);
    if (tile < 0) break;  // nothing free: cannot happen on a board built by the cover rule
    state.Tap(tile);
    // Tiles taken by a hint are not counted, while taps later undone are.
    ++result.taps;
  }
  result.won = state.GetOutcome() == PlayState::Outcome::kWon;
  const PlayState::Items& left = state.ItemsLeft();
  result.itemsUsed = {items.undo - left.undo, items.hint - left.hint, items.shuffle - left.shuffle};
  return result;
}

PlayState::Items StarterItems(int chapter, int level) {
  const int stage = level + (std::max(chapter, 1) - 1) * kStagesPerChapter;
  const auto stock = [stage](int a_nItem) {
    return stage >= item_rules::UnlockStage(a_nItem) ? item_rules::kUnlockGift : 0;
  };
  // The order is that of ItemStock's fields: undo, hint, shuffle.
  return {stock(0), stock(1), stock(2)};
}

WinRate MakeWinRate(int wins, int deals) {
  WinRate rate;
  rate.deals = deals;
  rate.wins = wins;
  if (deals <= 0) return rate;
  const double n = deals;
  const double p = wins / n;
  const double z2 = kZ95 * kZ95;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  rate.rate = p;
  // No wins in 10 deals still gives a range, 0 to about 0.28. There centre equals half, and the
  // clamp keeps rounding from going below 0.
  rate.low = std::max(0.0, centre - half);
  rate.high = std::min(1.0, centre + half);
  return rate;
}

int ResolveThreads(int threads) {
  if (threads > 0) return threads;
  // hardware_concurrency may return 0 when the count is unknown.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

SimulationResult Simulate(const StageSaveData& record, const SimulationOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  SimulationResult result;
  const int deals = std::max(options.deals, 0);
  result.threads = ResolveThreads(options.threads);
  result.wonDeals.assign(deals, 0);
  std::vector<int> taps(deals, 0);
  const StageSaveData built = SolverDeal::AsBuilt(record);
  ParallelFor(deals, result.threads, [&](int i) {
    const uint64_t dealSeed = solver_random::DealSeed(options.seed, static_cast<uint64_t>(i));
    const SolverDeal deal = SolverDeal::FromRecord(built, dealSeed);
    const PlayResult played = PlayDeal(deal, options.policy, options.items, dealSeed);
    // Threads may write neighbouring bytes without a lock, which the packed bits of a bool vector
    // would not allow.
    result.wonDeals[i] = played.won;
    taps[i] = played.taps;
  });
  int wins = 0;
  long long totalTaps = 0;
  for (int i = 0; i < deals; ++i) {
    wins += result.wonDeals[i];
    totalTaps += taps[i];
  }
  result.winRate = MakeWinRate(wins, deals);
  result.averageTaps = deals > 0 ? static_cast<double>(totalTaps) / deals : 0;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}
