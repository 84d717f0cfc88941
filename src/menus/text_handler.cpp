/*
 * Changes one number inside a label's sentence by splitting it, searching from the end and joining
 * it again, with the helpers of TextAutoUpdate.
 */
#include "menus/text_handler.h"

#include <charconv>
#include <string>

#include "board/g_data.h"
#include "menus/text_auto_update.h"
#include "platform/ui/graphic.h"

namespace {

// A whole number as a player would write it: digits with an optional sign, nothing else.
bool IsNumber(std::string_view a_oWord) {
  // from_chars takes a minus sign but no plus, so the plus is removed first. A number too large
  // for 64 bits does not count.
  if (!a_oWord.empty() && a_oWord.front() == '+') a_oWord.remove_prefix(1);
  long long value = 0;
  const char* end = a_oWord.data() + a_oWord.size();
  auto [ptr, ec] = std::from_chars(a_oWord.data(), end, value);
  return !a_oWord.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

void TextHandler::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) SetupText();
}

void TextHandler::SetupText() {
  textHandle = gameObject()->getComponent<qe::Text>();
  isInitOk = true;
}

void TextHandler::ChangeLastNum(int changeNum, std::string_view separator) {
  // Covers a call made before Awake, or after an Awake that skipped the set-up.
  if (!isInitOk) SetupText();
  qe::Text* label = textHandle.get();
  if (!label || label->text.empty()) return;
  std::vector<std::string> words = SplitWords(label->text, separator);
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    // A word such as "20." is passed over because of its full stop.
    if (!IsNumber(*word)) continue;
    *word = std::to_string(changeNum);
    label->text = JoinWords(words, separator);
    return;
  }
}
