#pragma once
// The hooks a scene needs, checked when its data loads: a lower layer's hook that the layer above
// forgot to fill would otherwise do nothing, silently, the first time the player reaches it.
#include <initializer_list>
#include <string_view>

namespace qe {
class FieldReader;
}

struct NeededHook {
  std::string_view name;  // as the code spells it, so the message leads to it
  bool isSet = false;
};

// Reports every hook not set as an error of the scene's load, each by its name.
void RequireHooks(const qe::FieldReader& a_oFields, std::initializer_list<NeededHook> a_oHooks);
