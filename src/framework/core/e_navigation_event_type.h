#pragma once

// What the navigation stack tells a component.
enum class ENavigationEventType {
  NONE = -1,
  TOP = 0,            // the component has become the top of the stack
  REMOVE = 1,         // the component is taken off the stack
  BACK_KEY_DOWN = 2,  // the device back key was pressed
  MAX_VALUE = 3,
};
