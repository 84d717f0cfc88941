#pragma once
// Replaces the last number of its label on request ("Level 7 of 20" -> "Level 7 of 25"), so a
// sentence from the scene keeps its words while one count changes.
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Text;
}

class TextHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "TextHandler"; }

  qe::Handle<qe::Text> textHandle;  // the label on this object
  bool isInitOk = false;

  // The last word of the text that reads as a whole number becomes changeNum; a text without
  // one is written back as it was. Words are split at every character of the separator.
  void ChangeLastNum(int changeNum, std::string_view separator);

  void Awake() override;

 private:
  void SetupText();
};
