#pragma once
// The list texts are sentences from the scene ("Chapter 3", "Stars 12/60") whose second word
// is the number; these helpers read and write that word and the star lists behind it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/user_data.h"

namespace qe {
class GameObject;
}

namespace list_words {
// The space-separated word at a_nIndex (0-based), or empty when the text has no such word.
std::string WordOf(std::string_view a_oText, size_t a_nIndex);
// The text with that word replaced; a text too short gets the word appended.
std::string WithWord(std::string_view a_oText, size_t a_nIndex, std::string_view a_oWord);
// A whole decimal number above 0, or none ("", "x", "0", "-2", "3a").
std::optional<int> PositiveNumber(std::string_view a_oText);

// The text of the label on the named descendant, or none.
std::optional<std::string> LabelText(const qe::GameObject* a_oRoot, std::string_view a_oName);
// Sets it; false when there is no such label.
bool SetLabelText(qe::GameObject* a_oRoot, std::string_view a_oName, std::string_view a_oText);

// The player's star lists; a record read without any gets an empty set.
StarCountMap& PlayerStars();
// The stars of every level of a chapter added up (0 without a list).
int StarSum(const StarCountMap& a_oStars, int a_nChapter);
}  // namespace list_words
