#pragma once
// Sits on a text entry field and acts on the end of an edit by the field's name: "StageInput"
// names the stage being edited, "TileTypeInput" the number of picture kinds; any other name does
// nothing. The child text "Text" turns black for a valid entry and red for an invalid one.
#include <optional>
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
  static constexpr std::string_view kStageName = "StageInput";
  static constexpr std::string_view kTileTypeName = "TileTypeInput";

  std::string_view typeName() const override { return "InputFieldHandler"; }

  qe::Handle<qe::InputField> inputField;
  qe::Handle<qe::Text> textSetting;  // "Text"

  // Shows a number in black.
  void ChangeValue(int value);
  // Shows a text in black (valid) or red.
  void ShowText(std::string_view text, bool isValid);
  // Only the colour: the entry stays as typed.
  void ShowValidity(bool isValid);
  // A tile-type entry (surrounding white space ignored): a whole number from 1 to 23.
  static std::optional<int> ParseTileTypes(std::string_view entry);
  void OnEndEdit(const std::string& entry);

  void Awake() override;

 private:
  void FindParts();
};
