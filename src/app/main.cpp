// quenlode: the game. See README.md and docs/scripted-driver.md.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <vector>

#include "app/game_app.h"
#include "app/option_values.h"

int main(int argc, char** argv) {
  quenlode::GameOptions o;
  CLI::App app{"Quenlode: a tile-matching puzzle game"};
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
  };
  std::vector<std::string> texts(checked.size());
  for (size_t i = 0; i < checked.size(); ++i) {
    const Checked& c = checked[i];
    app.add_option(c.name, texts[i], c.what + "; " + quenlode::OptionRange(c.name))->type_name(c.type);
  }
  app.add_flag("--headless", o.headless, "no window and no audio device");
  app.add_option("--script", o.script, "play a script of the scripted driver")->check(CLI::ExistingFile);
  app.add_option("--country", o.country, "the country code the device reports (default: the system locale)");
  app.add_option("--ads", o.ads, "whether ads load: fill, none or fail")
      ->default_val(o.ads)
      ->check(CLI::IsMember({"fill", "none", "fail"}));
  app.add_option("--platform", o.platform, "phone (the desktop stands in for the device) or desktop")
      ->default_val(o.platform)
      ->check(CLI::IsMember({"phone", "desktop"}));
  app.add_flag("--dev", o.dev, "development machine: the stage editor's saves also replace the packaged stages");
  CLI11_PARSE(app, argc, argv);
  for (size_t i = 0; i < checked.size(); ++i) {
    const std::string& name = checked[i].name;
    std::string error;
    if (app.count(name) > 0 && !quenlode::SetOption(name, texts[i], o, error)) {
      std::fprintf(stderr, "quenlode: %s\n", error.c_str());
      return 2;
    }
  }
  if (std::string error; !quenlode::CheckOptionSet(o, error)) {
    std::fprintf(stderr, "quenlode: %s\n", error.c_str());
    return 2;
  }
  return quenlode::RunGame(o);
}
