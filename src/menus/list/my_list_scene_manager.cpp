/*
 * Prepares the state that the list scene's components share and looks up its objects by name.
 * Awake settles the scene's init flag, clears the chapter range of the last visit and collects the
 * panels; Start then stops the activity indicator. Both do only the base class's work and the
 * flags when the scene did not initialise.
 */
#include "menus/list/my_list_scene_manager.h"

#include "board/cache_objs_cs.h"
#include "board/g_data.h"
#include "framework/core/hook_check.h"
#include "framework/resources/c_res_manager.h"
#include "framework/tables/k_define.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "menus/panel_handler.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "play/root_scene.h"

namespace {
constexpr std::string_view kPopupAnchorName = "PopupAnchor";
}  // namespace

qe::GameObject* MyListSceneManager::GetObj(std::string_view a_oName) {
  const std::string key(a_oName);
  // An entry whose object is gone yields null and falls through to a panel of the same name.
  if (auto it = objs().find(key); it != objs().end())
    if (qe::GameObject* object = it->second.get()) return object;
  if (auto it = allPanels().find(key); it != allPanels().end()) return it->second.get();
  return nullptr;
}

bool MyListSceneManager::IsListScene() { return RootSceneName() == KDefine::G_SCENE_NAME_LIST; }

void MyListSceneManager::Awake() {
  // The flag is down while the base class wakes and then takes the result of IsInit, so a value
  // left by an earlier scene cannot pass the check below.
  GData::isInitScene() = false;
  CSceneManager::Awake();
  GData::isInitScene() = IsInit();
  // The game's own menus end any test play of the editor: the next stage played is a packaged one.
  GData::isTestPlay() = false;
  if (!GData::isInitScene()) return;
  // The page and the range it showed belong to one visit of the scene.
  startChapter() = 0;
  lastChapter() = 0;
  maxView() = 0;
  if (CResManager* res = CResManager::InstanceOrNull())
    if (auto sprite = res->GetSprite(kSkinEmptyPath)) res->AddSprite(kSkinEmptyName, sprite);
  RegisterPanels();
}

void MyListSceneManager::Start() {
  CSceneManager::Start();
  if (!GData::isInitScene()) return;
  CActivityIndicatorManager::Instance()->StopActivityIndicator();
}

void MyListSceneManager::RegisterPanels() {
  // The map is static and outlives the scene, so old entries go first; without an anchor it stays
  // empty.
  allPanels().clear();
  qe::GameObject* anchor = qe::Engine::get().find(kPopupAnchorName);
  if (!anchor) return;
  for (const auto& child : anchor->children())
    if (child->getComponent<PanelHandler>()) allPanels()[child->name()] = child.get();
}

void MyListSceneManager::readFields(const qe::FieldReader& a_oFields) {
  CSceneManager::readFields(a_oFields);
  RequireHooks(a_oFields, {{"CacheObjsCs::TableHook", bool(CacheObjsCs::TableHook())}});
}
