/*
 * Builds the JSON answers for a solved deal and for a pair of simulation runs. Small helpers make
 * the parts that recur (item counts, taps, rates), and SolveJson and SimulateJson assemble them
 * and dump the text. The ordered JSON type keeps keys in the order they are added, so the order of
 * statements here is the order in the output.
 */
#include "solver/solver_json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json ItemsJson(const PlayState::Items& items) {
  return {{"undo", items.undo}, {"hint", items.hint}, {"shuffle", items.shuffle}};
}

// The tile is an index into this deal's sorted tiles, so the moves must come from solving the same
// deal.
Json TapJson(const SolverDeal& deal, int tile) {
  const SolverDeal::Tile& t = deal.TileAt(tile);
  return {{"depth", t.depth}, {"cell", t.cell}};
}

const char* ItemName(SolverMove::Kind kind) {
  switch (kind) {
    case SolverMove::Kind::kUndo:
      return "undo";
    case SolverMove::Kind::kHint:
      return "hint";
    case SolverMove::Kind::kShuffle:
      return "shuffle";
    case SolverMove::Kind::kTap:
      break;
  }
  return "tap";
}

// The items shown are the stock each deal starts with, not what was spent.
Json RateJson(const PlayState::Items& items, const SimulationResult& result) {
  const WinRate& r = result.winRate;
  return {{"items", ItemsJson(items)},
          {"wins", r.wins},
          {"rate", r.rate},
          {"low", r.low},
          {"high", r.high},
          {"averageTaps", result.averageTaps},
          {"seconds", result.seconds}};
}

}  // namespace

std::string StageLabel::Text() const { return fmt::format("{}-{}", chapter, level); }

std::string SolveJson(const StageLabel& stage, uint64_t seed, const SolverDeal& deal, const SolveResult& solved,
                      const std::optional<ItemSolveResult>& items) {
  Json taps = Json::array();
  for (const SolverMove& move : solved.moves) {
    Json tap = TapJson(deal, move.tile);
    tap["picture"] = deal.TileAt(move.tile).picture;
    taps.push_back(std::move(tap));
  }
  Json out{{"stage", stage.Text()},     {"seed", seed},
           {"tiles", deal.TileCount()}, {"layers", deal.LayerCount()},
           {"kinds", deal.KindCount()}, {"verdict", VerdictName(solved.verdict)},
           {"nodes", solved.nodes},     {"seconds", solved.seconds},
           {"taps", std::move(taps)}};
  if (items) {
    // An explicit array, so that a result without moves prints as [] and not as null.
    Json moves = Json::array();
    for (const SolverMove& move : items->moves) {
      if (move.kind == SolverMove::Kind::kTap)
        moves.push_back({{"tap", TapJson(deal, move.tile)}});
      else
        moves.push_back({{"item", ItemName(move.kind)}});
    }
    Json least{{"verdict", VerdictName(items->verdict)}, {"max", items->maxItems}};
    // Merges undo, hint and shuffle straight into this object, after "max", instead of nesting
    // them.
    least.update(ItemsJson(items->least));
    least["nodes"] = items->nodes;
    least["seconds"] = items->seconds;
    least["moves"] = std::move(moves);
    out["items"] = std::move(least);
  }
  return out.dump();
}

// Policy, deals and seed are printed from the first options only, so the run with items must share
// them for the answer to describe both. The thread count comes from the result, where 0 has
// already been resolved to a real number.
std::string SimulateJson(const StageLabel& stage, const SimulationOptions& options,
                         const SimulationResult& withoutItems, const SimulationOptions& itemOptions,
                         const SimulationResult& withItems) {
  const Json out{{"stage", stage.Text()},
                 {"policy", PolicyName(options.policy)},
                 {"deals", options.deals},
                 {"seed", options.seed},
                 {"threads", withoutItems.threads},
                 {"withoutItems", RateJson(options.items, withoutItems)},
                 {"withItems", RateJson(itemOptions.items, withItems)}};
  return out.dump();
}
