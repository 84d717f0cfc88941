#pragma once
// A behaviour attached to one object. Lifecycle, as players of common engines expect:
//   awake (when the object is first active) -> onEnable -> start (before the first update)
//   -> update / lateUpdate every frame -> onDisable -> onDestroy (flushed at the end of the frame).
// A component owns its stepwise tasks; they die with it and when its object is deactivated.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/task.h"

namespace qe {

class FieldReader;
struct PointerEventData;

// Pointer events a component may handle (bit mask from pointerEvents()).
enum PointerEventKind : unsigned {
  kPointerDown = 1u << 0,
  kPointerUp = 1u << 1,
  kPointerEnter = 1u << 2,
  kPointerExit = 1u << 3,
  kPointerClick = 1u << 4,
  kBeginDrag = 1u << 5,
  kDrag = 1u << 6,
  kEndDrag = 1u << 7,
};

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return object_; }
  int instanceId() const { return id_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }
  bool isDestroyMarked() const { return destroyMarked_; }

  // The type name used by scene files and dumps (registered with the component registry).
  virtual std::string_view typeName() const { return "Component"; }

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  // Without an override these tell the engine that the component has no such step, and it is
  // not called again (most components, pictures and labels among them, have neither): an
  // override must not call them.
  virtual void update();
  virtual void lateUpdate();
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}
  // A message sent by method name (to one object or broadcast). Unknown names are ignored.
  virtual void onMessage(std::string_view /*method*/) {}
  // The same with one whole-number argument (an event type); by default the argument is ignored.
  virtual void onMessageArg(std::string_view method, int /*arg*/) { onMessage(method); }

  // Scene-file fields. Unknown or ill-typed fields are reported through the reader.
  virtual void readFields(const FieldReader& /*fields*/) {}
  // Called once every object of a loaded file exists, so references can be resolved.
  virtual void resolveReferences(const FieldReader& /*fields*/) {}

  // Pointer events (hit-tested by the event system, bubbling up to the first handler).
  virtual unsigned pointerEvents() const { return 0; }
  virtual void onPointerEvent(PointerEventKind /*kind*/, PointerEventData& /*data*/) {}

  // Stepwise tasks owned by this component. Starting runs the task to its first wait.
  void startTask(Task task);
  void stopAllTasks();
  size_t taskCount() const { return tasks_.size(); }
  void stepTasks(float scaledDt, float realDt, bool endOfFrame = false);  // called by the engine

  bool wasStarted() const { return started_; }
  // For what draws: whether the public fields that painting reads changed since the last call
  // (the engine asks once a frame; see paint_marks.h). Only called when drawsPicture() was.
  virtual bool paintFieldsChanged() { return false; }
  // "{type} on {object path}", for the records of what threw.
  std::string describe() const;

 protected:
  // Called in the constructor of a component whose public fields feed the picture.
  void drawsPicture() { drawsPicture_ = true; }

 private:
  // Tells the engine what its frame loops need to visit of this component.
  void stepsChanged();

  friend class GameObject;
  friend class Engine;
  bool drawsPicture_ = false;
  bool hasNoUpdate_ = false, hasNoLateUpdate_ = false;  // the base's empty steps ran
  int paintIndex_ = -1;                                 // place in the engine's list of what draws
  GameObject* object_ = nullptr;
  int id_ = nextInstanceId();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable delivered and onDisable not yet
  bool destroyMarked_ = false;
  bool steppingTasks_ = false;
  bool stopRequested_ = false;
  // Its update or late update threw: the exception was logged and neither is called again
  // (once is enough to know it is broken, and a record every frame would flood the log).
  bool faulted_ = false;
  int registryIndex_ = -1;  // place in the engine's component list
  std::vector<Task> tasks_;
  std::vector<Task> startedWhileStepping_;
};

}  // namespace qe
