#include "framework/core/static_state.h"

#include <mutex>
#include <vector>

namespace static_state {
namespace {

struct Registry {
  std::mutex lock;
  std::vector<void (*)()> resets;
};

Registry& GetRegistry() {
  // Never destroyed: a state may still be first used while other statics go away at exit.
  static auto* registry = new Registry;
  return *registry;
}

}  // namespace

void ResetAll() {
  Registry& r = GetRegistry();
  std::vector<void (*)()> resets;
  {
    std::lock_guard guard(r.lock);
    resets = r.resets;
  }
  // Outside the lock: an old state's destructor may use another state for the first time, which
  // registers it (and that one holds its defaults already).
  for (auto reset : resets) reset();
}

void Register(void (*a_pReset)()) {
  Registry& r = GetRegistry();
  std::lock_guard guard(r.lock);
  r.resets.push_back(a_pReset);
}

}  // namespace static_state
