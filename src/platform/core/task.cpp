#include "platform/core/task.h"

namespace qe {
namespace {

// True when the wait is satisfied this frame. The frame in which a wait starts does not count:
// a task that waits 0 seconds or the next frame resumes on the following step.
bool waitOver(TaskWait& w, float scaledDt, float realDt, bool endOfFrame) {
  if (endOfFrame || w.kind == TaskWait::Kind::EndOfFrame) return endOfFrame && w.kind == TaskWait::Kind::EndOfFrame;
  switch (w.kind) {
    case TaskWait::Kind::EndOfFrame:
      return false;
    case TaskWait::Kind::None:
    case TaskWait::Kind::NextFrame:
      return true;
    case TaskWait::Kind::Scaled:
      w.remaining -= scaledDt;
      return w.remaining <= 0;
    case TaskWait::Kind::Realtime:
      w.remaining -= realDt;
      return w.remaining <= 0;
    case TaskWait::Kind::Until:
      return !w.until || w.until();
  }
  return true;
}

// Resumes `h`, then starts at once any nested task it awaited, as a call would.
void resumeChain(Task::Handle h) {
  h.promise().started = true;
  h.promise().wait = {};
  h.resume();
  while (!h.done() && h.promise().child && !h.promise().child.promise().started) {
    auto child = h.promise().child;
    resumeChain(child);
    if (!child.done()) return;
    h.promise().child = {};
    h.promise().wait = {};
    h.resume();
  }
}

// Steps the innermost running task of a chain. Returns false when `h` itself has finished.
bool stepHandle(Task::Handle h, float scaledDt, float realDt, bool endOfFrame) {
  auto& p = h.promise();
  if (p.child) {
    if (stepHandle(p.child, scaledDt, realDt, endOfFrame)) return true;
    p.child = {};  // the child ended this frame: the parent goes on in the same frame
  } else if (p.started && !waitOver(p.wait, scaledDt, realDt, endOfFrame)) {
    return true;
  }
  resumeChain(h);
  return !h.done();
}

}  // namespace

bool Task::step(float scaledDt, float realDt, bool endOfFrame) {
  if (done()) return false;
  return stepHandle(h_, scaledDt, realDt, endOfFrame);
}

}  // namespace qe
