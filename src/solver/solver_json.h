#pragma once
// The answers of the solver and the simulator as JSON text, for tools (`quenlode-stage solve
// --json` and the like). Kept apart so that the JSON library stays out of the solver's headers.
//
// solve:    {"stage", "seed", "tiles", "layers", "kinds", "verdict", "nodes", "seconds",
//            "taps": [{"depth", "cell", "picture"}], and with items
//            "items": {"verdict", "max", "undo", "hint", "shuffle", "nodes", "seconds",
//                      "moves": [{"tap": {"depth", "cell"}} | {"item": "undo" | "hint" | "shuffle"}]}}
// simulate: {"stage", "policy", "deals", "seed", "threads",
//            "withoutItems": RATE, "withItems": RATE}
//            RATE = {"items": {"undo", "hint", "shuffle"}, "wins", "rate", "low", "high",
//                    "averageTaps", "seconds"}
#include <cstdint>
#include <optional>
#include <string>

#include "solver/deal_solver.h"
#include "solver/simulator.h"
#include "solver/solver_deal.h"

struct StageLabel {
  int chapter = 0;
  int level = 0;
  std::string Text() const;  // "1-3"
};

std::string SolveJson(const StageLabel& stage, uint64_t seed, const SolverDeal& deal, const SolveResult& solved,
                      const std::optional<ItemSolveResult>& items);

std::string SimulateJson(const StageLabel& stage, const SimulationOptions& options,
                         const SimulationResult& withoutItems, const SimulationOptions& itemOptions,
                         const SimulationResult& withItems);
