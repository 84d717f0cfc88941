// quenlode: the game. See README.md and docs/scripted-driver.md.
#include <CLI/CLI.hpp>

#include "app/game_app.h"

int main(int argc, char** argv) {
  quenlode::GameOptions o;
  std::string safeArea;
  CLI::App app{"Quenlode: a tile-matching puzzle game"};
  app.add_option("--scene", o.scene, "the scene the engine opens first")->default_val(o.scene);
  app.add_option("--data-dir", o.dataDir, "the persistent data folder (default: the user's data folder)");
  app.add_option("--assets", o.assetsDir, "the read-only data folder (default: the build's assets)");
  app.add_option("--seed", o.seed, "seed of the random source")->default_val(o.seed);
  app.add_flag("--headless", o.headless, "no window and no audio device");
  app.add_option("--fixed-dt", o.fixedDt, "fixed frame step in seconds (default 1/60 when headless)")
      ->check(CLI::PositiveNumber);
  app.add_option("--safe-area", safeArea, "simulated safe-area insets in design pixels: LEFT,TOP,RIGHT,BOTTOM");
  app.add_option("--script", o.script, "play a script of the scripted driver")->check(CLI::ExistingFile);
  app.add_option("--country", o.country, "the country code the device reports (default: the system locale)");
  app.add_option("--ads", o.ads, "whether ads load: fill, none or fail")
      ->default_val(o.ads)
      ->check(CLI::IsMember({"fill", "none", "fail"}));
  app.add_option("--platform", o.platform, "phone (the desktop stands in for the device) or desktop")
      ->default_val(o.platform)
      ->check(CLI::IsMember({"phone", "desktop"}));
  CLI11_PARSE(app, argc, argv);
  if (!safeArea.empty()) {
    if (!quenlode::ParseSafeArea(safeArea, o.safeArea)) {
      std::fprintf(stderr, "--safe-area: expected LEFT,TOP,RIGHT,BOTTOM (four numbers >= 0), got %s\n",
                   safeArea.c_str());
      return 2;
    }
    o.hasSafeArea = true;
  }
  return quenlode::RunGame(o);
}
