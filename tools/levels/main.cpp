// quenlode-levels: writes the packaged stages and the stage index, or checks them.
//
//   quenlode-levels write ASSETS_DIR    writes every stage (chapter 1 from its hand-made designs,
//                                       the later chapters from the shipped picks) and the index
//   quenlode-levels verify ASSETS_DIR   exit status 1 when a file is missing or differs
//   quenlode-levels pick ASSETS_DIR PICKS_CPP [--from C] [--to C]
//                                       measures candidate designs for chapters C..C, writes the
//                                       picks table PICKS_CPP (chapter_picks.cpp) and the stages
//   quenlode-levels curve ASSETS_DIR CHAPTER [--deals N] [--solve-deals N] [--budget NODES]
//                                       measures the shipped stages of a chapter against the
//                                       planned curve; exit status 1 when one is off it
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "board/g_data.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "curve.h"
#include "framework/core/c_extension.h"
#include "level_design.h"
#include "shape_stack.h"
#include "stage_measure.h"
#include "stage_picker.h"

namespace {

constexpr int kBadCommand = 2;  // the command line asks for what the tool cannot do

int Refuse(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return kBadCommand;
}

// A number of the command line within what the tool can count with: chapters that are stage
// numbers (the picker's arithmetic overflowed an int past them) and deal counts up to the
// simulator's cap. Refused in one line naming the option otherwise.
enum class Count { kChapter, kDeals };
bool InRange(const char* option, int value, int least, int most, Count count) {
  if (value >= least && value <= most) return true;
  const std::string range = count == Count::kChapter ? fmt::format("a chapter from {} to {}", least, most)
                                                     : fmt::format("{} to {} deals", least, most);
  Refuse(fmt::format("{}: expected {}, got {}", option, range, value));
  return false;
}

struct OutputFile {
  std::string path;
  std::vector<uint8_t> bytes;
};

std::string StagePath(const std::string& assets, int chapter, int level) {
  const std::string folder =
      assets + "/" + std::string(GData::saveDirName_pkg) + GData::GetStageChapterDirName(chapter);
  return GData::GetStageSavePath(folder, chapter, level, false);
}

// Every file the designs and picks give, or nothing when one of them has a problem. The later
// chapters must follow on from chapter 1 without a gap, 20 levels each.
std::optional<std::vector<OutputFile>> BuildFiles(const std::string& assets, const std::vector<StagePick>& picks) {
  std::vector<OutputFile> files;
  bool ok = true;
  for (const LevelDesign& design : Chapter1Designs()) {
    for (const std::string& problem : DesignProblems(design)) {
      std::fprintf(stderr, "level 1-%d: %s\n", design.level, problem.c_str());
      ok = false;
    }
    files.push_back({StagePath(assets, 1, design.level), StageCodec::Encode(ToStageRecord(design, 1))});
  }
  int chapters = 1;
  for (const StagePick& pick : picks) {
    const int expectedChapter = 2 + static_cast<int>(&pick - picks.data()) / curve::kLevels;
    const int expectedLevel = 1 + static_cast<int>(&pick - picks.data()) % curve::kLevels;
    const auto recipe = ShapeRecipe::FromName(pick.recipe);
    const auto design = recipe ? MakeDesign(*recipe, pick.level) : std::nullopt;
    if (pick.chapter != expectedChapter || pick.level != expectedLevel || !design) {
      std::fprintf(stderr, "pick %d-%d (%s): out of order or no design\n", pick.chapter, pick.level,
                   pick.recipe.c_str());
      ok = false;
      continue;
    }
    files.push_back(
        {StagePath(assets, pick.chapter, pick.level), StageCodec::Encode(ToStageRecord(*design, pick.chapter))});
    chapters = std::max(chapters, pick.chapter);
  }
  if (picks.size() % curve::kLevels != 0) {
    std::fprintf(stderr, "the picks end inside a chapter\n");
    ok = false;
  }
  files.push_back(
      {assets + "/" + std::string(GData::stageIndexPath), CExtension::ExToUTF16LE(std::to_string(chapters)).value()});
  if (!ok) return std::nullopt;
  return files;
}

int WriteFiles(const std::vector<OutputFile>& files) {
  int status = 0;
  for (const OutputFile& file : files) {
    if (!StageFileIO::WriteAllBytes(file.path, file.bytes)) {
      std::fprintf(stderr, "%s: cannot write\n", file.path.c_str());
      status = 1;
    }
  }
  return status;
}

int VerifyFiles(const std::vector<OutputFile>& files) {
  int status = 0;
  for (const OutputFile& file : files) {
    if (StageFileIO::ReadAllBytes(file.path) != file.bytes) {
      std::fprintf(stderr, "%s: missing or not what the designs give (run quenlode-levels write)\n", file.path.c_str());
      status = 1;
    }
  }
  return status;
}

bool WritePicksSource(const std::string& path, const std::vector<StagePick>& picks) {
  std::string text =
      "// Written by `quenlode-levels pick`: per stage of chapters 2 on, the design picked and greedy's\n"
      "// measured win rate (per cent, 1,000 deals of seed 1) when it was picked.\n"
      "#include \"stage_picker.h\"\n\n"
      "// clang-format off\n"
      "const std::vector<StagePick>& ShippedPicks() {\n"
      "  static const std::vector<StagePick> picks = {\n";
  for (const StagePick& pick : picks)
    text += fmt::format("    {{{}, {}, \"{}\", {:.1f}}},\n", pick.chapter, pick.level, pick.recipe, pick.greedy);
  text += "  };\n  return picks;\n}\n// clang-format on\n";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && ok;
}

int Pick(const std::string& assets, const std::string& picksPath, int from, int to) {
  std::map<int, std::vector<StagePick>> byChapter;
  for (const StagePick& pick : ShippedPicks()) byChapter[pick.chapter].push_back(pick);
  PickOptions options;
  options.log = stderr;
  int status = 0;
  for (int chapter = from; chapter <= to; ++chapter) {
    std::fprintf(stderr, "chapter %d\n", chapter);
    std::vector<StagePick> picks = PickChapter(chapter, options);
    if (picks.empty()) {
      // The chapters picked so far are kept; the rest can be picked again with --from.
      status = 1;
      break;
    }
    byChapter[chapter] = std::move(picks);
  }
  std::vector<StagePick> all;
  for (const auto& [chapter, picks] : byChapter) all.insert(all.end(), picks.begin(), picks.end());
  if (!WritePicksSource(picksPath, all)) {
    std::fprintf(stderr, "%s: cannot write\n", picksPath.c_str());
    return 1;
  }
  const auto files = BuildFiles(assets, all);
  return files && WriteFiles(*files) == 0 ? status : 1;
}

int Curve(const std::string& assets, int chapter, const MeasureOptions& options) {
  int status = 0;
  std::vector<double> rates;
  std::printf("stage  tiles  greedy  band       proven  unknown\n");
  for (int level = 1; level <= curve::kLevels; ++level) {
    const std::string path = StagePath(assets, chapter, level);
    const auto bytes = StageFileIO::ReadAllBytes(path);
    const auto decoded = bytes ? StageCodec::Decode(*bytes, CExtension::BOM::HONOUR) : StageCodec::Decoded{};
    if (!bytes || !decoded.ok() || decoded.isNil) {
      std::printf("%s: cannot be read\n", path.c_str());
      status = 1;
      continue;
    }
    const StageMeasure m = MeasureStage(*decoded.record, options);
    const double rate = 100.0 * m.greedy.rate;
    rates.push_back(rate);
    // Chapter 1 is held to its rates as shipped, within the statistics of the run: with a fixed
    // seed the run repeats exactly, so the room is for a change that moves a stage a little.
    double low = curve::BandLow(chapter, level), high = curve::BandHigh(chapter, level);
    if (const auto shipped = curve::ShippedRate(chapter, level)) {
      low = *shipped - 3.0;
      high = std::min(100.0, *shipped + 3.0);
    }
    std::string verdict;
    if (rate < low || rate > high) verdict += " OFF THE BAND";
    if (m.solved > 0 && m.FairShare() < curve::kFairShare) verdict += " NOT FAIR";
    std::printf("%2d-%-2d  %5d  %6.1f  %5.1f-%-5.1f  %4d/%-4d %4d%s\n", chapter, level,
                SolverDeal::FromRecord(*decoded.record, options.seed).TileCount(), rate, low, high, m.proven, m.solved,
                m.unknown, verdict.c_str());
    if (!verdict.empty()) status = 1;
  }
  if (!curve::ShippedRate(chapter, 1) && rates.size() == static_cast<size_t>(curve::kLevels)) {
    for (const std::string& problem : curve::ShapeProblems(rates)) {
      std::printf("chapter %d: %s\n", chapter, problem.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes and checks the packaged stages of Quenlode."};
  app.require_subcommand(1);
  std::string assets, picksPath;
  auto* write = app.add_subcommand("write", "Write every packaged stage and the stage index");
  write->add_option("ASSETS_DIR", assets)->required();
  auto* verify = app.add_subcommand("verify", "Check that the committed stage files are what the tool gives");
  verify->add_option("ASSETS_DIR", assets)->required();
  int from = 2, to = 12;
  auto* pick = app.add_subcommand("pick", "Measure candidate designs and pick the stages of chapters 2 on");
  pick->add_option("ASSETS_DIR", assets)->required();
  pick->add_option("PICKS_CPP", picksPath, "the picks table to write (tools/levels/chapter_picks.cpp)")->required();
  pick->add_option("--from", from, "first chapter to pick (default 2)");
  pick->add_option("--to", to, "last chapter to pick (default 12)");
  int chapter = 1;
  MeasureOptions measure;
  auto* curveCheck = app.add_subcommand("curve", "Measure a chapter's shipped stages against the planned curve");
  curveCheck->add_option("ASSETS_DIR", assets)->required();
  curveCheck->add_option("CHAPTER", chapter)->required();
  curveCheck->add_option("--deals", measure.deals, "greedy's deals per stage (default 1000)");
  curveCheck->add_option("--solve-deals", measure.solveDeals, "deals the solver judges per stage (default 1000)");
  curveCheck->add_option("--budget", measure.budget, "most states per solved deal (default 200000)");
  curveCheck->add_option("--threads", measure.threads, "threads (default: every core)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help
    // One line and the status of the tool's other refusals of a command line.
    const std::string message = e.what();
    return Refuse(message.substr(0, message.find('\n')));
  }

  if (*pick) {
    // Chapter 1 is hand-made; the picks start at chapter 2.
    if (!InRange("--from", from, 2, GData::maxChapter, Count::kChapter) ||
        !InRange("--to", to, 2, GData::maxChapter, Count::kChapter))
      return kBadCommand;
    return Pick(assets, picksPath, from, to);
  }
  if (*curveCheck) {
    if (!InRange("CHAPTER", chapter, 1, GData::maxChapter, Count::kChapter) ||
        !InRange("--deals", measure.deals, 0, kMaxDeals, Count::kDeals) ||
        !InRange("--solve-deals", measure.solveDeals, 0, kMaxDeals, Count::kDeals))
      return kBadCommand;
    return Curve(assets, chapter, measure);
  }
  const auto files = BuildFiles(assets, ShippedPicks());
  if (!files) return 1;
  return *write ? WriteFiles(*files) : VerifyFiles(*files);
}
