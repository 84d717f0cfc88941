#pragma once
// The source of the play scene's tile objects and the owner of the picture sets. Tiles are made
// from one tile template through the engine's object pool; on top of it a stock of idle tiles
// that already carry a picture answers the board's requests. Every tile set (23 pictures) and
// every block image (the face under the picture, one per set) is loaded once per scene.
//
// Growth: the object pool makes 150 tiles ahead and, when it has no idle tile left, makes one
// more on each request, without a limit. A board holds at most 720 tiles, the bar 7 and the
// stock what it was given, so the number of objects stays bounded by the largest stage played;
// tiles that come back wait idle in the pool and serve the next requests.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/tile_records.h"
#include "board/tile_stock.h"
#include "framework/core/static_state.h"
#include "platform/anim/pool.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/res/sprite.h"

class StageTileHandler;

class TilePoolHandler : public qe::Component {
 public:
  using TileInstance = ::TileInstance;
  // Kept in the order the folders list them, so "the first set" is the first of the folder.
  using TileSetMap = std::vector<std::pair<std::string, std::vector<qe::SpritePtr>>>;
  using BlockImgMap = std::vector<std::pair<std::string, qe::SpritePtr>>;

  // Tiles made ahead when the scene loads: enough for an ordinary stage without making any
  // mid-game.
  static constexpr int kTilePoolPrewarm = 150;
  // The board controller every tile reports to.
  static constexpr std::string_view kStageTilesName = "StageTiles";

  // The state of the run (one struct, so that a reset cannot forget a field).
  struct State {
    std::optional<std::string> playerTileSetName;
    TileSetMap tileSets;
    bool operator==(const State&) const = default;
  };
  // The player's chosen tile set. Set from the player record by whoever loads it; none: the
  // handler's own choice, else the first set.
  static std::optional<std::string>& playerTileSetName() { return CStaticState<State>::Get().playerTileSetName; }
  // The pictures of every tile set, by name; replaced whenever a handler sets up.
  static TileSetMap& tileSets() { return CStaticState<State>::Get().tileSets; }

  TilePoolHandler();
  ~TilePoolHandler() override;
  std::string_view typeName() const override { return "TilePoolHandler"; }

  // --- set in the scene
  std::string tileTemplate;                // resource path of the tile template
  qe::Handle<qe::GameObject> defaultPool;  // parent of idle tiles
  std::string current_tileSetName;

  // --- made at set-up
  std::string images_path = "Images";
  BlockImgMap blockImgs;
  TileStock<TileInstancePtr, qe::SpritePtr> tileSet;  // idle tiles that carry a picture
  qe::Vec2 tile_init_pos{-100.0f, 0.0f};              // where newly made tiles appear
  std::unique_ptr<qe::ObjectPool> tilePool;

  // An active tile carrying the picture, at local position zero of `parent`; null only when no
  // tile object can be made (the template does not load).
  TileInstancePtr GetTileFromPool(int depth, qe::GameObject* parent, const qe::SpritePtr& picture);
  // Gives a valid tile back; an invalid one is ignored.
  void ReturnTileToPool(const TileInstancePtr& tile);
  // The pictures of the current set (empty when there is none).
  std::vector<qe::SpritePtr> GetCurrentTileImgSet() const;

  TileInstancePtr SpawnTile(const qe::SpritePtr& picture, bool isActive);
  void DespawnTile(const TileInstancePtr& tile);
  // Back to a fresh tile: active on the board, or idle (blind, under defaultPool).
  void InitTile(const TileInstancePtr& tile, bool isActive);

  void LoadTileSetsToDirectory(std::string_view folder);
  void LoadBlockImgsToDirectory(std::string_view folder);
  // The grouping itself: complete sets of 23 consecutive pictures, the key from a set's first
  // picture, the first set of a key kept; block images by the last part of their names.
  static TileSetMap MakeTileSets(const std::vector<qe::SpritePtr>& pictures);
  static BlockImgMap MakeBlockImgs(const std::vector<qe::SpritePtr>& images);

  // Loads the pictures and makes the pool and the stock; false (logged) when there is nothing to
  // make tiles of. Runs once; later calls answer whether it worked.
  bool SetupTilePool();
  // Fills an empty stock: 15 idle tiles of each picture of the current set.
  void LoadTilePool();
  bool IsSetup() const { return m_bIsSetup; }

  void awake() override;
  void readFields(const qe::FieldReader& fields) override;
  void resolveReferences(const qe::FieldReader& fields) override;

 private:
  qe::GameObject* MakeTileObject(qe::GameObject* parent);
  StageTileHandler* FindStageHandle();
  void TakeTimingsFrom(const TileInstancePtr& tile);

  bool m_bIsSetup = false;
  bool m_bIsSetupTried = false;
  bool m_bIsTimingTaken = false;
  bool m_bIsTemplateFailed = false;
  qe::Handle<StageTileHandler> m_oStageHandle;
};
