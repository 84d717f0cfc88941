// quenlode-stage: the stage files of the game from the command line.
//
//   quenlode-stage decode FILE            the stored JSON text of a stage file, on one line
//   quenlode-stage encode JSON_FILE OUT   writes the stored form of a stage given as JSON text
//   quenlode-stage check FILE...          checks stage files; exit status 1 when any has a problem
//   quenlode-stage build FILE [--seed N] [--assets DIR]
//                                         lays the stage out as the play scene does and prints the
//                                         board as JSON (layers, tiles, pictures, cover state)
//   quenlode-stage solve | simulate | report ...
//                                         the solver and the simulated players (solve_command.h)
//
// FILE is a packaged stage (no extension) or a .txt written by the editor; either is UTF-16
// little-endian text, and a byte order mark, when there is one, is honoured.
//
// Whatever comes from a file (its text, its keys, its name) is printed with control characters
// and broken UTF-8 shown as \xNN, so a file cannot drive the terminal or fake a line of a report.
// check and build warn when a file stores another chapter or level than its name says.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "board/printable_text.h"
#include "board/stage_check.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "board_build.h"
#include "solve_command.h"

namespace {

constexpr int kOk = 0;
constexpr int kProblem = 1;     // a file the tool cannot use
constexpr int kBadCommand = 2;  // a command line the tool cannot read

std::optional<std::vector<uint8_t>> ReadStageFile(const std::string& path) {
  auto bytes = StageFileIO::ReadAllBytes(path, StageCodec::kMaxStoredBytes);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot read the file (missing, unreadable or too large)\n", PrintableText(path).c_str());
  }
  return bytes;
}

int Decode(const std::string& path) {
  const auto bytes = ReadStageFile(path);
  if (!bytes) return kProblem;
  std::string error;
  const auto text = StageCodec::DecodeText(*bytes, CExtension::BOM::HONOUR, &error);
  if (!text) {
    std::fprintf(stderr, "%s: %s\n", PrintableText(path).c_str(), error.c_str());
    return kProblem;
  }
  const std::string shown = PrintableText(*text);
  if (shown != *text)
    std::fprintf(stderr, "%s: control characters or broken UTF-8 shown as \\xNN\n", PrintableText(path).c_str());
  std::fwrite(shown.data(), 1, shown.size(), stdout);
  std::fputc('\n', stdout);
  return kOk;
}

int Encode(const std::string& jsonPath, const std::string& outPath) {
  const auto bytes = StageFileIO::ReadAllBytes(jsonPath, StageCodec::kMaxStoredBytes);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot read the file\n", PrintableText(jsonPath).c_str());
    return kProblem;
  }
  std::string text(bytes->begin(), bytes->end());
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // editors like to put a UTF-8 mark in front
  const StageCodec::Decoded decoded = StageCodec::FromJsonText(text);
  if (!decoded.ok() || decoded.isNil) {
    std::fprintf(stderr, "%s: not a stage: %s\n", PrintableText(jsonPath).c_str(),
                 decoded.isNil ? "null is no stage" : decoded.error.c_str());
    return kProblem;
  }
  const StageCheck::Report report = StageCheck::CheckRecord(*decoded.record);
  if (!report.ok())
    std::fprintf(stderr, "%s: written, but:\n%s", PrintableText(jsonPath).c_str(),
                 StageCheck::Describe(report).c_str());
  if (!StageFileIO::WriteAllBytes(outPath, StageCodec::Encode(*decoded.record))) {
    std::fprintf(stderr, "%s: cannot write the file\n", PrintableText(outPath).c_str());
    return kProblem;
  }
  return kOk;
}

int Check(const std::vector<std::string>& paths) {
  int status = kOk;
  for (const std::string& path : paths) {
    const auto bytes = ReadStageFile(path);
    if (!bytes) {
      status = kProblem;
      continue;
    }
    const StageCheck::Report report = StageCheck::CheckBytes(*bytes, CExtension::BOM::HONOUR, path);
    std::printf("%s\n%s", PrintableText(path).c_str(), StageCheck::Describe(report).c_str());
    if (!report.ok()) status = kProblem;
  }
  return status;
}

int Build(const std::string& path, const BoardBuildOptions& options) {
  const auto bytes = ReadStageFile(path);
  if (!bytes) return kProblem;
  const StageCodec::Decoded decoded = StageCodec::Decode(*bytes, CExtension::BOM::HONOUR);
  if (!decoded.ok() || decoded.isNil) {
    std::fprintf(stderr, "%s: %s\n", PrintableText(path).c_str(),
                 decoded.isNil ? "the file holds a null stage" : decoded.error.c_str());
    return kProblem;
  }
  for (const std::string& warning : StageCheck::CheckName(path, *decoded.record))
    std::fprintf(stderr, "%s: warning: %s\n", PrintableText(path).c_str(), warning.c_str());
  std::string error;
  const auto json = BuildBoardJson(*decoded.record, options, error);
  if (!json) {
    std::fprintf(stderr, "%s: %s\n", PrintableText(path).c_str(), error.c_str());
    return kProblem;
  }
  std::fwrite(json->data(), 1, json->size(), stdout);
  std::fputc('\n', stdout);
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Reads, writes and checks Quenlode stage files."};
  app.require_subcommand(1);

  std::string decodePath;
  auto* decode = app.add_subcommand("decode", "Print the stored JSON text of a stage file on one line");
  decode->add_option("FILE", decodePath, "stage file")->required();

  std::string jsonPath, outPath;
  auto* encode = app.add_subcommand("encode", "Write the stored form of a stage given as JSON text");
  encode->add_option("JSON_FILE", jsonPath, "JSON text of the stage")->required();
  encode->add_option("OUT", outPath, "stage file to write")->required();

  std::vector<std::string> checkPaths;
  auto* check = app.add_subcommand("check", "Check stage files; exit status 1 when any has a problem");
  check->add_option("FILE", checkPaths, "stage files")->required();

  std::string buildPath;
  BoardBuildOptions buildOptions;
  auto* build = app.add_subcommand("build", "Lay a stage out as the play scene does and print the board as JSON");
  build->add_option("FILE", buildPath, "stage file")->required();
  build->add_option("--seed", buildOptions.seed, "seed of the random source that deals the pictures (default 1)");
  build->add_option("--assets", buildOptions.assetsDir, "assets folder searched first (default: the source assets)");

  const SolveCommands solveCommands(app);  // solve, simulate, report

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help
    // One line and the status of the tool's other refusals of a command line (CLI11's own
    // refusals exit with codes of their own and add a second line).
    const std::string message = e.what();
    std::fprintf(stderr, "%s\n", message.substr(0, message.find('\n')).c_str());
    return kBadCommand;
  }
  if (solveCommands.Parsed()) return solveCommands.Run();
  if (*decode) return Decode(decodePath);
  if (*encode) return Encode(jsonPath, outPath);
  if (*check) return Check(checkPaths);
  if (*build) return Build(buildPath, buildOptions);
  return kOk;
}
