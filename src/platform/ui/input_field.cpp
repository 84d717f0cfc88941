/*
 * Holds the text of an entry field and the state of its edit. Selection drives the edit: a click
 * asks the event system to select the field, onSelect opens the edit, and onDeselect closes it.
 * Typed text and keys count only in between. Changes to the text go through changeText, which
 * updates the label and placeholder before it tells listeners.
 */
#include "platform/ui/input_field.h"

#include <utf8.h>

#include <iterator>

#include "platform/engine.h"
#include "platform/ui/graphic.h"

namespace qe {
namespace {

// Typed control characters (a pasted line break, a tab) have no place in a one-line field.
bool isControl(uint32_t cp) { return cp < 0x20 || cp == 0x7F; }

}  // namespace

std::string InputField::limited(std::string_view text) const {
  // Repairing the bytes first is what allows the unchecked iteration below. The cut falls between
  // code points: "héllo" with a limit of 2 keeps "hé", which is 3 bytes.
  const std::string valid = utf8::replace_invalid(text);
  if (characterLimit <= 0) return valid;
  auto it = valid.begin();
  for (int n = 0; n < characterLimit && it != valid.end(); ++n) utf8::unchecked::next(it);
  return std::string(valid.begin(), it);
}

void InputField::setText(std::string_view text) { changeText(limited(text), true); }

void InputField::setTextWithoutNotify(std::string_view text) { changeText(limited(text), false); }

void InputField::changeText(std::string text, bool notify) {
  if (text == text_) return;
  text_ = std::move(text);
  showText();
  if (notify) {
    const std::string now = text_;  // a listener may destroy the field
    onValueChanged.invoke(now);
  }
}

void InputField::showText() {
  if (Text* t = textComponent.get()) t->text = text_;
  if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::activateInputField() {
  if (!interactable() || !isActiveAndEnabled() || isDestroyMarked()) return;
  // A field selected while not interactable has no edit yet, so onSelect is called directly to
  // open one. During a running edit that call does nothing.
  if (isSelected()) {
    onSelect();
    return;
  }
  Engine::get().events().setSelected(gameObject());
}

void InputField::deactivateInputField() {
  if (isSelected())
    Engine::get().events().setSelected(nullptr);  // deselecting ends the edit
  else
    endEdit(true);
}

void InputField::endEdit(bool notify) {
  if (!editing_) return;
  // Cleared before listeners run, so a listener that ends the edit again finds none and onEndEdit
  // is not repeated.
  editing_ = false;
  refreshState(false);
  if (notify) {
    const std::string now = text_;
    onEndEdit.invoke(now);
  }
}

void InputField::start() {
  Selectable::start();
  showText();
}

void InputField::onDisable() {
  Selectable::onDisable();
  // Switched off mid-edit: the edit ends as if finished. A field being destroyed (or the game
  // shutting down) ends it quietly, because its listeners may already be gone.
  const bool dying = isDestroyMarked() || gameObject()->isDestroyed() || Engine::get().isQuitting();
  // Must come before the deselection below: onDeselect ends an edit with notification, and finding
  // none open is what keeps a dying field quiet.
  endEdit(!dying);
  if (isSelected()) Engine::get().events().setSelected(nullptr);
}

void InputField::onPointerEvent(PointerEventKind kind, PointerEventData& data) {
  if (kind == kPointerClick) {
    activateInputField();
    return;
  }
  Selectable::onPointerEvent(kind, data);
}

void InputField::onSelect() {
  if (editing_ || !interactable()) return;
  editing_ = true;
  replacePending_ = replaceOnEdit;
  refreshState(false);
}

void InputField::onDeselect() { endEdit(true); }

void InputField::onTextInput(std::string_view utf8) {
  if (!editing_ || !interactable()) return;
  const std::string valid = utf8::replace_invalid(utf8);
  std::string next = replacePending_ ? std::string() : text_;
  replacePending_ = false;
  // Counts code points, not bytes. With "ab", a limit of 3 and "cd" typed, c brings the count to 3
  // and d is dropped, giving "abc".
  int count = static_cast<int>(utf8::unchecked::distance(next.begin(), next.end()));
  for (auto it = valid.begin(); it != valid.end();) {
    const auto start = it;
    const uint32_t cp = utf8::unchecked::next(it);
    if (isControl(cp)) continue;
    if (characterLimit > 0 && count >= characterLimit) break;
    next.append(start, it);
    ++count;
  }
  changeText(std::move(next), true);
}

void InputField::onKeyInput(Key key) {
  if (!editing_) return;
  if (key == Key::Return) {
    deactivateInputField();
  } else if (key == Key::Backspace && replacePending_ && interactable()) {
    replacePending_ = false;
    changeText(std::string(), true);
  } else if (key == Key::Backspace && !text_.empty() && interactable()) {
    auto end = text_.end();
    // Steps back over a whole code point, so "né" becomes "n" although two bytes go.
    utf8::unchecked::prior(end);
    changeText(std::string(text_.begin(), end), true);
  }
}

void InputField::readFields(const FieldReader& f) {
  Selectable::readFields(f);
  f.read("characterLimit", characterLimit);
  f.read("replaceOnEdit", replaceOnEdit);
  // Settled before the text is read, because setting the text cuts it to this limit.
  if (characterLimit < 0) characterLimit = 0;
  if (auto t = f.getString("text")) setTextWithoutNotify(*t);
  showText();
}

void InputField::resolveReferences(const FieldReader& f) {
  Selectable::resolveReferences(f);
  if (auto* t = referencedComponent<Text>(f, "textComponent", "text")) textComponent = t;
  if (auto* p = referencedComponent<Graphic>(f, "placeholder", "image or text")) placeholder = p;
  // The label and placeholder may have just been assigned, so they are brought in line with the
  // current text.
  showText();
}

}  // namespace qe
