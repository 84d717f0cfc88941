/*
 * Keeps one process-wide callback behind a mutex that stays held while it runs, so the callback
 * must not call setWaker or wake itself.
 */
#include "platform/core/frame_wake.h"

#include <mutex>
#include <utility>

namespace qe::frame_wake {
namespace {

std::mutex& lock() {
  static std::mutex m;
  return m;
}

std::function<void()>& waker() {
  static std::function<void()> w;
  return w;
}

}  // namespace

void setWaker(std::function<void()> w) {
  const std::lock_guard<std::mutex> hold(lock());
  waker() = std::move(w);
}

void wake() {
  const std::lock_guard<std::mutex> hold(lock());
  if (waker()) waker()();
}

}  // namespace qe::frame_wake
