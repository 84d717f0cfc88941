#include "framework/core/static_state.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace static_state {
namespace {

struct Entry {
  void (*reset)();
  bool (*isFresh)();
  const char* typeName;
};

struct Registry {
  std::mutex lock;
  std::vector<Entry> entries;
};

Registry& GetRegistry() {
  // Never destroyed: a state may still be first used while other statics go away at exit.
  static auto* registry = new Registry;
  return *registry;
}

std::vector<Entry> Entries() {
  Registry& r = GetRegistry();
  std::lock_guard guard(r.lock);
  return r.entries;
}

std::string Demangled(const char* a_pName) {
  int status = 0;
  char* readable = abi::__cxa_demangle(a_pName, nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : a_pName;
  std::free(readable);
  return out;
}

}  // namespace

void ResetAll() {
  // Outside the lock: an old state's destructor may use another state for the first time, which
  // registers it (and that one holds its defaults already).
  for (const Entry& entry : Entries()) entry.reset();
}

void Register(void (*a_pReset)(), bool (*a_pIsFresh)(), const char* a_pTypeName) {
  Registry& r = GetRegistry();
  std::lock_guard guard(r.lock);
  r.entries.push_back({a_pReset, a_pIsFresh, a_pTypeName});
}

std::vector<std::string> StatesNotFresh() {
  std::vector<std::string> names;
  for (const Entry& entry : Entries())
    if (!entry.isFresh()) names.push_back(Demangled(entry.typeName));
  return names;
}

}  // namespace static_state
