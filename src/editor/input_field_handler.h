#pragma once
// Sits on a text entry field and acts on the end of an edit by the field's name: "StageInput"
// names the stage being edited, "TileTypeInput" the number of picture kinds; any other name does
// nothing. The child text "Text" turns black for a valid entry and red for an invalid one.
#include <string>
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class InputField;
class Text;
}  // namespace qe

class InputFieldHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "InputFieldHandler"; }

  qe::Handle<qe::InputField> inputField;
  qe::Handle<qe::Text> textSetting;  // "Text"

  // Shows a number in black.
  void ChangeValue(int value);
  // Shows a text in black (valid) or red.
  void ShowText(std::string_view text, bool isValid);
  void OnEndEdit(const std::string& entry);

  void Awake() override;
};
