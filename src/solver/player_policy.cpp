#include "solver/player_policy.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kLookAheadPlies = 2;  // the tap itself and one after it
constexpr int kBranches = 6;        // greedy's best few; a player weighs only a handful of taps
constexpr int kWonValue = 1'000'000;
constexpr int kLostValue = -1'000'000;
constexpr int kDeadValue = -500'000;  // not lost yet, but no triple can be completed in time

}  // namespace

std::optional<PolicyKind> ParsePolicy(std::string_view name) {
  for (PolicyKind kind : AllPolicies())
    if (name == PolicyName(kind)) return kind;
  return std::nullopt;
}

const char* PolicyName(PolicyKind kind) {
  switch (kind) {
    case PolicyKind::kRandom:
      return "random";
    case PolicyKind::kGreedy:
      return "greedy";
    case PolicyKind::kCareful:
      return "careful";
  }
  return "greedy";
}

const std::vector<PolicyKind>& AllPolicies() {
  static const std::vector<PolicyKind> all{PolicyKind::kRandom, PolicyKind::kGreedy, PolicyKind::kCareful};
  return all;
}

const std::vector<int>& PlayerPolicy::GreedyOrder(const PlayState& state, qe::Random& random) {
  greedy_.clear();
  state.ForEachFree([&](int t) {
    const int inBar = state.BarCount(state.Picture(t));
    greedy_.push_back({-(inBar * 1000 + state.FreedBy(t)), 0, t});
  });
  // Equal scores in a random order: the shuffle first, then a sort by score that keeps the
  // shuffled order among equals (by position, as a stable sort would, without its buffer).
  for (size_t i = 0; i < greedy_.size(); ++i)
    std::swap(greedy_[i], greedy_[random.range(0, static_cast<int>(greedy_.size()))]);
  for (size_t i = 0; i < greedy_.size(); ++i) greedy_[i].position = static_cast<int>(i);
  std::sort(greedy_.begin(), greedy_.end());
  order_.clear();
  for (const Scored& entry : greedy_) order_.push_back(entry.tile);
  return order_;
}

int PlayerPolicy::ChooseTap(PlayState& state, qe::Random& random) {
  if (kind_ == PolicyKind::kRandom) {
    order_.clear();
    state.ForEachFree([&](int t) { order_.push_back(t); });
    return order_.empty() ? -1 : order_[random.range(0, static_cast<int>(order_.size()))];
  }
  const std::vector<int>& order = GreedyOrder(state, random);
  if (order.empty()) return -1;
  if (kind_ == PolicyKind::kGreedy) return order.front();

  lookAhead_.resize(kLookAheadPlies);
  int best = order.front();
  int bestValue = INT_MIN;
  for (size_t i = 0; i < order.size() && i < static_cast<size_t>(kBranches); ++i) {
    PlayState::TapRecord record;
    state.Tap(order[i], &record);
    const int value = LookAhead(state, kLookAheadPlies - 1);
    state.Untap(order[i], record);
    if (value > bestValue) {
      bestValue = value;
      best = order[i];
    }
  }
  return best;
}

int PlayerPolicy::LookAhead(PlayState& state, int plies) {
  if (state.GetOutcome() == PlayState::Outcome::kWon) return kWonValue;
  if (state.GetOutcome() == PlayState::Outcome::kLost) return kLostValue;
  if (!CanClearBeforeOverflow(state, scratch_)) return kDeadValue;
  if (plies == 0) return Health(state);
  // The follow-ups in a fixed order, so looking ahead draws nothing from the player's source.
  // Each ply has its own list (made by ChooseTap, so that none moves while a shallower ply holds
  // its own).
  std::vector<std::pair<int, int>>& scored = lookAhead_[plies - 1];
  scored.clear();
  state.ForEachFree(
      [&](int t) { scored.emplace_back(-(state.BarCount(state.Picture(t)) * 1000 + state.FreedBy(t)), t); });
  std::sort(scored.begin(), scored.end());
  int best = kLostValue;
  for (size_t i = 0; i < scored.size() && i < static_cast<size_t>(kBranches); ++i) {
    PlayState::TapRecord record;
    state.Tap(scored[i].second, &record);
    best = std::max(best, LookAhead(state, plies - 1));
    state.Untap(scored[i].second, record);
  }
  return best;
}

// Room in the bar matters most; then pictures of the bar that the free tiles can complete, then
// how many tiles are free to choose from.
int PlayerPolicy::Health(const PlayState& state) {
  int freeOf[256] = {};
  int freeCount = 0;
  state.ForEachFree([&](int t) {
    ++freeOf[state.Picture(t)];
    ++freeCount;
  });
  int completable = 0;
  for (uint16_t t : state.Bar()) {
    const int p = state.Picture(t);
    completable += freeOf[p] >= PlayState::kTriple - state.BarCount(p);
  }
  return -100 * state.BarSize() + 20 * completable + freeCount;
}
