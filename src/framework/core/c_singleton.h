#pragma once
// A component of which one instance lives for the whole run, on an object of its own that
// survives scene changes. Created on first use.
#include <string>

#include "framework/core/c_component.h"
#include "platform/engine.h"

// The class name of T without namespace decoration ("CScheduleManager").
std::string SingletonObjectName(const std::type_info& a_oType);

template <class T>
class CSingleton : public CComponent {
 public:
  static T* Instance() {
    if (T* live = s_oInstance.get(); live && !live->isDestroyMarked()) return live;
    qe::Engine& engine = qe::Engine::get();
    qe::GameObject* object = engine.createObject(SingletonObjectName(typeid(T)));
    // Known as the instance before it wakes, so its Awake may reach Instance() safely.
    object->setActive(false);
    engine.dontDestroyOnLoad(object);
    T* created = object->addComponent<T>();
    s_oInstance = created;
    object->setActive(true);
    return created;
  }
  static T* Create() { return Instance(); }
  // The instance if one is alive, without creating it.
  static T* InstanceOrNull() { return s_oInstance.get(); }

 private:
  static inline qe::Handle<T> s_oInstance;
};
