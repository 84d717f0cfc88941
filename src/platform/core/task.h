#pragma once
// Stepwise tasks as C++20 coroutines. A task is owned by a component (Component::startTask) and
// is stepped once per frame by the engine; it dies silently, with its frame destroyed, when the
// owner is deactivated or destroyed. Inside a task:
//   co_await Wait(0.5f);            // scaled game time
//   co_await WaitRealtime(0.15f);   // real time, unaffected by the time scale
//   co_await NextFrame();
//   co_await WaitEndOfFrame();      // after every late update of this frame
//   co_await WaitUntil([&] { return done; });
//   co_await otherTask();           // runs a nested task to its end
#include <coroutine>
#include <functional>
#include <utility>

namespace qe {

// What the task is waiting for before its next step.
struct TaskWait {
  enum class Kind { None, Scaled, Realtime, NextFrame, Until, EndOfFrame } kind = Kind::None;
  float remaining = 0;
  std::function<bool()> until;
};

class Task {
 public:
  struct promise_type {
    TaskWait wait;
    bool started = false;
    std::coroutine_handle<promise_type> child;  // nested task being awaited
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  ~Task() { destroy(); }

  bool done() const { return !h_ || h_.done(); }
  // Advances the task by one frame: counts its wait down and resumes it when the wait is over.
  // Returns false once the task has finished.
  // The end-of-frame pass (after late update) resumes only tasks waiting for the frame's end.
  bool step(float scaledDt, float realDt, bool endOfFrame = false);

  // Awaiting a task runs it as a child: the parent resumes when the child ends.
  bool await_ready() const noexcept { return done(); }
  void await_suspend(std::coroutine_handle<promise_type> parent) noexcept { parent.promise().child = h_; }
  void await_resume() const noexcept {}

 private:
  void destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Awaitables. Each stores its wait in the awaiting task's promise.
struct WaitAwaiter {
  TaskWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) { return {TaskWait{TaskWait::Kind::Scaled, seconds, {}}}; }
inline WaitAwaiter WaitRealtime(float seconds) { return {TaskWait{TaskWait::Kind::Realtime, seconds, {}}}; }
inline WaitAwaiter NextFrame() { return {TaskWait{TaskWait::Kind::NextFrame, 0, {}}}; }
inline WaitAwaiter WaitEndOfFrame() { return {TaskWait{TaskWait::Kind::EndOfFrame, 0, {}}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {TaskWait{TaskWait::Kind::Until, 0, std::move(condition)}};
}

}  // namespace qe
