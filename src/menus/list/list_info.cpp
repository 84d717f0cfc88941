/*
 * Turns the scene fields of a button list into a ListInfo, with list type names matched against a
 * small table and problems reported through the field reader.
 */
#include "menus/list/list_info.h"

#include <array>
#include <string>
#include <utility>

#include "platform/scene/field_reader.h"

namespace {
constexpr std::array<std::pair<std::string_view, ListType>, 3> kListTypeNames{{
    {"DEFAULT", ListType::DEFAULT},
    {"LST_CHAPTER_BTN", ListType::LST_CHAPTER_BTN},
    {"LST_LEVEL_BTN", ListType::LST_LEVEL_BTN},
}};
}  // namespace

// The match is exact, so "lst_level_btn" gives none.
std::optional<ListType> ParseListType(std::string_view a_oText) {
  for (const auto& [name, value] : kListTypeNames)
    if (name == a_oText) return value;
  return std::nullopt;
}

void ListInfo::Read(const qe::FieldReader& a_oFields) {
  if (auto text = a_oFields.getString("listType")) {
    if (auto type = ParseListType(*text))
      listType = *type;
    else
      a_oFields.error("listType: \"" + *text + "\" is not one of its values");
  }
  // A field the scene leaves out keeps its default: without both counts the grid stays 3 by 6, a
  // page of 18 buttons.
  if (auto v = a_oFields.getInt("widthCount")) widthCount = *v;
  if (auto v = a_oFields.getInt("heightCount")) heightCount = *v;
  if (auto v = a_oFields.getInt("widthBlank")) widthBlank = *v;
  if (auto v = a_oFields.getInt("heightBlank")) heightBlank = *v;
  // A page needs at least one button; a scene that says otherwise is wrong, not empty.
  if (widthCount < 1 || heightCount < 1) a_oFields.error("widthCount and heightCount must be 1 or more");
}
