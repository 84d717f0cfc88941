/*
 * Looks up a table by the root scene's name and stores handles in it under the objects' names; a
 * scene without a table is skipped silently.
 */
#include "board/cache_objs_cs.h"

#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "framework/scene/c_scene_manager.h"
#include "platform/scene/field_reader.h"

CacheObjsCs::ObjTable* CacheObjsCs::TableFor(std::string_view a_oSceneName) {
  if (a_oSceneName == MyPlaySceneManager::kSceneName) return &MyPlaySceneManager::objs();
  // An unset hook counts as no table.
  return TableHook() ? TableHook()(a_oSceneName) : nullptr;
}

void CacheObjsCs::Cache() {
  qe::GameObject* self = gameObject();
  if (!self) return;
  ObjTable* table = TableFor(CSceneManager::RootSceneName());
  if (!table) return;
  if (isCacheSelf) {
    (*table)[self->name()] = self;
    return;
  }
  // Siblings that share a name overwrite one another, so the last child wins.
  for (size_t i = 0; i < self->childCount(); ++i) {
    qe::GameObject* child = self->child(i);
    (*table)[child->name()] = child;
  }
}

void CacheObjsCs::readFields(const qe::FieldReader& fields) { fields.read("isCacheSelf", isCacheSelf); }
