/*
 * Holds the lookups of the star map and the arithmetic on items and coins. The map is a plain list
 * searched from the front, so the chapters keep the order in which they were added.
 */
#include "player/user_data.h"

#include <algorithm>

#include "framework/core/saturating.h"

std::vector<int>* StarCountMap::Find(std::string_view chapter) {
  auto it = std::find_if(m_oEntries.begin(), m_oEntries.end(), [&](const Entry& e) { return e.first == chapter; });
  return it == m_oEntries.end() ? nullptr : &it->second;
}

const std::vector<int>* StarCountMap::Find(std::string_view chapter) const {
  // The cast only borrows the search above, which changes nothing; the result is const again on
  // return.
  return const_cast<StarCountMap*>(this)->Find(chapter);
}

// Adding a chapter can move the entries, so a reference or pointer from an earlier call must not
// be used after a new chapter is added.
std::vector<int>& StarCountMap::operator[](std::string_view chapter) {
  if (auto* stars = Find(chapter)) return *stars;
  m_oEntries.emplace_back(std::string(chapter), std::vector<int>());
  return m_oEntries.back().second;
}

bool StarCountMap::Erase(std::string_view chapter) {
  auto it = std::find_if(m_oEntries.begin(), m_oEntries.end(), [&](const Entry& e) { return e.first == chapter; });
  if (it == m_oEntries.end()) return false;
  m_oEntries.erase(it);
  return true;
}

// An a_nAddCnt of 0 reads the stock without changing it.
int GetItemCnt(UserData& a_oData, int a_nItemType, int a_nAddCnt) {
  switch (a_nItemType) {
    case user_items::ITM_UNDO:
      return a_oData.itemCnt_undo = SaturatingAdd(a_oData.itemCnt_undo, a_nAddCnt);
    case user_items::ITM_HINT:
      return a_oData.itemCnt_hint = SaturatingAdd(a_oData.itemCnt_hint, a_nAddCnt);
    case user_items::ITM_SHUFFLE:
      return a_oData.itemCnt_shuffle = SaturatingAdd(a_oData.itemCnt_shuffle, a_nAddCnt);
    default:
      return -1;
  }
}

// An exact match is enough: 300 coins cover a cost of 300, but not 301.
bool IsEnoughGold(const UserData& a_oData, int a_nCost) {
  // In 64 bits, so a huge cost cannot wrap round to "enough".
  return static_cast<long long>(a_oData.gameGolds) - a_nCost >= 0;
}
