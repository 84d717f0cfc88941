/*
 * Adds the subcommands solve, simulate and report to the tool's command line and runs the one that
 * was given. They share one Options object, which the parser fills through references taken in the
 * constructor, so Parsed and Run mean something only after the app has parsed. Solve searches one
 * seeded deal; simulate plays many deals with one policy, once without items and once with them;
 * report does both kinds of work for each stage of a folder, then draws a plot and prints a table
 * or JSON. Results go to stdout and complaints to stderr, so JSON output stays parseable.
 */
#include "solve_command.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "board/g_data.h"
#include "board/printable_text.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "chapter_plot.h"
#include "solver/deal_solver.h"
#include "solver/simulator.h"
#include "solver/solver_json.h"
#include "solver/solver_random.h"

namespace {

constexpr int kOk = 0;
constexpr int kProblem = 1;     // a file the tool cannot use
constexpr int kBadCommand = 2;  // the command line asks for what the tool cannot do

// Returns the status so that a caller can refuse in one return statement. The callers do so before
// they load a stage, so a bad option costs no work.
int Refuse(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return kBadCommand;
}

// A deal count of an option within `least` to kMaxDeals; else the refusal in error.
bool CheckDeals(const char* option, int count, int least, std::string& error) {
  // Both ends are allowed, and error is left as it was on success. With least 0, a count of 0
  // passes and -1 is refused; with least 1, 0 is refused too.
  if (count >= least && count <= kMaxDeals) return true;
  error = fmt::format("{}: expected {} to {} deals, got {}", option, least, kMaxDeals, count);
  return false;
}

// The label is taken from the numbers stored in the record, not from the file's name.
struct LoadedStage {
  std::string path;
  StageSaveData record;
  StageLabel label;
};

// Prints the reason itself when it fails, so callers only have to return kProblem.
std::optional<LoadedStage> LoadStage(const std::string& path) {
  const auto bytes = StageFileIO::ReadAllBytes(path, StageCodec::kMaxStoredBytes);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot read the file (missing, unreadable or too large)\n", path.c_str());
    return std::nullopt;
  }
  const StageCodec::Decoded decoded = StageCodec::Decode(*bytes, CExtension::BOM::HONOUR);
  // Both tests must come before the record is dereferenced below: a null stage is refused here as
  // well as a failed decode.
  if (!decoded.ok() || decoded.isNil) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(),
                 decoded.isNil ? "the file holds a null stage" : decoded.error.c_str());
    return std::nullopt;
  }
  return LoadedStage{path, *decoded.record, StageLabel{decoded.record->chapter, decoded.record->stageLevel}};
}

// A stage the simulated players can be given their items for: its chapter and level are a stage
// number, which they are counted from.
bool IsCountable(const LoadedStage& stage) {
  // Must pass before StarterItems is called. RunSolve gives no starter items and so takes a stage
  // with any label.
  if (GData::IsStageNumber(stage.label.chapter, stage.label.level)) return true;
  std::fprintf(stderr, "%s: the file holds stage %s; expected chapters 1 to %d and levels 1 to %d\n",
               PrintableText(stage.path).c_str(), stage.label.Text().c_str(), GData::maxChapter, GData::stageLimit);
  return false;
}

// Pads the number to five places so that columns line up: 0.5 gives " 50.0%" and 1 gives "100.0%",
// six characters each.
std::string Percent(double share) { return fmt::format("{:5.1f}%", share * 100); }

}  // namespace

// The parser keeps references to these fields, so the object must stay at one address from the
// constructor until parsing is over; holding it on the heap sees to that. A default here holds for
// each subcommand that does not set the field.
struct SolveCommands::Options {
  CLI::App* solve = nullptr;
  CLI::App* simulate = nullptr;
  CLI::App* report = nullptr;
  std::string path;
  uint64_t seed = 1;
  // Taken from the solver's own default, so that the two cannot drift apart.
  uint64_t budget = SolveLimits{}.maxNodes;
  double seconds = 0;
  // Negative means that no item search was asked for. 0 is a real request: the search runs with no
  // items allowed.
  int maxItems = -1;
  // The default matters to report only, as simulate requires --deals.
  int deals = 1000;
  int solveDeals = 100;
  std::string policy = "greedy";
  int threads = 0;
  // Empty lets PlotPath choose the name.
  std::string png;
  bool json = false;

  // report has no --seconds option, so seconds stays 0 there and its deals are searched without a
  // time limit.
  SolveLimits Limits() const {
    SolveLimits limits;
    limits.maxNodes = budget;
    limits.maxSeconds = seconds;
    return limits;
  }
  int RunSolve() const;
  int RunSimulate() const;
  int RunReport() const;
};

// The subcommand pointers belong to app, which must therefore outlive the use of this object.
// Several subcommands bind the same field, which is harmless as long as one of them is run per
// call of the tool.
SolveCommands::SolveCommands(CLI::App& app) : options_(std::make_unique<Options>()) {
  Options& o = *options_;
  o.solve = app.add_subcommand("solve", "Solve one deal of a stage: winnable, unwinnable or unknown, and how");
  o.solve->add_option("FILE", o.path, "stage file")->required();
  o.solve->add_option("--seed", o.seed, "seed of the random source that deals the pictures (default 1)");
  o.solve->add_option("--budget", o.budget, "most states to search before answering unknown");
  o.solve->add_option("--seconds", o.seconds, "most seconds to search (default: no limit)");
  o.solve->add_option("--items", o.maxItems, "also find the least undos, hints and shuffles that win, up to this many");
  o.solve->add_flag("--json", o.json, "print JSON");

  o.simulate = app.add_subcommand("simulate", "Win rate of a simulated player over many deals of a stage");
  o.simulate->add_option("FILE", o.path, "stage file")->required();
  o.simulate->add_option("--deals", o.deals, fmt::format("number of deals, 1 to {}", kMaxDeals))->required();
  o.simulate->add_option("--policy", o.policy, "random, greedy or careful (default greedy)");
  o.simulate->add_option("--seed", o.seed, "seed of the first deal; deal i has seed + i (default 1)");
  o.simulate->add_option("--threads", o.threads, "threads (default: every core)");
  o.simulate->add_flag("--json", o.json, "print JSON");

  o.report = app.add_subcommand("report", "Every stage of a chapter: size, winnable share, win rates; a PNG plot");
  o.report->add_option("CHAPTER_DIR", o.path, "chapter folder of stage files")->required();
  o.report->add_option("--deals", o.deals, fmt::format("deals per policy, 1 to {} (default 1000)", kMaxDeals));
  o.report->add_option("--solve-deals", o.solveDeals,
                       fmt::format("deals the solver judges per stage, 0 to {} (default 100)", kMaxDeals));
  o.report->add_option("--budget", o.budget, "most states per solved deal");
  o.report->add_option("--seed", o.seed, "seed of the first deal (default 1)");
  o.report->add_option("--threads", o.threads, "threads (default: every core)");
  o.report->add_option("--png", o.png,
                       "where to write the plot, in a folder that is there (default: report_<folder>.png here)");
  o.report->add_flag("--json", o.json, "print JSON instead of the table");
}

// Defined here because the unique_ptr can delete Options only where the type is complete.
SolveCommands::~SolveCommands() = default;

// A CLI::App converts to true once it was given on the command line.
bool SolveCommands::Parsed() const { return *options_->solve || *options_->simulate || *options_->report; }

// Expects Parsed() to be true: whatever is neither solve nor simulate runs as report.
int SolveCommands::Run() const {
  if (*options_->solve) return options_->RunSolve();
  if (*options_->simulate) return options_->RunSimulate();
  return options_->RunReport();
}

// An unwinnable or unknown deal still ends with kOk, because the verdict is a result and not a
// failure of the tool. Scripts have to read it from the output.
int SolveCommands::Options::RunSolve() const {
  const auto stage = LoadStage(path);
  if (!stage) return kProblem;
  const SolverDeal deal = SolverDeal::FromRecord(stage->record, seed);
  DealSolver solver(deal, seed);
  const SolveResult solved = solver.Solve(Limits());
  std::optional<ItemSolveResult> items;
  // The item search is handed the full limits again, not what the first search left of them.
  if (maxItems >= 0) items = solver.SolveLeastItems(Limits(), maxItems);
  if (json) {
    std::printf("%s\n", SolveJson(stage->label, seed, deal, solved, items).c_str());
    return kOk;
  }
  std::printf("stage %s, seed %llu: %d tiles, %d layers, %d kinds\n", stage->label.Text().c_str(),
              static_cast<unsigned long long>(seed), deal.TileCount(), deal.LayerCount(), deal.KindCount());
  std::printf("%s: %llu nodes in %.3f s\n", VerdictName(solved.verdict), static_cast<unsigned long long>(solved.nodes),
              solved.seconds);
  if (solved.verdict == Verdict::kWinnable) {
    std::printf("taps (layer:cell):");
    for (size_t i = 0; i < solved.moves.size(); ++i) {
      const SolverDeal::Tile& t = deal.TileAt(solved.moves[i].tile);
      // Starts a new indented line before taps 0, 12, 24 and so on, so 25 taps print as lines of
      // 12, 12 and 1.
      std::printf("%s%d:%d", i % 12 == 0 ? "\n  " : " ", t.depth, t.cell);
    }
    std::printf("\n");
  }
  // Three outcomes: kWinnable means the printed items are the least; moves without that verdict
  // are a win whose smaller totals were not settled; no moves at all leaves only the verdict to
  // print.
  if (items) {
    if (items->verdict == Verdict::kWinnable)
      std::printf("least items: %d undo, %d hint, %d shuffle (%llu nodes in %.3f s)\n", items->least.undo,
                  items->least.hint, items->least.shuffle, static_cast<unsigned long long>(items->nodes),
                  items->seconds);
    else if (!items->moves.empty())  // a win, but a budget ran out on some smaller total
      std::printf("items: %d undo, %d hint, %d shuffle win; fewer unknown (%llu nodes in %.3f s)\n", items->least.undo,
                  items->least.hint, items->least.shuffle, static_cast<unsigned long long>(items->nodes),
                  items->seconds);
    else
      std::printf("least items: %s with up to %d items (%llu nodes in %.3f s)\n", VerdictName(items->verdict),
                  items->maxItems, static_cast<unsigned long long>(items->nodes), items->seconds);
  }
  return kOk;
}

int SolveCommands::Options::RunSimulate() const {
  const std::optional<PolicyKind> kind = ParsePolicy(policy);
  if (!kind) return Refuse(fmt::format("--policy: expected random, greedy or careful, got \"{}\"", policy));
  if (std::string error; !CheckDeals("--deals", deals, 1, error)) return Refuse(error);
  const auto stage = LoadStage(path);
  if (!stage || !IsCountable(*stage)) return kProblem;
  // The two runs differ in their items alone. Policy, deal count and first seed are the same, so
  // the gap between the two rates comes from the items.
  SimulationOptions plain{*kind, deals, seed, threads, {}};
  SimulationOptions withItems = plain;
  withItems.items = StarterItems(stage->record.chapter, stage->record.stageLevel);
  const SimulationResult a = Simulate(stage->record, plain);
  const SimulationResult b = Simulate(stage->record, withItems);
  if (json) {
    std::printf("%s\n", SimulateJson(stage->label, plain, a, withItems, b).c_str());
    return kOk;
  }
  // The thread count is the one the run reports, since the option may be 0 for every core.
  std::printf("stage %s, policy %s, %d deals from seed %llu, %d threads\n", stage->label.Text().c_str(),
              PolicyName(*kind), deals, static_cast<unsigned long long>(seed), a.threads);
  auto line = [](const char* name, const SimulationResult& r) {
    std::printf("  %-30s %s  (95%%: %s .. %s)  %d/%d won, %.1f taps, %.3f s\n", name, Percent(r.winRate.rate).c_str(),
                Percent(r.winRate.low).c_str(), Percent(r.winRate.high).c_str(), r.winRate.wins, r.winRate.deals,
                r.averageTaps, r.seconds);
  };
  line("without items", a);
  line(fmt::format("with {} undo, {} hint, {} shuffle", withItems.items.undo, withItems.items.hint,
                   withItems.items.shuffle)
           .c_str(),
       b);
  return kOk;
}

namespace {

// What one row of the table and one entry of the JSON are made from. The three verdict counts add
// up to the number of solved deals, and policies is read by index, so its order must stay that of
// AllPolicies().
struct StageReport {
  LoadedStage stage;
  int tiles = 0, layers = 0, kinds = 0;
  int winnable = 0, unwinnable = 0, unknown = 0;
  double solveSeconds = 0;
  std::vector<WinRate> policies;  // AllPolicies() order, without items
  WinRate greedyWithItems;
};

// Stage files of a chapter folder in level order (Stage_1.2 before Stage_1.10).
std::vector<std::string> ChapterStages(const std::string& dir) {
  std::vector<std::pair<int, std::string>> found;
  // With an error code a folder that cannot be opened does not throw here; the list stays empty
  // and RunReport says that there are no stage files.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !name.starts_with("Stage_")) continue;
    const size_t dot = name.find('.');
    int level = 0;
    // atoi stops at the first character that is no digit, so Stage_1.10 gives 10 and Stage_3.7.txt
    // gives 7. A name without a dot keeps level 0 and sorts first.
    if (dot != std::string::npos) level = std::atoi(name.c_str() + dot + 1);
    found.emplace_back(level, entry.path().string());
  }
  // Pairs compare by level and then by path, so files of equal level also come in a fixed order,
  // whatever order the folder lists them in.
  std::sort(found.begin(), found.end());
  std::vector<std::string> paths;
  for (auto& [level, path] : found) paths.push_back(std::move(path));
  return paths;
}

}  // namespace

// Where the plot goes: PNG, or report_<folder>.png here. The tool makes no folder for it (it made
// every folder on the way to whatever path it was given), so the folder must be there.
std::optional<std::string> PlotPath(const std::string& chapterDir, const std::string& png, std::string& error) {
  if (png.empty()) {
    const std::filesystem::path dir(chapterDir);
    // A path with a slash at its end has an empty filename, so the name is taken one step up: both
    // stages/3 and stages/3/ give report_3.png.
    const std::string name = dir.filename().empty() ? dir.parent_path().filename().string() : dir.filename().string();
    return fmt::format("report_{}.png", name);
  }
  // The error code keeps is_directory from throwing; a path that cannot be examined counts as no
  // folder.
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(png).parent_path();
  std::string problem;
  // An empty parent is a bare file name, which goes into the current folder and needs no further
  // test.
  if (std::filesystem::is_directory(png, ec))
    problem = "a folder";
  else if (!parent.empty() && !std::filesystem::is_directory(parent, ec))
    problem = "no folder " + parent.string();
  if (problem.empty()) return png;
  error = fmt::format("--png: expected a file in a folder that is there, got \"{}\" ({})", png, problem);
  return std::nullopt;
}

int SolveCommands::Options::RunReport() const {
  std::string error;
  if (!CheckDeals("--deals", deals, 1, error) || !CheckDeals("--solve-deals", solveDeals, 0, error))
    return Refuse(error);
  // Settled before any stage is played, so that a wrong --png is refused at once and not after a
  // long run.
  const std::optional<std::string> plotPath = PlotPath(path, png, error);
  if (!plotPath) return Refuse(error);
  const std::vector<std::string> paths = ChapterStages(path);
  if (paths.empty()) {
    std::fprintf(stderr, "%s: no stage files (Stage_*) in this folder\n", path.c_str());
    return kProblem;
  }
  std::vector<StageReport> reports;
  for (const std::string& file : paths) {
    auto stage = LoadStage(file);
    // One unusable stage ends the whole report. Nothing has been printed to stdout by then, so no
    // partial table or JSON comes out.
    if (!stage || !IsCountable(*stage)) return kProblem;
    StageReport r{*stage};
    // The size columns come from the deal of the first seed alone.
    const SolverDeal first = SolverDeal::FromRecord(stage->record, seed);
    r.tiles = first.TileCount();
    r.layers = first.LayerCount();
    r.kinds = first.KindCount();
    // One slot per deal, sized before the threads start. Each call writes only its own index i, so
    // no lock is needed. With --solve-deals 0 both vectors are empty and the counts stay 0.
    std::vector<Verdict> verdicts(solveDeals, Verdict::kUnknown);
    std::vector<double> seconds(verdicts.size(), 0);
    // Prepared once per stage and only read by the threads, instead of being worked out again for
    // each deal.
    const StageSaveData built = SolverDeal::AsBuilt(stage->record);
    ParallelFor(static_cast<int>(verdicts.size()), threads, [&](int i) {
      // The seed follows from the deal's index and not from the thread that takes it, so the
      // thread count does not change which deals are judged.
      const uint64_t dealSeed = solver_random::DealSeed(seed, static_cast<uint64_t>(i));
      const SolverDeal deal = SolverDeal::FromRecord(built, dealSeed);
      const SolveResult solved = DealSolver(deal, dealSeed).Solve(Limits());
      verdicts[i] = solved.verdict;
      seconds[i] = solved.seconds;
    });
    for (size_t i = 0; i < verdicts.size(); ++i) {
      // Each comparison adds 1 or 0.
      r.winnable += verdicts[i] == Verdict::kWinnable;
      r.unwinnable += verdicts[i] == Verdict::kUnwinnable;
      r.unknown += verdicts[i] == Verdict::kUnknown;
      r.solveSeconds += seconds[i];
    }
    // Every policy gets the same first seed and deal count, which keeps their rates comparable.
    for (PolicyKind kind : AllPolicies())
      r.policies.push_back(Simulate(stage->record, {kind, deals, seed, threads, {}}).winRate);
    r.greedyWithItems = Simulate(stage->record, {PolicyKind::kGreedy, deals, seed, threads,
                                                 StarterItems(stage->record.chapter, stage->record.stageLevel)})
                            .winRate;
    reports.push_back(std::move(r));
  }

  // The plot.
  std::vector<std::string> names;
  PlotSeries solverSeries{"winnable", 0xC8C8C8, true, {}};
  std::vector<PlotSeries> series;
  // One colour for each entry of AllPolicies(), in its order. A new policy needs a colour here and
  // a column in the table below, whose headings and indices are fixed.
  const uint32_t colours[] = {0xE08020, 0x2060D0, 0x20A040};
  for (size_t k = 0; k < AllPolicies().size(); ++k)
    series.push_back({PolicyName(AllPolicies()[k]), colours[k], false, {}});
  PlotSeries itemSeries{"greedy+items", 0x9040B0, false, {}};
  for (const StageReport& r : reports) {
    names.push_back(std::to_string(r.stage.label.level));
    // Unknown deals stay in the divisor, so the share is what was proven winnable: 60 winnable, 30
    // unwinnable and 10 unknown give 0.6. Without judged deals -1 tells the plot that there is no
    // value.
    const int judged = r.winnable + r.unwinnable + r.unknown;
    solverSeries.values.push_back(judged > 0 ? static_cast<double>(r.winnable) / judged : -1);
    for (size_t k = 0; k < series.size(); ++k) series[k].values.push_back(r.policies[k].rate);
    itemSeries.values.push_back(r.greedyWithItems.rate);
  }
  // Put in front only after the loop above, which pairs series[k] with policies[k]; inserted
  // earlier, it would shift each policy by one.
  series.insert(series.begin(), solverSeries);
  series.push_back(itemSeries);
  const std::string& pngPath = *plotPath;
  // reports cannot be empty here: paths was not, and each file either added a report or ended the
  // run.
  const int chapter = reports.front().stage.label.chapter;
  // A plot that cannot be written does not hold back the figures. They are still printed, and only
  // the exit status turns to kProblem.
  const bool wrote = WritePng(pngPath, DrawChapterPlot(fmt::format("Chapter {}", chapter), names, series));
  if (!wrote) std::fprintf(stderr, "%s: cannot write the plot\n", pngPath.c_str());

  if (json) {
    // The ordered kind of JSON keeps the keys in the order they are added here.
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    for (const StageReport& r : reports) {
      nlohmann::ordered_json policies = nlohmann::ordered_json::object();
      for (size_t k = 0; k < r.policies.size(); ++k)
        policies[PolicyName(AllPolicies()[k])] = {
            {"rate", r.policies[k].rate}, {"low", r.policies[k].low}, {"high", r.policies[k].high}};
      policies["greedyWithItems"] = {
          {"rate", r.greedyWithItems.rate}, {"low", r.greedyWithItems.low}, {"high", r.greedyWithItems.high}};
      stages.push_back({{"stage", r.stage.label.Text()},
                        {"tiles", r.tiles},
                        {"layers", r.layers},
                        {"kinds", r.kinds},
                        {"solved", {{"winnable", r.winnable}, {"unwinnable", r.unwinnable}, {"unknown", r.unknown}}},
                        {"policies", std::move(policies)}});
    }
    // "chapter" is the folder as given on the command line, not a number, and "png" is empty when
    // the plot was not written.
    const nlohmann::ordered_json out{{"chapter", path},
                                     {"deals", deals},
                                     {"solveDeals", solveDeals},
                                     {"seed", seed},
                                     {"png", wrote ? pngPath : ""},
                                     {"stages", std::move(stages)}};
    std::printf("%s\n", out.dump().c_str());
    return wrote ? kOk : kProblem;
  }
  // The widths must match those of the row format below, or the headings no longer stand over
  // their columns.
  std::printf("%-6s %5s %6s %5s %14s %8s %8s %8s %13s\n", "stage", "tiles", "layers", "kinds", "winnable", "random",
              "greedy", "careful", "greedy+items");
  for (const StageReport& r : reports) {
    const int judged = r.winnable + r.unwinnable + r.unknown;
    // With 60 winnable, 30 unwinnable and 10 unknown this reads " 60.0% (10?)", which fits the 14
    // places of the column. A dash shows that no deal was judged, which differs from a share of 0.
    const std::string share = judged > 0 ? fmt::format("{}{}", Percent(static_cast<double>(r.winnable) / judged),
                                                       r.unknown > 0 ? fmt::format(" ({}?)", r.unknown) : std::string())
                                         : "-";
    std::printf("%-6s %5d %6d %5d %14s %8s %8s %8s %13s\n", r.stage.label.Text().c_str(), r.tiles, r.layers, r.kinds,
                share.c_str(), Percent(r.policies[0].rate).c_str(), Percent(r.policies[1].rate).c_str(),
                Percent(r.policies[2].rate).c_str(), Percent(r.greedyWithItems.rate).c_str());
  }
  std::printf("%d deals per policy, %d solved deals per stage (\"?\": unknown within the budget), seed %llu\n", deals,
              solveDeals, static_cast<unsigned long long>(seed));
  if (wrote) std::printf("plot: %s\n", pngPath.c_str());
  return wrote ? kOk : kProblem;
}
