#pragma once
// Placeholder until the UI controls land.
#include "platform/core/component.h"

namespace qe {
class Selectable : public Component {
 public:
  bool interactable = true;
};
}  // namespace qe
