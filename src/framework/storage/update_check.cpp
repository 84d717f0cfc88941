/*
 * Decides whether an update is due by comparing build numbers or dotted versions. A given version
 * that is a plain integer takes the build number path; otherwise both versions are parsed into
 * four numbers and compared part by part.
 */
#include "framework/storage/update_check.h"

#include <optional>
#include <vector>

#include "framework/storage/app_info_storage.h"
#include "framework/tables/value_parse.h"

namespace update_check {
namespace {

// Unreadable text becomes 0, so it does not rank above a positive build number, while any positive
// number ranks above it.
int BuildNumber(std::string_view text) { return table_text::ParseInt32(text).value_or(0); }

// Two to four non-negative numbers joined by dots; missing parts are -1 so that they sort
// before any given part.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
  std::vector<int> parts;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // Refuses "1..2", "1." and signed parts such as "-1", which would collide with the -1 that
    // marks a missing part.
    if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    auto n = table_text::ParseInt32(part);
    if (!n) return std::nullopt;
    parts.push_back(*n);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  parts.resize(4, -1);
  return parts;
}

}  // namespace

bool IsNeedUpdate(const CAppInfoStorage& s, std::string_view projectBuildNumber) {
  if (!s.IsLoadStoreVersion() || !s.IsValidStoreVersion()) return false;
  return BuildNumber(s.StoreVersion()) > BuildNumber(projectBuildNumber);
}

bool IsNeedUpdate(std::string_view version, std::string_view projectBuildNumber, std::string_view projectBuildVersion) {
  if (auto build = table_text::ParseInt32(version)) return *build > BuildNumber(projectBuildNumber);
  auto given = ParseVersion(version);
  auto mine = ParseVersion(projectBuildVersion);
  if (!given || !mine) return false;
  // "1.10" against "1.9" compares {1, 10, -1, -1} with {1, 9, -1, -1}: 10 is above 9, so an update
  // is needed.
  return *given > *mine;
}

}  // namespace update_check
