#pragma once
// The player's record: progress, coins, items, stars, skins, settings and one-time event
// marks, in one instance for the whole run. The order of the fields is the order of the file.
//
// Fields that the file may hold as nil are optional here: a record read from an older or
// shorter file can lack them, and code reading them must say what "none" means.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Stars per level by chapter ("1" -> {3, 2, 0, ...}), kept in the order chapters were added,
// which is the order the file lists them in.
class StarCountMap {
 public:
  using Entry = std::pair<std::string, std::vector<int>>;

  std::vector<int>* Find(std::string_view chapter);
  const std::vector<int>* Find(std::string_view chapter) const;
  // The entry of the chapter, added empty at the end when missing.
  std::vector<int>& operator[](std::string_view chapter);
  bool Erase(std::string_view chapter);
  size_t size() const { return m_oEntries.size(); }
  bool empty() const { return m_oEntries.empty(); }
  auto begin() const { return m_oEntries.begin(); }
  auto end() const { return m_oEntries.end(); }
  auto begin() { return m_oEntries.begin(); }
  auto end() { return m_oEntries.end(); }
  bool operator==(const StarCountMap&) const = default;

 private:
  std::vector<Entry> m_oEntries;
};

struct UserData {
  std::optional<std::string> current_tileSetName;  // none: the standard tile set
  int current_bgIdx = -1;                          // -1: the standard background
  int gameGolds = 300;                             // a new player's coins
  int itemCnt_undo = 0;
  int itemCnt_hint = 0;
  int itemCnt_shuffle = 0;
  bool isOpenUndo = false;
  bool isOpenHint = false;
  bool isOpenShuffle = false;
  bool isBuyAdsFree = false;
  bool isBuyStarter = false;
  int openChapter = 1;
  int openLevel = 1;
  int playCount = 0;
  int playLvCount = 0;
  std::optional<std::string> currentLanguage;  // "KR" Korean, anything else English; none: the device's country
  bool isDisableVibrate = false;
  bool isDisableBgm = false;
  bool isDisableFxSound = false;
  bool isFrontAdsOn = false;
  std::optional<StarCountMap> hasStarCnt = StarCountMap();
  int watchTutorial = -1;
  int rewardChapter = 1;
  int unlockSkinChapter = -1;
  std::optional<std::vector<std::string>> openTileSet = std::vector<std::string>();
  std::optional<std::vector<int>> openBgSet = std::vector<int>();
  int appOpenCnt = 0;
  int adsViewCnt = 0;
  int adsRewardViewCnt = 0;
  int adsFrontViewCnt = 0;
  std::optional<std::vector<std::string>> logPassList = std::vector<std::string>();
  std::optional<std::vector<std::string>> appOpenTimeList = std::vector<std::string>();  // "yyyyMMdd", oldest first

  bool operator==(const UserData&) const = default;

  // The number of fields in the file's array.
  static constexpr int kFieldCount = 32;
};

namespace user_ranges {
// Levels in a chapter: the open level is one of them.
constexpr int kLevelsPerChapter = 20;
}  // namespace user_ranges

// The item kinds of the stock (the first values of the game's button types).
namespace user_items {
constexpr int ITM_UNDO = 0;
constexpr int ITM_HINT = 1;
constexpr int ITM_SHUFFLE = 2;
}  // namespace user_items

// Adds a_nAddCnt to the stock of the item and returns the new stock; -1 for any other type.
int GetItemCnt(UserData& a_oData, int a_nItemType, int a_nAddCnt);
// Whether the coins cover the cost.
bool IsEnoughGold(const UserData& a_oData, int a_nCost);
