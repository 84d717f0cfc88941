#pragma once
// Enters scene objects into the named-object table of the root scene's controller, so that the
// scene's components find one another by name: the object itself (isCacheSelf) or each of its
// direct children. The play scene's table is MyPlaySceneManager::objs(); the title and list
// scenes register theirs through TableHook().
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/static_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

class CacheObjsCs : public qe::Component {
 public:
  using ObjTable = std::map<std::string, qe::Handle<qe::GameObject>>;
  struct State {
    // The table of a root scene other than the play scene, or null when it keeps none.
    CHook<ObjTable*(std::string_view a_oSceneName)> m_oTableOf;
    bool operator==(const State&) const = default;
  };
  static CHook<ObjTable*(std::string_view a_oSceneName)>& TableHook() { return CStaticState<State>::Get().m_oTableOf; }
  // The table of the named root scene, or null.
  static ObjTable* TableFor(std::string_view a_oSceneName);

  std::string_view typeName() const override { return "CacheObjsCs"; }

  bool isCacheSelf = false;

  // Enters the object or its children into the root scene's table (entries are replaced).
  void Cache();

  void awake() override { Cache(); }
  void readFields(const qe::FieldReader& fields) override;
};
