#pragma once
// Small pure helpers over collections, strings and numbers. Names begin with Ex so that a call
// reads as an extension of the value it works on.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CExtension {
 public:
  // Adds the value only when the list does not hold it yet; true when it was added.
  template <class T>
  static bool ExAddVal(std::vector<T>& list, const T& value) {
    for (const T& v : list) {
      if (v == value) return false;
    }
    list.push_back(value);
    return true;
  }

  template <class T>
  static bool ExIsValidIdx(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
  }

  // A whole decimal integer (optional minus sign), or nothing. With allowSpaces, white space
  // around the number is ignored; anything else around it makes the text no number.
  static std::optional<int> ExParseInt(std::string_view text, bool allowSpaces = false);

  // Byte order marks the UTF-16 reader can be told to look for.
  enum class BOM { IGNORE, HONOUR };

  // UTF-8 text as UTF-16 little-endian bytes, without a byte order mark. Invalid UTF-8 gives
  // nothing (and the reason in *error).
  static std::optional<std::vector<uint8_t>> ExToUTF16LE(std::string_view utf8, std::string* error = nullptr);

  // UTF-16 little-endian bytes as UTF-8 text. With BOM::HONOUR a leading byte order mark decides
  // the encoding (FF FE little-endian, FE FF big-endian, EF BB BF UTF-8) and is dropped; with
  // BOM::IGNORE the bytes are read as little-endian whatever they start with. An odd byte count
  // or a broken surrogate pair gives nothing (and the reason in *error).
  static std::optional<std::string> ExUTF16LEToUTF8(std::span<const uint8_t> bytes, BOM bom,
                                                    std::string* error = nullptr);
};
