// quenlode: the game. See README.md and docs/scripted-driver.md.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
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
  CLI::App app{"Quenlode: a tile-matching puzzle game"};
  // Arguments the parser does not know are refused below, naming the first, with the status of
  // every other refusal (CLI11's own refusals exit with codes of its own).
  app.allow_extras();
  app.add_option("--scene", o.scene, "the scene the engine opens first")->default_val(o.scene);
  // The options with a range are taken as text and read by SetOption, which refuses what the game
  // cannot honour (CLI11's own conversions wrap negative numbers and round tiny ones to 0).
  struct Checked {
    std::string name, type, what;
  };
  const std::vector<Checked> checked = {
      {"--data-dir", "DIR", "the persistent data folder (default: the user's data folder)"},
      {"--assets", "DIR", "the read-only data folder (default: the build's assets)"},
      {"--seed", "N", "seed of the random source (default 1)"},
      {"--fixed-dt", "SECONDS", "fixed frame step (default 1/60 when headless)"},
      {"--safe-area", "L,T,R,B", "simulated safe-area insets in design pixels"},
      {"--autoplay", "POLICY", "a simulated player plays --stages headless and prints each result"},
      {"--stages", "C-L..C-L", "the stages --autoplay plays, in order"},
      {"--store", "MODE", "what the stand-in store answers a confirmed purchase (default approve)"},
      {"--script", "FILE", "play a script of the scripted driver"},
      {"--ads", "MODE", "whether ads load (default fill)"},
      {"--platform", "KIND", "phone (the desktop stands in for the device) or desktop (default phone)"},
      {"--country", "CODE", "the country code the device reports (default: the system locale)"},
  };
  std::vector<std::string> texts(checked.size());
  for (size_t i = 0; i < checked.size(); ++i) {
    const Checked& c = checked[i];
    app.add_option(c.name, texts[i], c.what + "; " + quenlode::OptionRange(c.name))->type_name(c.type);
  }
  app.add_flag("--headless", o.headless, "no window and no audio device");
  app.add_flag("--dev", o.dev, "development machine: the stage editor's saves also replace the packaged stages");

  const OptionNames names = NamesOf(app);
  if (std::string error; !quenlode::CheckValuesGiven({argv + 1, argv + argc}, names.takingValue, names.all, error))
    return Refuse(error);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help
    return Refuse(FirstLine(e.what()));
  }
  if (const std::vector<std::string> extras = app.remaining(); !extras.empty())
    return Refuse(extras.front() + ": not an option of the game (--help lists them)");
  for (size_t i = 0; i < checked.size(); ++i) {
    const std::string& name = checked[i].name;
    std::string error;
    if (app.count(name) > 0 && !quenlode::SetOption(name, texts[i], o, error)) return Refuse(error);
  }
  if (std::string error; !quenlode::CheckOptionSet(o, error)) return Refuse(error);
  return quenlode::RunGame(o);
}
