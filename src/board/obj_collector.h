#pragma once
// A second table of named objects that does not belong to any one scene (ObjManager::objs()):
// an object with an ObjCollector enters itself when it starts.
#include <map>
#include <string>

#include "framework/core/static_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

class ObjManager {
 public:
  struct State {
    std::map<std::string, qe::Handle<qe::GameObject>> objs;
    bool operator==(const State&) const = default;
  };
  static std::map<std::string, qe::Handle<qe::GameObject>>& objs() { return CStaticState<State>::Get().objs; }
};

class ObjCollector : public qe::Component {
 public:
  std::string_view typeName() const override { return "ObjCollector"; }

  bool isCachingSelf = true;

  void start() override;
  void readFields(const qe::FieldReader& fields) override;
};
