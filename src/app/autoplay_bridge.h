#pragma once
// The scripted driver's autoplay on the real play scene: the simulated players of the solver
// (random, greedy, careful) choosing taps on the board the scene shows.
//
// It lives in app/ because it is the one layer that sees both sides: the play scene (the board
// controller's layers in board/, the bar in play/) and the solver's policies (solver/, which the
// menus cannot see); the driver below the game reaches it through qe::AutoplayPort.
//
// At every choice the policy's view is made afresh from the scene: the tiles on the board with
// their layer, cell and picture, and the pictures in the bar. The tiles then stand in the same
// board order as in the solver's deal of the stage, and the player's random source is the one
// the simulator gives the deal of that seed, so a policy makes the same taps here as in the
// simulator on the same deal.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/random.h"
#include "platform/driver/autoplay_port.h"
#include "solver/player_policy.h"
#include "solver/solver_deal.h"

class StageTileHandler;
class InventoryHandler;

namespace quenlode {

// The policy's view of a board: the deal of the tiles on it, and the bar to fill in first.
struct BoardView {
  SolverDeal deal;
  std::vector<int> barTiles;               // deal indices of the stand-ins of the bar's tiles, in bar order
  std::vector<int> sceneLayer, sceneCell;  // per deal tile: where it stands in the scene (-1: a bar tile)
};

// Reads the view of the board and bar as they stand. Pictures are indices into the board
// controller's tile set, as the stage's construction deals them. Empty deal and `error` set when
// the scene holds no board.
BoardView ReadBoardView(const StageTileHandler& stage, const InventoryHandler& bar, std::string& error);

class PolicyBridge : public qe::AutoplayPort {
 public:
  // The seed of the deal being played: the player's random source is the simulator's for it.
  // Until it is set, the engine's seed.
  void setDealSeed(uint64_t seed) { dealSeed_ = seed; }

  bool knowsPolicy(std::string_view policy) const override;
  std::string policies() const override;
  bool begin(std::string_view policy, std::string& error) override;
  Phase phase() override;
  std::string busyReason() override;
  std::optional<Choice> choose() override;
  int tilesOnBoard() override;

 private:
  std::optional<uint64_t> dealSeed_;
  std::unique_ptr<PlayerPolicy> policy_;
  qe::Random random_;
  double stillSince_ = -1;  // game time since which no bar tile has moved
};

}  // namespace quenlode
