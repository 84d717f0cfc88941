/*
 * Reads and rewrites single words of label texts, and looks up the star lists those texts report.
 * A label is found by object name below a root, and a missing root, object or text component ends
 * in none or false instead of a crash.
 */
#include "menus/list/list_words.h"

#include <charconv>
#include <numeric>

#include "board/g_data.h"
#include "menus/text_auto_update.h"
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"

namespace list_words {

std::string WordOf(std::string_view a_oText, size_t a_nIndex) {
  const std::vector<std::string> words = SplitWords(a_oText, " ");
  return a_nIndex < words.size() ? words[a_nIndex] : std::string();
}

std::string WithWord(std::string_view a_oText, size_t a_nIndex, std::string_view a_oWord) {
  std::vector<std::string> words = SplitWords(a_oText, " ");
  // "Stars" with index 1 grows to two words and becomes "Stars 12/60".
  if (words.size() <= a_nIndex) words.resize(a_nIndex + 1);
  words[a_nIndex] = a_oWord;
  return JoinWords(words, " ");
}

std::optional<int> PositiveNumber(std::string_view a_oText) {
  int value = 0;
  const char* end = a_oText.data() + a_oText.size();
  auto [ptr, ec] = std::from_chars(a_oText.data(), end, value);
  // from_chars stops at the first character that is no digit, so "3a" leaves ptr short of the end;
  // a number too large for int sets ec.
  if (a_oText.empty() || ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
  return value;
}

namespace {
qe::Text* LabelOf(const qe::GameObject* a_oRoot, std::string_view a_oName) {
  qe::GameObject* object = a_oRoot ? a_oRoot->findDescendant(a_oName) : nullptr;
  return object ? object->getComponent<qe::Text>() : nullptr;
}
}  // namespace

std::optional<std::string> LabelText(const qe::GameObject* a_oRoot, std::string_view a_oName) {
  qe::Text* label = LabelOf(a_oRoot, a_oName);
  if (!label) return std::nullopt;
  return label->text;
}

bool SetLabelText(qe::GameObject* a_oRoot, std::string_view a_oName, std::string_view a_oText) {
  qe::Text* label = LabelOf(a_oRoot, a_oName);
  if (!label) return false;
  label->text = a_oText;
  return true;
}

StarCountMap& PlayerStars() {
  std::optional<StarCountMap>& stars = GData::userData().hasStarCnt;
  // The empty map is stored in the user data itself, so what callers add through the reference
  // stays there.
  if (!stars) stars.emplace();
  return *stars;
}

int StarSum(const StarCountMap& a_oStars, int a_nChapter) {
  // Keys are chapter numbers as decimal text: chapter 3 is "3", and its list {3, 2, 0} sums to 5.
  const std::vector<int>* stars = a_oStars.Find(std::to_string(a_nChapter));
  return stars ? std::accumulate(stars->begin(), stars->end(), 0) : 0;
}

}  // namespace list_words
