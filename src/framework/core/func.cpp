/*
 * Turns waits into callbacks along two routes. Calls tied to a component check their arguments,
 * then pass one of the coroutines below to startTask. Background work goes through the schedule
 * manager instead, and the finishing thread only queues the continuation in the shared lists.
 */
#include "framework/core/func.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>

#include "framework/core/c_schedule_manager.h"
#include "platform/core/engine_log.h"

namespace {

// Framework steps poll at this period (B_DELTA_TIME_ASYNC_OPERATION).
constexpr float kAsyncOperationPollSeconds = 0.15f;

// The callback is taken by value so that it lives in the coroutine's own frame; a reference would
// dangle once LateCallFunc has returned.
qe::Task EndOfFrameCall(CComponent* a_oComponent, Func::Callback a_oCallback) {
  co_await qe::WaitEndOfFrame();
  a_oCallback(a_oComponent);
}

qe::Task DelayedCall(CComponent* a_oComponent, float a_fDelay, Func::Callback a_oCallback, bool a_bIsRealtime) {
  if (a_bIsRealtime)
    co_await qe::WaitRealtime(a_fDelay);
  else
    co_await qe::Wait(a_fDelay);
  a_oCallback(a_oComponent);
}

qe::WaitAwaiter PollWait(bool a_bIsRealtime) {
  return a_bIsRealtime ? qe::WaitRealtime(kAsyncOperationPollSeconds) : qe::Wait(kAsyncOperationPollSeconds);
}

// The first report comes after one period, and the callback sees false at least once: an operation
// already done at the start gives false at about 0.15 s and true at about 0.3 s.
qe::Task PollOperation(std::shared_ptr<qe::AsyncOperation> a_oOperation, Func::AsyncOperationCallback a_oCallback,
                       bool a_bIsRealtime) {
  co_await PollWait(a_bIsRealtime);
  while (true) {
    a_oCallback(a_oOperation, false);
    if (a_oOperation->isDone()) {
      co_await PollWait(a_bIsRealtime);
      a_oCallback(a_oOperation, true);
      co_return;
    }
    co_await PollWait(a_bIsRealtime);
  }
}

}  // namespace

void Func::LateCallFunc(CComponent* a_oComponent, Callback a_oCallback) {
  // An empty std::function would throw only later, when the task resumes, so it is turned away
  // here without a message.
  if (!a_oComponent || !a_oCallback) return;
  a_oComponent->startTask(EndOfFrameCall(a_oComponent, std::move(a_oCallback)));
}

void Func::LateCallFunc(CComponent* a_oComponent, float a_fDelay, Callback a_oCallback, bool a_bIsRealtime) {
  if (!a_oComponent || !a_oCallback) return;
  a_oComponent->startTask(DelayedCall(a_oComponent, a_fDelay, std::move(a_oCallback), a_bIsRealtime));
}

void Func::WaitAsyncOperation(CComponent* a_oComponent, std::shared_ptr<qe::AsyncOperation> a_oAsyncOperation,
                              AsyncOperationCallback a_oCallback, bool a_bIsRealtime) {
  if (!a_oComponent || !a_oAsyncOperation || !a_oCallback) return;
  a_oComponent->startTask(PollOperation(std::move(a_oAsyncOperation), std::move(a_oCallback), a_bIsRealtime));
}

void Func::WaitAsyncTask(std::function<void(std::stop_token)> a_oTask, std::function<void()> a_oCallback) {
  CScheduleManager* loop = CScheduleManager::Instance();
  // The finishing thread posts into the shared lists, never through the manager, which belongs
  // to the main thread.
  auto lists = loop->SharedCallbackLists();
  const bool started = loop->BackgroundTasks().Start(
      std::move(a_oTask), [lists, callback = std::move(a_oCallback)](uint64_t a_nThreadID) mutable {
        // The callback is moved out, so this lambda can deliver it only once.
        lists->Add(fmt::format("AsyncTaskCallback_{0}", a_nThreadID), std::move(callback));
      });
  if (!started) engine_log::Write(ELogType::WARNING, "WaitAsyncTask after shutdown: the task is not run", "");
}

// A task of this form never sees the stop token, so it cannot notice a request to stop and runs to
// its own end.
void Func::WaitAsyncTask(std::function<void()> a_oTask, std::function<void()> a_oCallback) {
  WaitAsyncTask(
      [task = std::move(a_oTask)](std::stop_token) {
        if (task) task();
      },
      std::move(a_oCallback));
}
