#include "app/autoplay_bridge.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/appearence_obj_cs.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/ui/c_popup.h"
#include "menus/panel_handler.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "play/inventory_handler.h"
#include "solver/play_state.h"
#include "solver/solver_random.h"

namespace quenlode {
namespace {

// A tile's triple test runs this long after it lands (TileHandler::kMatchTestDelay); the bar
// counts as at rest once no tile of it has moved for that long and two frames more, so the test
// has run in the frame it came due.
constexpr double kStillSeconds = TileHandler::kMatchTestDelay + 2.0 / 60;

StageTileHandler* Stage() { return MyPlaySceneManager::GetHandler<StageTileHandler>("StageTileHandler"); }

InventoryHandler* Bar() {
  qe::GameObject* o = MyPlaySceneManager::GetObj("Inventory");
  return o ? o->getComponent<InventoryHandler>() : nullptr;
}

bool IsShown(std::string_view name) {
  qe::GameObject* o = MyPlaySceneManager::GetObj(name);
  if (!o) o = qe::Engine::get().findPath(name);
  return o && o->activeInHierarchy();
}

bool InPlayScene() {
  const qe::Scene* s = qe::Engine::get().scenes().activeScene();
  return s && s->name() == MyPlaySceneManager::kSceneName;
}

// The picture's index in the tile set; pictures from elsewhere get numbers after the set's.
int PictureIndex(const StageTileHandler& stage, const qe::SpritePtr& picture, std::vector<qe::SpritePtr>& others) {
  const auto& set = stage.tileImgs;
  if (auto it = std::find(set.begin(), set.end(), picture); it != set.end()) return static_cast<int>(it - set.begin());
  auto it = std::find(others.begin(), others.end(), picture);
  if (it == others.end()) it = others.insert(others.end(), picture);
  return static_cast<int>(set.size() + (it - others.begin()));
}

qe::Vec2 DesignCentre(const qe::GameObject& o) {
  qe::Engine& e = qe::Engine::get();
  const qe::Rect r = qe::screenRectOf(e, o);
  const qe::Vec2 a = e.screen().screenToDesign(r.min());
  const qe::Vec2 b = e.screen().screenToDesign(r.max());
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// What stands over the board, by name, or "" when nothing does: an open panel (the pause panel,
// a notice, a tutorial page; the lowest of the stack, so a notice is named rather than its
// window), else a popup in one of the popup containers (a toast, an alert). A player reads it
// before tapping again, and a toast goes by itself; what stays is what the run reports.
std::string StandingOverBoard() {
  for (const qe::Handle<qe::GameObject>& entry : PanelHandler::openedPanels())
    if (const qe::GameObject* panel = entry.get(); panel && panel->activeInHierarchy()) return panel->name();
  for (const qe::GameObject* root : {CSceneManager::ScreenPopupUIRoot(), CSceneManager::ScreenTopmostUIRoot(),
                                     CSceneManager::PopupUIRoot(), CSceneManager::TopmostUIRoot()}) {
    if (!root || !root->activeInHierarchy()) continue;
    std::vector<CPopup*> popups;
    root->getComponentsInChildren(popups, false);
    for (const CPopup* popup : popups)
      if (!popup->IsClose() && popup->gameObject()->activeInHierarchy()) return popup->gameObject()->name();
  }
  return "";
}

bool BarMoves(const InventoryHandler& bar) {
  if (!bar.ClearingTiles().empty()) return true;
  return std::any_of(bar.inven_list.begin(), bar.inven_list.end(),
                     [](const TileInstancePtr& t) { return GTile::IsValidTileInstance(t) && t->tile_handle->isMove; });
}

}  // namespace

BoardView ReadBoardView(const StageTileHandler& stage, const InventoryHandler& bar, std::string& error) {
  BoardView view;
  std::vector<SolverDeal::Tile> tiles;
  std::vector<qe::SpritePtr> others;
  int top = -1;
  for (const TileLayer& layer : stage.tileLayers) {
    for (size_t cell = 0; cell < layer.tileList.size(); ++cell) {
      const TileInstancePtr& tile = layer.tileList[cell];
      if (!GTile::IsValidTileInstance(tile)) continue;
      tiles.push_back(
          {layer.layerDepth, static_cast<int>(cell), PictureIndex(stage, tile->tile_handle->GetTileImg(), others)});
      top = std::max(top, layer.layerDepth);
    }
  }
  // The bar's tiles stand in as tiles on the top layer, on cells no board tile of that layer
  // takes: nothing covers them there, so they are taken first, in bar order, and the rest of
  // the play starts from the bar as it stands. Once off the board they cover nothing, and the
  // board tiles keep the board order of the stage's deal among themselves.
  const int barDepth = std::min(top + 1, GData::maxLayerCnt - 1);
  std::vector<int> barCells;
  for (int cell = 0; cell < GData::tileCellCnt && barCells.size() < bar.inven_list.size(); ++cell) {
    const bool taken = std::any_of(tiles.begin(), tiles.end(),
                                   [&](const SolverDeal::Tile& t) { return t.depth == barDepth && t.cell == cell; });
    if (!taken) barCells.push_back(cell);
  }
  if (barCells.size() < bar.inven_list.size()) {
    error = "the top layer has no room for the bar's tiles";
    return view;
  }
  const size_t boardTiles = tiles.size();
  for (size_t i = 0; i < bar.inven_list.size(); ++i) {
    const TileInstancePtr& tile = bar.inven_list[i];
    const qe::SpritePtr picture = GTile::IsValidTileInstance(tile) ? tile->tile_handle->GetTileImg() : nullptr;
    tiles.push_back({barDepth, barCells[i], PictureIndex(stage, picture, others)});
  }
  if (tiles.empty()) {
    error = "no tile on the board";
    return view;
  }
  view.deal = SolverDeal::FromTiles(tiles, &error);
  const int n = view.deal.TileCount();
  view.sceneLayer.assign(n, -1);
  view.sceneCell.assign(n, -1);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const int index = view.deal.Find(tiles[i].depth, tiles[i].cell);
    if (index < 0) continue;
    if (i < boardTiles) {
      view.sceneLayer[index] = tiles[i].depth;
      view.sceneCell[index] = tiles[i].cell;
    } else {
      view.barTiles.push_back(index);
    }
  }
  return view;
}

bool PolicyBridge::knowsPolicy(std::string_view policy) const { return ParsePolicy(policy).has_value(); }

std::string PolicyBridge::policies() const {
  std::string names;
  for (PolicyKind kind : AllPolicies()) names += (names.empty() ? "" : ", ") + std::string(PolicyName(kind));
  return names;
}

bool PolicyBridge::begin(std::string_view policy, std::string& error) {
  const std::optional<PolicyKind> kind = ParsePolicy(policy);
  if (!kind) {
    error = fmt::format("autoplay: expected a player ({}), got \"{}\"", policies(), policy);
    return false;
  }
  policy_ = std::make_unique<PlayerPolicy>(*kind);
  const uint64_t seed = dealSeed_ ? *dealSeed_ : qe::Engine::get().config().seed;
  random_ = qe::Random(solver_random::PlayerSeed(seed));
  stillSince_ = -1;
  return true;
}

qe::AutoplayPort::Phase PolicyBridge::phase() {
  StageTileHandler* stage = InPlayScene() ? Stage() : nullptr;
  InventoryHandler* bar = stage ? Bar() : nullptr;
  if (!stage || !bar || stage->tileLayers.empty()) return Phase::kNoStage;
  if (IsShown("WinPanel")) return Phase::kWon;
  if (IsShown("LosePanel")) return Phase::kLost;
  // A test play of the stage editor ends on its statistics panel, whose "WinTxt" tells a win.
  if (IsShown("EditorPanel")) return IsShown("EditorPanel/Panel/WinTxt") ? Phase::kWon : Phase::kLost;
  const double now = qe::Engine::get().time().time();
  // (PlayStatus::IsResultOrPauseShown is no sign of a stage over: the pause panel sets it too.
  // The panels are looked at instead.)
  const bool busy = AppearenceObjCs::IsCoverActive() || !AppearenceObjCs::Shared().objs.empty() ||
                    PlayStatus::IsWinDeclared() || PlayStatus::IsLossDeclared() || PlayStatus::IsInputBlocked() ||
                    PlayStatus::IsUndoTravelling() || IsShown("PausePanel") || BarMoves(*bar) ||
                    !StandingOverBoard().empty();
  if (busy || stillSince_ < 0) stillSince_ = now;
  // An empty board waits for its win, a full bar for its loss.
  if (busy || now - stillSince_ < kStillSeconds || tilesOnBoard() == 0 || bar->IsInventoryFull()) return Phase::kBusy;
  return Phase::kReady;
}

std::string PolicyBridge::busyReason() {
  const std::string over = StandingOverBoard();
  return over.empty() ? "" : over + " stands over the board";
}

std::optional<qe::AutoplayPort::Choice> PolicyBridge::choose() {
  StageTileHandler* stage = Stage();
  InventoryHandler* bar = Bar();
  if (!stage || !bar || !policy_) return std::nullopt;
  std::string error;
  const BoardView view = ReadBoardView(*stage, *bar, error);
  if (view.deal.TileCount() == 0) return std::nullopt;
  PlayState state(view.deal);
  for (int tile : view.barTiles)
    if (!state.Tap(tile)) return std::nullopt;
  const int chosen = policy_->ChooseTap(state, random_);
  if (chosen < 0 || view.sceneLayer[chosen] < 0) return std::nullopt;
  const int layer = view.sceneLayer[chosen], cell = view.sceneCell[chosen];
  const TileInstancePtr& tile = stage->tileLayers[layer].tileList[cell];
  const TileHandler* handler = tile->tile_handle.get();
  const qe::GameObject* zone = handler && handler->clickZone ? handler->clickZone.get() : tile->tile_obj.get();
  if (!zone) return std::nullopt;
  // The tap sets the bar moving; until it is seen moving it is not at rest either.
  stillSince_ = qe::Engine::get().time().time();
  return Choice{DesignCentre(*zone), fmt::format("{}:{}", layer, cell)};
}

int PolicyBridge::tilesOnBoard() {
  const StageTileHandler* stage = InPlayScene() ? Stage() : nullptr;
  if (!stage) return 0;
  int count = 0;
  for (const TileLayer& layer : stage->tileLayers)
    count += static_cast<int>(std::count_if(layer.tileList.begin(), layer.tileList.end(),
                                            [](const TileInstancePtr& t) { return GTile::IsValidTileInstance(t); }));
  return count;
}

}  // namespace quenlode
