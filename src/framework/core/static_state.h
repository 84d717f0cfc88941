#pragma once
// Game-wide state of a static class, kept in one struct per class so that the whole run can be
// put back as a new process would start it, in one statement.
//
//   class GAction {
//     struct State { float moveDuration = 0.5f; ... };
//     using Stored = CStaticState<State>;
//    public:
//     static float& moveDuration() { return Stored::Get().moveDuration; }
//     static void Reset() { Stored::Reset(); }
//   };
//
// Each state registers itself on first use; static_state::ResetAll() then assigns a freshly
// constructed struct to every state used so far (one never used still holds its defaults). No
// list of fields or classes is kept by hand, so none can be forgotten.
//
// A state struct keeps a defaulted ==, so that a test can compare a whole state with a fresh
// one; callbacks in it are CHook, whose == tells only whether one is set.
//
// Registration is thread-safe; reading and resetting a state is for the main thread, as the
// static classes are.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace static_state {

// Every state used so far back to a freshly constructed one (tests; a new game run).
void ResetAll();

// Called once by each state on its first use: how to reset it, whether it equals a freshly
// constructed one, and its type's name (as the compiler gives it).
void Register(void (*a_pReset)(), bool (*a_pIsFresh)(), const char* a_pTypeName);

// The type names of the states used so far that differ from a freshly constructed one: the
// reset test asks it, so a state no list names is checked too.
std::vector<std::string> StatesNotFresh();

}  // namespace static_state

template <class TState>
class CStaticState {
 public:
  static TState& Get() {
    static Holder holder;
    return holder.state;
  }
  static void Reset() { Get() = TState{}; }
  static bool IsFresh() { return Get() == TState{}; }

 private:
  struct Holder {
    Holder() { static_state::Register(&CStaticState::Reset, &CStaticState::IsFresh, typeid(TState).name()); }
    TState state{};
  };
};

// A callback kept in a state struct: a std::function that compares equal to another when both are
// set or both are empty.
template <class TSignature>
struct CHook : std::function<TSignature> {
  using std::function<TSignature>::function;
  using std::function<TSignature>::operator=;
  CHook() = default;
  CHook(const std::function<TSignature>& a_oFunction) : std::function<TSignature>(a_oFunction) {}  // NOLINT
  friend bool operator==(const CHook& a, const CHook& b) { return bool(a) == bool(b); }
};
