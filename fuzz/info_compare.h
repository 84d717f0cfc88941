#pragma once
// Equality of info records for the info-file targets. Floats compare by their bits, so a NaN
// read from a file equals itself after a round trip (and -0 differs from 0, as the file does).
#include <cstring>
#include <map>
#include <string>

#include "framework/storage/base_info.h"

namespace fuzz {

inline bool SameFloats(const std::map<std::string, float, std::less<>>& a,
                       const std::map<std::string, float, std::less<>>& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first || std::memcmp(&ia->second, &ib->second, sizeof(float)) != 0) return false;
  }
  return true;
}

inline bool SameInfo(const CBaseInfo& a, const CBaseInfo& b) {
  return a.m_stVersionInfo == b.m_stVersionInfo && a.m_oBoolList == b.m_oBoolList && a.m_oIntList == b.m_oIntList &&
         SameFloats(a.m_oFloatList, b.m_oFloatList) && a.m_oStringList == b.m_oStringList;
}

inline bool SameAppInfo(const CAppInfo& a, const CAppInfo& b) {
  return SameInfo(a, b) && a.InstallTime() == b.InstallTime() && a.UTCInstallTime() == b.UTCInstallTime();
}

}  // namespace fuzz
