#pragma once
// A label bound to a live game value (the chapter, the stage, an item count): every frame it
// writes the value, either as its whole text or as one word of the sentence the scene gave it,
// so "Stage 3-7" keeps "Stage" and only the number part follows the game.
//
// Scene fields: "updateDataType" and "separatorType" (the value's name, e.g.
// "DATA_CURRENT_CHAPTER_AND_LEVEL", "SEP_SPACE"), "dataIndex", "separator".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Text;
}

// What a bound label shows (scene files name the value or give its number).
enum class StaticDataType : int {
  DEFAULT = -1,
  DATA_CURRENT_CHAPTER = 0,
  DATA_OPEN_CHAPTER_AND_LEVEL = 1,
  DATA_ITEM_CNT_UNDO = 2,
  DATA_ITEM_CNT_HINT = 3,
  DATA_ITEM_CNT_SHUFFLE = 4,
  DATA_CURRENT_CHAPTER_AND_LEVEL = 5,
};

// Whether the value is the whole text (DEFAULT) or one space-separated word of it.
enum class SeparatorType : int {
  DEFAULT = -1,
  SEP_SPACE = 0,
};

// The value of a name ("DATA_ITEM_CNT_HINT") or of a number written as text; none for others.
std::optional<StaticDataType> ParseStaticDataType(std::string_view a_oText);
std::optional<SeparatorType> ParseSeparatorType(std::string_view a_oText);

// Splits at every one of the separator's characters, keeping empty words so that joining them
// again gives the text back.
std::vector<std::string> SplitWords(std::string_view a_oText, std::string_view a_oSeparator);
std::string JoinWords(const std::vector<std::string>& a_oWords, std::string_view a_oSeparator);

class TextAutoUpdate : public CComponent {
 public:
  std::string_view typeName() const override { return "TextAutoUpdate"; }

  // --- set in the scene
  StaticDataType updateDataType = StaticDataType::DEFAULT;
  SeparatorType separatorType = SeparatorType::DEFAULT;
  int dataIndex = 0;      // 1-based word to replace; negative: the last word
  std::string separator;  // " " for SEP_SPACE

  // --- made at set-up
  qe::Handle<qe::Text> targetTxt;  // the label on this object
  std::vector<int> iValue;         // the values last shown

  void SetupText();
  // The text for the data type from the current values (empty for DEFAULT).
  std::string UpdateIValue();
  void DoUpdateText(const std::string& updateStr);

  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
  void readFields(const qe::FieldReader& fields) override;

 private:
  bool m_bIsSetup = false;
};
