// quenlode: the game. See README.md and docs/scripted-driver.md.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/option_table.h"
#include "app/option_values.h"

namespace {

// A bad command line: the status every refusal exits with, before the game starts.
constexpr int kBadCommandLine = 2;

int Refuse(const std::string& message) {
  std::fprintf(stderr, "quenlode: %s\n", message.c_str());
  return kBadCommandLine;
}

// The names of the parser's options, and of those among them that take a value.
struct OptionNames {
  std::vector<std::string> all, takingValue;
};

OptionNames NamesOf(const CLI::App& app) {
  OptionNames names;
  for (const CLI::Option* option : app.get_options()) {
    std::vector<std::string> own;
    for (const std::string& name : option->get_lnames()) own.push_back("--" + name);
    for (const std::string& name : option->get_snames()) own.push_back("-" + name);
    names.all.insert(names.all.end(), own.begin(), own.end());
    if (option->get_items_expected_min() > 0) names.takingValue.insert(names.takingValue.end(), own.begin(), own.end());
  }
  return names;
}

// The first line of a parser message ("--seed: At Most 1 required but received 2").
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

int main(int argc, char** argv) {
  quenlode::GameOptions o;
  CLI::App app{"Quenlode: " + std::string(quenlode::kGameSummary)};
  // Arguments the parser does not know are refused below, naming the first, with the status of
  // every other refusal (CLI11's own refusals exit with codes of its own).
  app.allow_extras();
  // The options that take a value are taken as text and read by SetOption, which refuses what the
  // game cannot honour (CLI11's own conversions wrap negative numbers and round tiny ones to 0).
  const std::vector<quenlode::OptionRow>& table = quenlode::GameOptionTable();
  std::vector<std::string> texts(table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const quenlode::OptionRow& row = table[i];
    switch (row.kind) {
      case quenlode::OptionKind::HELP:
        app.set_help_flag(row.names, row.what);
        break;
      case quenlode::OptionKind::VERSION:
        app.set_version_flag(row.names, "quenlode " QUENLODE_VERSION, row.what);
        break;
      case quenlode::OptionKind::FLAG:
        app.add_flag(row.names, *quenlode::FlagOf(row.names, o), row.what);
        break;
      case quenlode::OptionKind::VALUE:
        app.add_option(row.names, texts[i], row.what)->type_name(row.value);
        break;
    }
  }

  const OptionNames names = NamesOf(app);
  if (std::string error; !quenlode::CheckValuesGiven({argv + 1, argv + argc}, names.takingValue, names.all, error))
    return Refuse(error);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
    return Refuse(FirstLine(e.what()));
  }
  if (const std::vector<std::string> extras = app.remaining(); !extras.empty())
    return Refuse(extras.front() + ": not an option of the game (--help lists them)");
  for (size_t i = 0; i < table.size(); ++i) {
    const quenlode::OptionRow& row = table[i];
    std::string error;
    if (row.kind == quenlode::OptionKind::VALUE && app.count(row.names) > 0 &&
        !quenlode::SetOption(row.names, texts[i], o, error))
      return Refuse(error);
  }
  if (std::string error; !quenlode::CheckOptionSet(o, error)) return Refuse(error);
  return quenlode::RunGame(o);
}
