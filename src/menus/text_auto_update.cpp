/*
 * Turns a live game value into text and keeps a label showing it. Start leads to SetupText, which
 * finds the label, settles which word to replace and joins the schedule manager; each OnUpdate
 * then passes the text from UpdateIValue to DoUpdateText. SplitWords and JoinWords work as a pair,
 * so the words around the value survive the rewrite. The parsing at the top serves the scene
 * fields.
 */
#include "menus/text_auto_update.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <utility>

#include "board/g_data.h"
#include "framework/core/c_schedule_manager.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"

namespace {

// A new StaticDataType needs an entry here as well: names and numbers are both checked against
// this table, and its size is written out.
constexpr std::array<std::pair<std::string_view, StaticDataType>, 7> kDataTypeNames{{
    {"DEFAULT", StaticDataType::DEFAULT},
    {"DATA_CURRENT_CHAPTER", StaticDataType::DATA_CURRENT_CHAPTER},
    {"DATA_OPEN_CHAPTER_AND_LEVEL", StaticDataType::DATA_OPEN_CHAPTER_AND_LEVEL},
    {"DATA_ITEM_CNT_UNDO", StaticDataType::DATA_ITEM_CNT_UNDO},
    {"DATA_ITEM_CNT_HINT", StaticDataType::DATA_ITEM_CNT_HINT},
    {"DATA_ITEM_CNT_SHUFFLE", StaticDataType::DATA_ITEM_CNT_SHUFFLE},
    {"DATA_CURRENT_CHAPTER_AND_LEVEL", StaticDataType::DATA_CURRENT_CHAPTER_AND_LEVEL},
}};
constexpr std::array<std::pair<std::string_view, SeparatorType>, 2> kSeparatorNames{{
    {"DEFAULT", SeparatorType::DEFAULT},
    {"SEP_SPACE", SeparatorType::SEP_SPACE},
}};

template <class E, size_t N>
std::optional<E> ParseEnum(std::string_view a_oText, const std::array<std::pair<std::string_view, E>, N>& a_oNames) {
  for (const auto& [name, value] : a_oNames)
    if (name == a_oText) return value;
  // No name matched, so the text is tried as a number, which must use up the whole text and belong
  // to an entry. For data types "3" gives DATA_ITEM_CNT_HINT, while "3x" and "9" give nothing.
  int number = 0;
  const char* end = a_oText.data() + a_oText.size();
  auto [ptr, ec] = std::from_chars(a_oText.data(), end, number);
  if (a_oText.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  for (const auto& entry : a_oNames)
    if (static_cast<int>(entry.second) == number) return entry.second;
  return std::nullopt;
}

// An enumeration field, written as its name (or its number as text); anything else is a scene
// error. The scene reader reports a bare number in a text field as a fault of its own, so a
// bare number cannot be told apart here without a reader that says which kind a field holds.
template <class E, size_t N>
void ReadEnum(const qe::FieldReader& a_oFields, std::string_view a_oKey, E& a_eValue,
              const std::array<std::pair<std::string_view, E>, N>& a_oNames) {
  auto text = a_oFields.getString(a_oKey);
  // A field left out keeps the member's default, and so does a bad value once it is reported.
  if (!text) return;
  if (std::optional<E> value = ParseEnum(*text, a_oNames))
    a_eValue = *value;
  else
    a_oFields.error(std::string(a_oKey) + ": \"" + *text + "\" is not one of its values");
}

}  // namespace

std::optional<StaticDataType> ParseStaticDataType(std::string_view a_oText) {
  return ParseEnum(a_oText, kDataTypeNames);
}
std::optional<SeparatorType> ParseSeparatorType(std::string_view a_oText) {
  return ParseEnum(a_oText, kSeparatorNames);
}

std::vector<std::string> SplitWords(std::string_view a_oText, std::string_view a_oSeparator) {
  // Starting with one empty word means n separators give n + 1 words: "a  b" split at the space
  // gives "a", "" and "b". An empty text gives one empty word, and an empty separator leaves the
  // text whole.
  std::vector<std::string> words(1);
  for (char c : a_oText) {
    if (!a_oSeparator.empty() && a_oSeparator.find(c) != std::string_view::npos)
      words.emplace_back();
    else
      words.back() += c;
  }
  return words;
}

std::string JoinWords(const std::vector<std::string>& a_oWords, std::string_view a_oSeparator) {
  std::string text;
  for (size_t i = 0; i < a_oWords.size(); ++i) {
    // The whole separator goes between words, so for a single character such as the space this
    // exactly undoes SplitWords.
    if (i > 0) text += a_oSeparator;
    text += a_oWords[i];
  }
  return text;
}

void TextAutoUpdate::readFields(const qe::FieldReader& fields) {
  ReadEnum(fields, "updateDataType", updateDataType, kDataTypeNames);
  ReadEnum(fields, "separatorType", separatorType, kSeparatorNames);
  fields.read("dataIndex", dataIndex);
  fields.read("separator", separator);
}

void TextAutoUpdate::Start() {
  CComponent::Start();
  if (GData::isInitScene()) SetupText();
}

void TextAutoUpdate::SetupText() {
  // Guards against joining the schedule manager twice.
  if (m_bIsSetup) return;
  m_bIsSetup = true;
  targetTxt = gameObject()->getComponent<qe::Text>();
  UpdateIValue();
  // Must come before the split below, which needs the final separator.
  if (separatorType == SeparatorType::SEP_SPACE) separator = " ";
  // A negative index becomes the word count, hence the last word: "Stage 3-7" gives 2. It is
  // settled once and does not follow later changes of the text.
  if (dataIndex < 0 && targetTxt) dataIndex = static_cast<int>(SplitWords(targetTxt->text, separator).size());
  CScheduleManager::Instance()->AddComponent(this);
}

void TextAutoUpdate::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  DoUpdateText(UpdateIValue());
}

std::string TextAutoUpdate::UpdateIValue() {
  const UserData& data = GData::userData();
  auto show = [this](std::initializer_list<int> a_oValues) {
    // Keeps the raw numbers in iValue as well as returning the text: one value reads "12", two
    // read "3-7".
    iValue.assign(a_oValues);
    return iValue.size() == 1 ? fmt::format("{}", iValue[0]) : fmt::format("{}-{}", iValue[0], iValue[1]);
  };
  switch (updateDataType) {
    case StaticDataType::DATA_CURRENT_CHAPTER:
      return show({GData::current_chapter()});
    case StaticDataType::DATA_OPEN_CHAPTER_AND_LEVEL:
      return show({data.openChapter, data.openLevel});
    case StaticDataType::DATA_ITEM_CNT_UNDO:
      return show({data.itemCnt_undo});
    case StaticDataType::DATA_ITEM_CNT_HINT:
      return show({data.itemCnt_hint});
    case StaticDataType::DATA_ITEM_CNT_SHUFFLE:
      return show({data.itemCnt_shuffle});
    case StaticDataType::DATA_CURRENT_CHAPTER_AND_LEVEL:
      return show({GData::current_chapter(), GData::current_lv()});
    default:
      iValue.clear();
      return "";
  }
}

void TextAutoUpdate::DoUpdateText(const std::string& updateStr) {
  qe::Text* label = targetTxt.get();
  if (!label) return;
  std::string text;
  if (separatorType == SeparatorType::DEFAULT) {
    text = updateStr;
  } else {
    // With no value the sentence stays untouched, whereas the whole-text mode above blanks the
    // label.
    if (updateStr.empty()) return;
    std::vector<std::string> words = SplitWords(label->text, separator);
    // A word the sentence does not have leaves the sentence as the scene wrote it.
    if (dataIndex < 1 || dataIndex > static_cast<int>(words.size())) return;
    // The index counts from 1: index 2 and "4-1" turn "Stage 3-7" into "Stage 4-1". The values
    // contain no space, so the word keeps its place for the next update.
    words[dataIndex - 1] = updateStr;
    text = JoinWords(words, separator);
  }
  // Writing the same text again would only make the label lay it out again.
  if (label->text != text) label->text = std::move(text);
}
