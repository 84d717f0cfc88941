// One call puts the whole run's game-wide state back as a new process starts it. Each state is
// compared whole with a freshly constructed one, so a field that a reset leaves behind fails
// here even where this test does not name it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/appearence_obj_cs.h"
#include "board/board_log.h"
#include "board/cache_objs_cs.h"
#include "board/fx_sound_handler.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/obj_collector.h"
#include "board/play_status.h"
#include "board/tile_pool_handler.h"
#include "framework/core/c_component.h"
#include "framework/core/static_state.h"
#include "framework/scene/c_init_scene_manager.h"
#include "framework/scene/c_loading_scene_manager.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/scene/c_setup_scene_manager.h"
#include "framework/tables/config_tables.h"
#include "framework/tables/text_resource.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "framework/ui/touch/c_touch_snd_player.h"
#include "menus/button_handler.h"
#include "menus/list/my_list_scene_manager.h"
#include "menus/panel_handler.h"
#include "menus/startup/my_loading_scene_manager.h"
#include "menus/title/my_title_scene_manager.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"  // the loading controller keeps a handle to its gauge image
#include "play/item_manager.h"
#include "play/play_panel_hooks.h"
#include "play/result_handler.h"
#include "player/progress_save.h"
#include "services/ads/c_ads_func.h"
#include "services/ads/c_headless_ads_presenter.h"
#include "services/ads/c_house_ads_sdk.h"
#include "services/analytics/analytics_identity.h"
#include "services/analytics/c_facebook_manager.h"
#include "services/native/c_desktop_native_layer.h"
#include "services/native/service_settings.h"
#include "services/store/c_store_manager.h"

namespace {

// T must be default-constructible and comparable with ==. A field is covered only as far as that
// operator looks at it, so a field left out of a handwritten comparison goes unnoticed here.
template <class T>
bool IsFresh() {
  return CStaticState<T>::Get() == T{};
}

// Every state struct the game has, to be checked whole.
template <class F>
void ForEachState(const std::shared_ptr<IHouseAdsPresenter>& a_oFallbackPresenter, F check) {
  // The list itself expects nothing: it hands each result and a name for the failure message to
  // check, and the caller decides whether fresh is right or wrong. That lets the same list run
  // once on dirtied state and once after the reset.
  check(IsFresh<CSceneManager::SharedState>(), "CSceneManager");
  check(IsFresh<CLoadingSceneManager::State>(), "CLoadingSceneManager");
  check(IsFresh<CSetupSceneManager::State>(), "CSetupSceneManager");
  check(IsFresh<CInitSceneManager::State>(), "CInitSceneManager");
  check(IsFresh<CProjectInfoTable::State>(), "CProjectInfoTable");
  check(IsFresh<CPluginInfoTable::State>(), "CPluginInfoTable");
  check(IsFresh<CDefineSymbolTable::State>(), "CDefineSymbolTable");
  check(IsFresh<CDeviceInfoTable::State>(), "CDeviceInfoTable");
  check(IsFresh<CBuildInfoTable::State>(), "CBuildInfoTable");
  check(IsFresh<CBuildOptionTable::State>(), "CBuildOptionTable");
  check(IsFresh<STServiceSettings>(), "CServiceSettings");
  check(IsFresh<STDesktopNativeHooks>(), "CDesktopNativeLayer");
  check(IsFresh<STAdsGameHooks>(), "CAdsFunc");
  check(IsFresh<CStoreManager::STState>(), "CStoreManager");
  check(IsFresh<GData::State>(), "GData");
  check(IsFresh<GAction::State>(), "GAction");
  check(IsFresh<PlayStatus::State>(), "PlayStatus");
  check(IsFresh<GTile::State>(), "GTile");
  check(IsFresh<TilePoolHandler::State>(), "TilePoolHandler");
  check(IsFresh<FxSoundHandler::State>(), "FxSoundHandler");
  check(IsFresh<MyLoadingSceneManager::State>(), "MyLoadingSceneManager");
  check(IsFresh<ItemManager::State>(), "ItemManager");
  check(IsFresh<CProgressSave::STState>(), "CProgressSave");
  check(IsFresh<ResultHandler::State>(), "ResultHandler");
  check(IsFresh<PlayPanelHooks::State>(), "PlayPanelHooks");
  check(IsFresh<PanelHandler::State>(), "PanelHandler");
  check(IsFresh<ButtonHandler::State>(), "ButtonHandler");
  check(IsFresh<MyPlaySceneManager::State>(), "MyPlaySceneManager");
  check(IsFresh<MyTitleSceneManager::State>(), "MyTitleSceneManager");
  check(IsFresh<MyListSceneManager::State>(), "MyListSceneManager");
  check(IsFresh<ObjManager::State>(), "ObjManager");
  check(IsFresh<AppearenceObjCs::State>(), "AppearenceObjCs");
  check(IsFresh<CacheObjsCs::State>(), "CacheObjsCs");
  // States private to their source files, through their classes.
  check(!text_resource::Load("Any"), "text_resource");
  // Hooks count as fresh when they hold nothing, which their conversion to bool tells.
  check(!CSceneLoader::StartActivityIndicatorHook(), "CSceneLoader");
  check(!CTouchSndPlayer::PlayFXSndHandler(), "CTouchSndPlayer");
  check(!CActivityIndicatorManager::NativeActivityIndicatorHandler(), "CActivityIndicatorManager");
  // Compared by pointer, not by content: the presenter in use after a reset must be the very
  // instance seen at the start of the test.
  check(CHouseAdsSdk::Presenter() == a_oFallbackPresenter, "CHouseAdsSdk");
  // Only the device id is looked at here; the other identity fields are not compared.
  check(CAnalyticsIdentity::Current().m_oDeviceID.empty(), "CAnalyticsIdentity");
  check(!CFacebookManager::ActivityIndicatorHandler(), "CFacebookManager");
  check(!CComponent::NavigationRemoveHandler(), "CComponent");
}

// Runs in four steps: dirty each state, prove that it is dirty, reset, prove that it is fresh.
// Without the second step a state that nobody touched would pass the last one without testing
// anything. A new state needs a line in ForEachState and a change to it below.
TEST(GameStateReset, OneCallPutsEveryStaticClassBack) {
  qe::Engine engine{qe::EngineConfig{}};
  // Comes before the presenter is read, so that one set by an earlier test in the same process is
  // not taken for the fallback.
  static_state::ResetAll();
  const auto fallbackPresenter = CHouseAdsSdk::Presenter();  // the one used when none is set
  // This one object fills the object pointers below, since a pointer only has to differ from null
  // to make its state dirty.
  qe::GameObject* object = engine.createObject("Dirt");

  // --- the framework: the whole scene-controller state, with what the old reset left out
  auto& scene = CStaticState<CSceneManager::SharedState>::Get();
  // The dirtiness check works per struct, so a single changed field satisfies it. Each further
  // field is set as well because one left at its default could not show that the reset forgets it.
  scene.isInit = scene.isSetup = scene.isAutoGC = scene.isAwake = scene.isAppQuit = true;
  scene.awakeSceneName = "02.PlayScene";
  scene.layout = ComputeScreenLayout({720, 1560}, {0.02f, 0.02f, 1}, {1080, 2340}, {0, 102, 1080, 2106});
  scene.popupUIRoot = scene.topmostUIRoot = object;
  scene.mainCamera = object->addComponent<qe::Camera>();
  scene.uiCanvas = object->addComponent<qe::Canvas>();
  CSceneManager::SetScreenBlindUIRoot(object);
  CSceneManager::SetScreenPopupUIRoot(object);
  CSceneManager::SetScreenTopmostUIRoot(object);
  CSceneManager::SetScreenAbsoluteUIRoot(object);
  // Indexing adds the entry, so the map is no longer empty even before the responder is assigned.
  scene.touchResponders["ScreenFadeTouchResponder"].responder = object;
  // An empty body is enough, here and for the hooks further down: what counts is that something is
  // held, not what it does.
  CSceneManager::FirstStartHook() = [] {};
  CSceneManager::BackKeySoundHook() = [] {};
  CLoadingSceneManager::IsAnimation() = true;
  CLoadingSceneManager::IsStartActivityIndicator() = true;
  CLoadingSceneManager::NextSceneName() = "03.ListScene";
  CLoadingSceneManager::LoadSceneMode() = qe::LoadSceneMode::Additive;
  CLoadingSceneManager::Callback() = [](const std::shared_ptr<qe::AsyncOperation>&, bool) {};
  CSceneLoader::StartActivityIndicatorHook() = [] {};
  CTouchSndPlayer::PlayFXSndHandler() = [](const std::string&) {};
  CActivityIndicatorManager::NativeActivityIndicatorHandler() = [](bool) {};
  auto& setup = CStaticState<CSetupSceneManager::State>::Get();
  setup.popupUI = setup.topmostUI = setup.absoluteUI = setup.timerManager = object;
  CStaticState<CInitSceneManager::State>::Get().blindUI = object;
  // Answers for whatever name is asked, which is why the lookup of "Any" in ForEachState succeeds
  // before the reset and has to fail after it. It must be set before the tables are loaded.
  text_resource::SetLoader([](std::string_view) { return std::optional<std::string>("{}"); });
  text_resource::SetReleaser([](std::string_view) {});
  // Every configuration asset read, from the loader above.
  CProjectInfoTable::Load();
  // The text read is an empty object without any values, so the first pass also shows that loading
  // alone leaves a mark in each table's state.
  CPluginInfoTable::Load();
  CDefineSymbolTable::Load();
  CDeviceInfoTable::Load();
  CBuildInfoTable::Load();
  CBuildOptionTable::Load();

  // --- the services
  CServiceSettings::Get() = {EServicePlatform::DESKTOP, "KR", EHouseAdsMode::NO_FILL, 2.0f, "9.9.9", EStoreMode::FAIL};
  // The values go in by position, as in the settings above, so reordering the struct's fields
  // changes which value lands where.
  CStaticState<CStoreManager::STState>::Get() = {true, object->addComponent<CStoreCard>()};
  // All four hooks are set, though one would make the struct differ, so that a reset clearing only
  // some of them is noticed.
  STDesktopNativeHooks& native = CDesktopNativeLayer::Hooks();
  native.m_oShowAlert = [](const STNativeAlertInfo&, std::function<void(const std::string&)>) {};
  native.m_oShowToast = [](const std::string&) {};
  native.m_oActivityIndicator = [](bool) {};
  native.m_oShare = [](const std::string&, const std::string&, NativeShareCallback) {};
  STAdsGameHooks& ads = CAdsFunc::Hooks();
  ads.m_oOnRewardAdsCompleted = [](bool) {};
  ads.m_oOnRewardAdsCancelled = [] {};
  ads.m_oAfterShowAds = [](AdsType) {};
  ads.m_oIsBuyAdsFree = [] { return true; };
  // A newly made presenter has an address of its own, so it differs from the fallback whatever its
  // class or mode.
  CHouseAdsSdk::SetPresenter(std::make_shared<CHeadlessAdsPresenter>(CHeadlessAdsPresenter::EMode::SKIP));
  // The id has to be non-empty, as emptiness is what the check takes for fresh.
  CAnalyticsIdentity::SetProvider([] { return STAnalyticsIdentity{"device", "Android", "A", {}}; });
  CFacebookManager::ActivityIndicatorHandler() = [](bool) {};
  CComponent::NavigationRemoveHandler() = [](CComponent*) {};

  // --- the game
  GData::valid_zeroPos() = {1, 2};
  // The numbers run on up to 12, none of them zero and none used twice. A value that happened to
  // equal its field's default would leave that field untested without any failure.
  GData::boardCenter() = {3, 4};
  GData::current_chapter() = 5;
  GData::current_lv() = 6;
  GData::current_depth() = 7;
  GData::current_totalPlay() = 8;
  GData::current_totalWin() = 9;
  GData::limitTileMaxTypes() = 10;
  GData::chapterIndex() = 11;
  GData::current_editLayer() = 12;
  GData::isInitScene() = true;
  // A blank sprite will do, because the list only needs an element to differ from an empty one.
  GData::bgUis() = {std::make_shared<qe::Sprite>()};
  GData::tileUis() = {std::make_shared<qe::Sprite>()};
  // Either duration alone makes GAction dirty, so the first pass cannot tell when the other one
  // equals its default.
  GAction::hilightDuration() = 0.3f;
  GAction::moveDuration() = 0.7f;
  // Changed through its own calls instead of by writing fields. The first pass sees what is left
  // after the third call, not the effect of each one.
  PlayStatus::DeclareLoss();
  PlayStatus::OnPaused();
  PlayStatus::BeginContinue();
  GTile::PushTileToHistory(GTile::TileInfo{2, {80, -80}, object, nullptr});
  TilePoolHandler::playerTileSetName() = "Jungle";
  // The set is empty, but its key is enough to make the container differ from a fresh one.
  TilePoolHandler::tileSets() = {{"Jungle", {}}};
  CStaticState<FxSoundHandler::State>::Get().missingPaths = {"Sounds/Tile Touch"};
  MyLoadingSceneManager::loadSceneName() = "03.ListScene";
  ItemManager::SetAddItems(40, 1, 0, 0);
  ItemManager::tempPanelHandler() = object;
  ResultHandler::unlockType() = UnlockType::UNL_TILE_UI;
  ResultHandler::skinIdx() = 2;
  PlayPanelHooks::Hooks().m_oShowNotice = [](std::string_view) -> qe::GameObject* { return nullptr; };
  PanelHandler::openedPanels().emplace_back(object);
  ButtonHandler::tempBtnHandler() = object->addComponent<ButtonHandler>();
  // Each manager has its own map in its own state type, so an entry in one does not dirty the
  // others; hence one entry apiece, ObjManager included.
  MyPlaySceneManager::objs()["Inventory"] = object;
  MyTitleSceneManager::objs()["StartBtn"] = object;
  MyListSceneManager::objs()["StarCounter"] = object;
  MyListSceneManager::maxView() = 6;
  ObjManager::objs()["Any"] = object;
  AppearenceObjCs::Shared().sourPosIdx = 3;
  CacheObjsCs::TableHook() = [](std::string_view) -> CacheObjsCs::ObjTable* { return nullptr; };
  // The sink captures this local by reference, so it must not outlive the test; the last check
  // confirms that the reset has let go of it.
  int boardLines = 0;
  BoardLog::SetSink([&](const std::string&) { ++boardLines; });
  CProgressSave::SetNotifier([](const std::string&) {});

  // A failure here points at the setup above, not at the reset: the named state was never changed,
  // so the second pass would prove nothing about it.
  ForEachState(fallbackPresenter,
               [](bool fresh, const char* name) { EXPECT_FALSE(fresh) << name << " was not dirtied"; });
  // The engine and the object are still alive at this point, so the handles are dropped while what
  // they refer to exists.
  static_state::ResetAll();
  ForEachState(fallbackPresenter,
               [](bool fresh, const char* name) { EXPECT_TRUE(fresh) << name << " kept state over the reset"; });
  // And every state the run used, whether or not the list above names it.
  for (const std::string& name : static_state::StatesNotFresh()) ADD_FAILURE() << name << " kept state over the reset";
  // The sink cannot be compared, so it is probed by logging one line: had it been kept, boardLines
  // would be 1. A zero also means that nothing was logged to the sink between setting it and the
  // reset.
  BoardLog::Warning("after the reset: on the standard error stream, not in the sink");
  EXPECT_EQ(boardLines, 0) << "BoardLog kept its sink over the reset";
}

}  // namespace
