#include "platform/core/component.h"

#include "platform/core/engine_log.h"
#include "platform/engine.h"

namespace qe {

Component::~Component() = default;

std::string Component::describe() const {
  return std::string(typeName()) + " on " + (object_ ? object_->path() : std::string("no object"));
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  paint_marks::mark();
  enabled_ = enabled;
  if (Engine::exists()) Engine::get().onComponentEnabledChanged(this);
}

void Component::update() {
  hasNoUpdate_ = true;
  stepsChanged();
}

void Component::lateUpdate() {
  hasNoLateUpdate_ = true;
  stepsChanged();
}

void Component::stepsChanged() {
  if (Engine::exists()) Engine::get().refreshLiveFlags(this);
}

void Component::startTask(Task task) {
  if (task.done() || destroyMarked_ || !object_ || !object_->activeInHierarchy()) return;
  // Run to the first wait now, like a call. A task that ends there is simply dropped.
  if (!task.step(0, 0)) return;
  if (steppingTasks_)
    startedWhileStepping_.push_back(std::move(task));
  else
    tasks_.push_back(std::move(task));
  stepsChanged();
}

void Component::stopAllTasks() {
  if (steppingTasks_) {
    // Destroying a running frame from inside itself is undefined: drop them after the step.
    stopRequested_ = true;
    return;
  }
  tasks_.clear();
  startedWhileStepping_.clear();
  stepsChanged();
}

void Component::stepTasks(float scaledDt, float realDt, bool endOfFrame) {
  if (tasks_.empty()) return;
  steppingTasks_ = true;
  Handle<Component> self(this);
  for (size_t i = 0; i < tasks_.size(); ++i) {
    try {
      tasks_[i].step(scaledDt, realDt, endOfFrame);
    } catch (...) {
      // One delayed call or task that throws is logged and ends (with any task it awaited);
      // the component and its other tasks go on.
      engine_log::WriteCurrentException("a stepwise task of " + describe());
      if (self) tasks_[i] = Task{};
    }
    if (!self || stopRequested_) break;
  }
  steppingTasks_ = false;
  if (stopRequested_) {
    stopRequested_ = false;
    tasks_.clear();
    startedWhileStepping_.clear();
    stepsChanged();
    return;
  }
  std::erase_if(tasks_, [](const Task& t) { return t.done(); });
  for (auto& t : startedWhileStepping_) tasks_.push_back(std::move(t));
  startedWhileStepping_.clear();
  if (tasks_.empty()) stepsChanged();
}

}  // namespace qe
