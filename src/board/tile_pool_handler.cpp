/*
 * Loads the picture sets and block images, makes tile objects from a template, hands them out and
 * takes them back. SetupTilePool comes first: it settles the current set, builds the object pool
 * and fills the stock through SpawnTile. GetTileFromPool then takes a tile from the stock, which
 * calls SpawnTile again when a picture has run out. ReturnTileToPool resets the object and gives
 * it back to the object pool, not to the stock, so it carries a picture again only after the next
 * SpawnTile. The picture sets live in static state, outside the handler.
 */
#include "board/tile_pool_handler.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/board_log.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "board/tile_set_catalog.h"
#include "framework/core/float_compare.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/scene_file.h"

namespace {

// The maps are vectors kept in folder order, so a key is found by a linear scan; callers compare
// the result with end() to detect a missing key.
template <class Map>
auto FindKey(Map& map, const std::string& key) {
  return std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == key; });
}

// A null sprite becomes an empty name rather than being skipped, so name i stays the name of
// sprite i; the grouping answers with such indexes.
std::vector<std::string> NamesOf(const std::vector<qe::SpritePtr>& sprites) {
  std::vector<std::string> names;
  names.reserve(sprites.size());
  for (const qe::SpritePtr& s : sprites) names.push_back(s ? s->name : std::string());
  return names;
}

}  // namespace

// Both callbacks are only stored here; no tile is made until the stock is loaded. The first one
// captures this, so the handler must stay at its address while the stock is in use.
TilePoolHandler::TilePoolHandler()
    : tileSet([this](const qe::SpritePtr& picture, bool isActive) { return SpawnTile(picture, isActive); },
              [](const TileInstancePtr& tile) { return GTile::IsValidTileInstance(tile); }) {}

TilePoolHandler::~TilePoolHandler() = default;

void TilePoolHandler::awake() {
  // Outside the init scene nothing is set up here, and GetTileFromPool returns null until
  // SetupTilePool has been called.
  if (GData::isInitScene()) SetupTilePool();
}

void TilePoolHandler::readFields(const qe::FieldReader& fields) {
  if (auto path = fields.getString("tileTemplate")) {
    tileTemplate = std::move(*path);
    // A misspelt template path fails the scene load at once rather than the first build.
    std::string error;
    if (qe::Engine::exists() && !qe::Engine::get().resources().loadTemplate(tileTemplate, &error))
      fields.error("tileTemplate: " + error);
  }
  fields.read("current_tileSetName", current_tileSetName);
}

void TilePoolHandler::resolveReferences(const qe::FieldReader& fields) {
  if (fields.has("defaultPool")) defaultPool = fields.getObject("defaultPool");
}

TilePoolHandler::TileSetMap TilePoolHandler::MakeTileSets(const std::vector<qe::SpritePtr>& pictures) {
  TileSetMap sets;
  for (const TileSetCatalog::Group& group : TileSetCatalog::GroupTileSets(NamesOf(pictures))) {
    // In range without a test, because only complete sets are grouped: with 50 pictures the groups
    // start at 0 and 23, and the last copy stops before index 46.
    const auto first = pictures.begin() + group.first;
    sets.emplace_back(group.key, std::vector<qe::SpritePtr>(first, first + TileSetCatalog::kPicturesPerSet));
  }
  return sets;
}

TilePoolHandler::BlockImgMap TilePoolHandler::MakeBlockImgs(const std::vector<qe::SpritePtr>& images) {
  BlockImgMap blocks;
  for (const auto& [key, index] : TileSetCatalog::GroupBlockImgs(NamesOf(images)))
    blocks.emplace_back(key, images[index]);
  return blocks;
}

void TilePoolHandler::LoadTileSetsToDirectory(std::string_view folder) {
  tileSets() = MakeTileSets(qe::Engine::get().resources().loadAllSprites(folder));
}

void TilePoolHandler::LoadBlockImgsToDirectory(std::string_view folder) {
  blockImgs = MakeBlockImgs(qe::Engine::get().resources().loadAllSprites(folder));
}

bool TilePoolHandler::SetupTilePool() {
  if (m_bIsSetupTried) return m_bIsSetup;
  // Set before anything can fail, so a failed set-up is not tried again: later calls return false
  // without loading or logging.
  m_bIsSetupTried = true;
  if (!qe::Engine::exists()) return false;

  images_path = "Images";
  LoadBlockImgsToDirectory(images_path + "/Blocks");
  LoadTileSetsToDirectory(images_path + "/TileSets");
  if (tileSets().empty()) {
    BoardLog::Error(
        fmt::format("tile pool: no complete tile set of {} pictures under {}/TileSets; no tiles can be made",
                    TileSetCatalog::kPicturesPerSet, images_path));
    return false;
  }

  // The player's set, else the scene's, else the first one. A name that matches no set (a
  // record from a build with other sets) falls back to the first rather than to no pictures.
  std::string wanted = playerTileSetName() ? *playerTileSetName() : current_tileSetName;
  // An empty name takes the first set without the warning below; front() is valid because an empty
  // list has already returned.
  if (wanted.empty()) wanted = tileSets().front().first;
  if (FindKey(tileSets(), wanted) == tileSets().end()) {
    BoardLog::Warning(fmt::format("tile pool: no tile set \"{}\"; using \"{}\"", wanted, tileSets().front().first));
    wanted = tileSets().front().first;
  }
  // Settled before any tile is made, since GetCurrentTileImgSet and SpawnTile both look up
  // pictures by this name.
  current_tileSetName = wanted;
  if (FindKey(blockImgs, current_tileSetName) == blockImgs.end()) {
    BoardLog::Warning(fmt::format("tile pool: no block image for tile set \"{}\" under {}/Blocks; tiles show no face",
                                  current_tileSetName, images_path));
  }

  if (tileTemplate.empty()) {
    BoardLog::Error("tile pool: no tile template is set; no tiles can be made");
    return false;
  }
  if (!defaultPool) {
    BoardLog::Error("tile pool: no parent for idle tiles (defaultPool) is set; no tiles can be made");
    return false;
  }
  tile_init_pos = {-100.0f, 0.0f};
  // The pool makes its first tiles while it is constructed, so a template that cannot be used has
  // set the flag by the next test.
  tilePool = std::make_unique<qe::ObjectPool>([this](qe::GameObject* parent) { return MakeTileObject(parent); },
                                              defaultPool.get(), kTilePoolPrewarm);
  if (m_bIsTemplateFailed) {
    tilePool.reset();
    return false;
  }
  m_bIsSetup = true;
  // A full stock of 345 tiles (23 pictures, 15 each) exceeds the 150 made ahead, so the pool makes
  // another 195 here. tilePool and current_tileSetName must be set by now.
  LoadTilePool();
  if (!tileSet.Entries().empty()) TakeTimingsFrom(tileSet.Entries().front().tile);
  return true;
}

void TilePoolHandler::LoadTilePool() { tileSet.Load(GetCurrentTileImgSet()); }

qe::GameObject* TilePoolHandler::MakeTileObject(qe::GameObject* parent) {
  if (m_bIsTemplateFailed) return nullptr;
  std::string error;
  qe::GameObject* tile = qe::instantiate(tileTemplate, parent, &error);
  // SpawnTile uses the handler without a null test and relies on this check.
  if (tile && !tile->getComponent<TileHandler>()) {
    error = fmt::format("template {} has no TileHandler on its root", tileTemplate);
    qe::Engine::get().destroy(tile);
    tile = nullptr;
  }
  if (!tile) {
    // Reported once: every further tile would fail the same way.
    m_bIsTemplateFailed = true;
    BoardLog::Error(fmt::format("tile pool: cannot make a tile: {}", error));
  }
  return tile;
}

StageTileHandler* TilePoolHandler::FindStageHandle() {
  if (!m_oStageHandle) {
    if (qe::GameObject* stageTiles = qe::Engine::get().find(kStageTilesName))
      m_oStageHandle = stageTiles->getComponent<StageTileHandler>();
  }
  return m_oStageHandle.get();
}

void TilePoolHandler::TakeTimingsFrom(const TileInstancePtr& tile) {
  if (!GTile::IsValidTileInstance(tile)) return;
  const TileHandler& handler = *tile->tile_handle;
  if (!ExIsEquals(handler.hilightDuration, GAction::hilightDuration()))
    GAction::hilightDuration() = handler.hilightDuration;
  if (!ExIsEquals(handler.moveDuration, GAction::moveDuration())) GAction::moveDuration() = handler.moveDuration;
}

std::vector<qe::SpritePtr> TilePoolHandler::GetCurrentTileImgSet() const {
  const auto it = FindKey(tileSets(), current_tileSetName);
  return it == tileSets().end() ? std::vector<qe::SpritePtr>{} : it->second;
}

TileInstancePtr TilePoolHandler::SpawnTile(const qe::SpritePtr& picture, bool isActive) {
  if (!tilePool) return nullptr;
  qe::GameObject* object = tilePool->spawn();
  if (!object) return nullptr;
  object->setLocalPosition({tile_init_pos.x, tile_init_pos.y, 0.0f});
  TileHandler* handler = object->getComponent<TileHandler>();
  // Each spawn gets a fresh record, so an object reused by the pool does not revive older records,
  // whose handler stays null.
  auto tile = std::make_shared<TileInstance>(TileInstance{object, handler});

  handler->stageHandle = FindStageHandle();
  handler->tileRect = object;
  // The child handles must be known before InitTile switches the blind overlay and before the
  // pictures are set.
  handler->FindParts();
  InitTile(tile, isActive);
  handler->SetTileImg(picture);
  const auto block = FindKey(blockImgs, current_tileSetName);
  handler->SetBlockImg(block == blockImgs.end() ? nullptr : block->second);
  return tile;
}

void TilePoolHandler::DespawnTile(const TileInstancePtr& tile) {
  // The reset comes first because InitTile ignores a tile that is no longer valid, and the handler
  // is cleared below.
  InitTile(tile, false);
  if (tilePool) tilePool->despawn(tile->tile_obj.get());
  tile->tile_handle.reset();
  tileSet.Remove([&](const TileInstancePtr& t) { return t == tile; });
}

void TilePoolHandler::InitTile(const TileInstancePtr& tile, bool isActive) {
  if (!GTile::IsValidTileInstance(tile)) return;
  qe::GameObject& object = *tile->tile_obj;
  object.setActive(isActive);
  if (!isActive && defaultPool) object.setParent(defaultPool.get(), false);
  // Our transforms are flat, so the depth scale stays 1 rather than 0: a zero there would only
  // flatten a matrix for nothing.
  object.setLocalScale({1.0f, 1.0f, 1.0f});
  object.setLocalPosition({0.0f, 0.0f, 0.0f});

  TileHandler& handler = *tile->tile_handle;
  handler.ClearMotion();
  handler.blindSearchList.clear();
  handler.SetTileBlind(!isActive);
  handler.SetTileHidden(false);
}

TileInstancePtr TilePoolHandler::GetTileFromPool(int depth, qe::GameObject* parent, const qe::SpritePtr& picture) {
  if (!m_bIsSetup) return nullptr;
  TileInstancePtr tile = tileSet.Take(picture);
  if (!tile || !tile->tile_obj) return nullptr;
  tile->tile_handle = tile->tile_obj->getComponent<TileHandler>();
  if (!tile->tile_handle) return nullptr;
  tile->tile_handle->layerDepth = depth;
  tile->tile_obj->setParent(parent, true);
  // Runs after the parenting because it puts the tile at local zero of its parent. It also
  // activates a stocked tile and lifts the blind state it was given when made idle.
  InitTile(tile, true);
  return tile;
}

void TilePoolHandler::ReturnTileToPool(const TileInstancePtr& tile) {
  if (GTile::IsValidTileInstance(tile)) DespawnTile(tile);
}
