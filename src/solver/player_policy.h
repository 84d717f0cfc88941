#pragma once
// How simulated players choose their next tap.
//   random   any free tile, uniformly
//   greedy   a tile that completes a triple when there is one, else a tile of a picture already
//            in the bar, else the tile that frees the most tiles (ties broken at random)
//   careful  greedy's candidates, each looked at two taps deep; the tap whose best follow-up
//            leaves the healthiest bar wins (a lost or dead end counts as worst)
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/random.h"
#include "solver/overflow_check.h"
#include "solver/play_state.h"

enum class PolicyKind { kRandom, kGreedy, kCareful };

std::optional<PolicyKind> ParsePolicy(std::string_view name);
const char* PolicyName(PolicyKind kind);
const std::vector<PolicyKind>& AllPolicies();

class PlayerPolicy {
 public:
  explicit PlayerPolicy(PolicyKind kind) : kind_(kind) {}

  // The tile to tap next, or -1 when no tile is free.
  int ChooseTap(PlayState& state, qe::Random& random);

 private:
  // Free tiles in greedy's order of preference, best first; ties shuffled with `random`. The
  // list lives until the next call.
  const std::vector<int>& GreedyOrder(const PlayState& state, qe::Random& random);
  // How good a state looks to a careful player, `plies` more taps ahead.
  int LookAhead(PlayState& state, int plies);
  int Health(const PlayState& state);

  struct Scored {
    int score;     // lower first
    int position;  // among equal scores, the shuffled order
    int tile;
    auto operator<=>(const Scored&) const = default;
  };

  PolicyKind kind_;
  OverflowScratch scratch_;
  // Working lists kept across taps and deals, so that choosing a tap allocates nothing once
  // they have grown to the board's free tiles.
  std::vector<Scored> greedy_;
  std::vector<int> order_;
  std::vector<std::vector<std::pair<int, int>>> lookAhead_;  // per ply
};
