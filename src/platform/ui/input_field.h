#pragma once
// A one-line text entry. A click selects the field and starts the edit; typed text is appended
// (up to characterLimit code points), Backspace takes the last code point away, and Return or a
// press anywhere else ends the edit, which onEndEdit hears of once. The text shows in
// textComponent; the placeholder shows while the text is empty. With replaceOnEdit the text an
// edit starts with counts as selected: the first typed text replaces it and a first Backspace
// clears it, as in a spreadsheet cell.
#include <string>
#include <string_view>

#include "platform/input/event_system.h"
#include "platform/ui/selectable.h"

namespace qe {

class Text;

class InputField : public Selectable, public SelectHandler {
 public:
  std::string_view typeName() const override { return "InputField"; }

  Handle<Text> textComponent;
  Handle<Graphic> placeholder;
  int characterLimit = 0;  // in code points; 0: no limit
  bool replaceOnEdit = false;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Invalid UTF-8 is replaced and the text cut to the limit; listeners hear of a change only.
  void setText(std::string_view text);
  void setTextWithoutNotify(std::string_view text);
  bool isFocused() const { return editing_; }
  // Starts an edit as a click does (refused when not interactable), or ends the one under way.
  void activateInputField();
  void deactivateInputField();

  void start() override;
  void onDisable() override;
  unsigned pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
  void onPointerEvent(PointerEventKind kind, PointerEventData& data) override;
  void readFields(const FieldReader& f) override;
  void resolveReferences(const FieldReader& f) override;

  // SelectHandler
  void onSelect() override;
  void onDeselect() override;
  void onTextInput(std::string_view utf8) override;
  void onKeyInput(Key key) override;
  bool wantsTextInput() const override { return editing_; }

 private:
  std::string limited(std::string_view text) const;
  void changeText(std::string text, bool notify);
  void endEdit(bool notify);
  void showText();

  std::string text_;
  bool editing_ = false;
  bool replacePending_ = false;  // this edit has not touched the text yet (replaceOnEdit)
};

}  // namespace qe
