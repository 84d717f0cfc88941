#pragma once
// What one list of buttons is: chapters or levels, how many buttons a row and a page hold, the
// gaps between them, and where they are placed.
#include <optional>
#include <string_view>

#include "platform/core/handle.h"

namespace qe {
class FieldReader;
class GameObject;
}  // namespace qe

enum class ListType : int { DEFAULT = -1, LST_CHAPTER_BTN = 0, LST_LEVEL_BTN = 1 };

// The value of a name ("LST_LEVEL_BTN"), or none.
std::optional<ListType> ParseListType(std::string_view a_oText);

struct ListInfo {
  ListType listType = ListType::DEFAULT;
  int widthCount = 3;   // buttons per row
  int heightCount = 6;  // rows per page
  int widthBlank = 10;  // horizontal gap, in UI units
  int heightBlank = 30;
  qe::Handle<qe::GameObject> initPosObj;  // the buttons' anchor, the list's child "InitPos"

  // Buttons on one page.
  int PageSize() const { return widthCount * heightCount; }
  // Reads the scene's fields; a wrong list type is a scene error.
  void Read(const qe::FieldReader& a_oFields);
};
