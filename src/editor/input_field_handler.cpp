/*
 * Carries a finished edit from the field to the code that uses it. Awake adds the listener, and
 * OnEndEdit then picks the target: the stage text goes up to an OzStageLevel on a parent, while a
 * tile-type text passes ParseTileTypes and lands in the limit shared through GData. Whatever is
 * shown goes through ShowText, which keeps the field and its label the same.
 */
#include "editor/input_field_handler.h"

#include <string>

#include "board/g_data.h"
#include "editor/oz_stage_level.h"
#include "framework/core/c_extension.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"

namespace {

constexpr qe::Color kValidColor{0, 0, 0, 1};
constexpr qe::Color kInvalidColor{1, 0, 0, 1};

}  // namespace

void InputFieldHandler::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  FindParts();
  if (qe::InputField* field = inputField.get()) {
    // The listener holds a handle rather than `this`, so an edit that ends after this component is
    // gone is ignored.
    qe::Handle<InputFieldHandler> self(this);
    field->onEndEdit.addListener([self](const std::string& entry) {
      if (InputFieldHandler* live = self.get()) live->OnEndEdit(entry);
    });
  }
  // A limit not set yet means every picture may be used, which is what a save writes for it.
  if (gameObject()->name() == kTileTypeName)
    ChangeValue(GData::limitTileMaxTypes() > 0 ? GData::limitTileMaxTypes() : GData::maxTileSetCnt);
}

// Also on the first text shown: a control around the field may wake before the field does.
void InputFieldHandler::FindParts() {
  if (!inputField) inputField = gameObject()->getComponent<qe::InputField>();
  if (!textSetting)
    if (qe::GameObject* text = gameObject()->findChild("Text")) textSetting = text->getComponent<qe::Text>();
}

void InputFieldHandler::ChangeValue(int value) { ShowText(std::to_string(value), true); }

void InputFieldHandler::ShowText(std::string_view text, bool isValid) {
  FindParts();
  // Set without notifying, so that showing a value is not itself taken for an edit.
  if (qe::InputField* field = inputField.get()) field->setTextWithoutNotify(text);
  if (qe::Text* label = textSetting.get()) {
    label->text = std::string(text);
    label->color = isValid ? kValidColor : kInvalidColor;
  }
}

void InputFieldHandler::ShowValidity(bool isValid) {
  FindParts();
  if (qe::Text* label = textSetting.get()) label->color = isValid ? kValidColor : kInvalidColor;
}

std::optional<int> InputFieldHandler::ParseTileTypes(std::string_view entry) {
  const std::optional<int> n = CExtension::ExParseInt(entry, true);
  // With a maximum of 23, "23" passes while "0", "24" and text that is no number all give nullopt.
  if (!n || *n < 1 || *n > GData::maxTileSetCnt) return std::nullopt;
  return n;
}

void InputFieldHandler::OnEndEdit(const std::string& entry) {
  const std::string& name = gameObject()->name();
  if (name == kStageName) {
    if (OzStageLevel* stage = gameObject()->getComponentInParent<OzStageLevel>()) stage->OnStageEntry(entry);
  } else if (name == kTileTypeName) {
    if (const std::optional<int> n = ParseTileTypes(entry)) {
      GData::limitTileMaxTypes() = *n;
      ChangeValue(*n);
    } else {
      // The limit keeps its last valid value; only the shown text is replaced.
      ShowText("Error", false);
    }
  }
}
