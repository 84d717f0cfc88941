#pragma once
// Reading numbers and switches out of table and device texts. The tables are written by people,
// so the rules are narrow on purpose: plain decimal digits with an optional sign and exponent,
// no thousands separators (a text "1,000" stays a text) and no words such as "Infinity".
#include <optional>
#include <string>
#include <string_view>

namespace table_text {

// A signed 32-bit integer: optional blanks around, optional sign, digits ("007" reads as 7).
std::optional<int> ParseInt32(std::string_view text);
// A finite 32-bit float: blanks, sign, digits with an optional point, optional exponent.
std::optional<float> ParseFloat(std::string_view text);
// "True" or "False" in any letter case, blanks around allowed.
std::optional<bool> ParseBool(std::string_view text);
// The shortest decimal text that reads back as the same float ("3.50" -> "3.5", "2.0" -> "2").
std::string FloatToShortest(float value);

}  // namespace table_text
