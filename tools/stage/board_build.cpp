/*
 * Builds one stage in a temporary headless engine and turns the resulting board into JSON text.
 * BuildBoardJson sets up the engine, instantiates the board prefab, hands the record to its
 * StageTileHandler and passes the built layers to DescribeBoard. The result is plain text held
 * outside the engine's block, so it outlives the board it describes. Engine setup, the init-scene
 * flag, instantiation and BuildStage have to stay in that order.
 */
#include "board_build.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "board/board_components.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/image_codec.h"

namespace {

// The board as the play scene holds it: the tile pool, its idle tiles and the board controller.
constexpr const char* kBoardTemplate = "Prefabs/Board/BoardStage";

// Reads the finished board only, so it must run after BuildStage and while the engine still lives.
// Ordered JSON keeps the keys in the order written here.
nlohmann::ordered_json DescribeBoard(const StageTileHandler& stage) {
  nlohmann::ordered_json layers = nlohmann::ordered_json::array();
  for (const TileLayer& layer : stage.tileLayers) {
    nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
    for (int cell : GTile::GetTileIdx1D(layer)) {
      const TileHandler& tile = *layer.tileList[cell]->tile_handle;
      // A tile without a sprite is still listed, with an empty picture name.
      const qe::SpritePtr picture = tile.GetTileImg();
      tiles.push_back({{"cell", cell},
                       {"picture", picture ? picture->name : std::string()},
                       {"blind", tile.IsBlind()},
                       {"cover", tile.blindSearchList}});
    }
    layers.push_back({{"depth", layer.layerDepth}, {"tiles", std::move(tiles)}});
  }
  return {{"chapter", stage.sData.chapter},
          {"level", stage.sData.stageLevel},
          {"limit", stage.KindLimit()},
          {"tiles", GTile::GetTilesCount(stage.tileLayers)},
          {"layers", std::move(layers)}};
}

// A data folder of our own, so a build never touches the player's saves.
class ScratchFolder {
 public:
  // The process id keeps builds running at the same time in separate folders. Only the path is
  // formed here; nothing is created on disk.
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() / fmt::format("quenlode-stage-build-{}", ::getpid())) {}
  ~ScratchFolder() {
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string string() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::optional<std::string> BuildBoardJson(const StageSaveData& record, const BoardBuildOptions& options,
                                          std::string& error) {
  // Declared before the engine's block, so the folder is removed only after the engine has been
  // destroyed.
  ScratchFolder data;
  std::optional<std::string> json;
  {
    qe::EngineConfig config;
    config.headless = true;
    config.assetsDir = options.assetsDir;
    config.dataDir = data.string();
    config.seed = options.seed;
    qe::Engine engine(config);
    qe::installSceneLoader(engine);
    RegisterBoardComponents();
    engine.resources().setImageDecoder(qe::sdl::decodeImage);

    // As after the start-up scenes: the board's components set themselves up when they wake.
    const bool wasInitScene = GData::isInitScene();
    // The flag is shared state outside this engine, so its old value is saved above and put back
    // after the build.
    GData::isInitScene() = true;
    qe::GameObject* board = qe::instantiate(kBoardTemplate, nullptr, &error);
    StageTileHandler* stage = nullptr;
    if (board) {
      // When instantiation fails, `error` already has its reason from the call above; only the
      // missing child or component is reported here.
      if (qe::GameObject* stageTiles = board->findChild("StageTiles"))
        stage = stageTiles->getComponent<StageTileHandler>();
      if (!stage) error = fmt::format("{} has no StageTileHandler on StageTiles", kBoardTemplate);
    }
    if (stage) {
      if (stage->BuildStage(record))
        json = DescribeBoard(*stage).dump();
      else
        error = "the board controller built no board (see the messages above)";
    }
    GData::isInitScene() = wasInitScene;
  }
  return json;
}
