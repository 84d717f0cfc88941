#include "board/g_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "board/g_action.h"
#include "framework/core/saturating.h"
#include "framework/sound/c_snd_manager.h"

#include "board/board_log.h"
#include "board/g_tile.h"
#include "board/packaged_text.h"
#include "board/play_status.h"
#include "framework/core/c_extension.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "player/progress_save.h"
#include "player/user_data_file.h"

namespace {
// A list of running stage numbers longer than this is a broken request (a chapter number from a
// damaged save, say), not something to allocate: the game has a handful of chapters.
constexpr int64_t kMaxLoopListLength = 1'000'000;
}  // namespace

std::string GData::savePath() {
  const std::string root = qe::Engine::exists() ? qe::Engine::get().device().persistentDataPath() : ".";
  return root + std::string(saveDirName);
}

std::string GData::savePath_pkg() {
  // Our packaged resources are the assets folder itself, so its "Save" folder is where the
  // packaged stages live.
  const std::string root = qe::Engine::exists() ? qe::Engine::get().device().streamingAssetsPath() : "assets";
  return root + "/" + std::string(saveDirName_pkg);
}

std::string GData::GetStageSaveName(int chapter, int level, bool isUseExtension) {
  return fmt::format("/Stage_{}.{}{}", chapter, level, isUseExtension ? saveExtension : "");
}

std::string GData::GetStageSaveName(std::string_view fileName, bool isUseExtension) {
  return fmt::format("/{}{}", fileName, isUseExtension ? saveExtension : "");
}

std::string GData::GetStageSavePath(std::string_view folder, int chapter, int level, bool isUseExtension) {
  return std::string(folder) + GetStageSaveName(chapter, level, isUseExtension);
}

std::string GData::GetStageSavePath(std::string_view folder, std::string_view fileName, bool isUseExtension) {
  return std::string(folder) + GetStageSaveName(fileName, isUseExtension);
}

std::string GData::GetStageChapterDirName(int chapter) { return fmt::format("/Stage/Chapter_{}", chapter); }

void GData::LoadChapterIndex() {
  chapterIndex() = 0;
  const auto bytes = PackagedText::LoadBytes(stageIndexPath);
  if (bytes) {
    const auto text = CExtension::ExUTF16LEToUTF8(*bytes, CExtension::BOM::IGNORE);
    if (text) chapterIndex() = CExtension::ExParseInt(*text, true).value_or(0);
  }
  if (chapterIndex() <= 0) BoardLog::Error(fmt::format("Error: {} file not found", stageIndexPath));
}

StageNumber GData::GetNormalStageLevel(int chapter, int level, int limit) {
  if (limit <= 0) limit = stageLimit;
  // Stepping one chapter at a time, as the rule reads, takes level / limit steps; counting the
  // steps at once gives the same pair without a loop that a huge level would keep spinning.
  int64_t c = chapter;
  int64_t l = level;
  if (c > 0 && l > limit) {
    const int64_t steps = (l - 1) / limit;
    c += steps;
    l -= steps * limit;
  } else if (c > 0 && l < 1) {
    const int64_t needed = (1 - l + limit - 1) / limit;  // steps until the level is 1 or more
    const int64_t steps = needed < c ? needed : c;       // ... or until the chapter reaches 0
    c -= steps;
    l += steps * limit;
  }
  // Only a chapter beyond the int range can overflow, and no stage lies there.
  if (c > INT32_MAX) c = INT32_MAX;
  return {static_cast<int>(c), static_cast<int>(l)};
}

int GData::GetLastLevel() {
  int last = 0;
  while (last < INT32_MAX && GTile::IsExistStage(current_chapter(), last + 1)) ++last;
  return last;
}

std::pair<int, int> GData::GetLastChapter(int page, int maxPerPage) {
  return {maxPerPage * (page - 1) + 1, chapterIndex()};
}

std::pair<int, int> GData::GetLastOpendChapter(int page, int maxPerPage) {
  const int first = maxPerPage * (page - 1) + 1;
  int last = maxPerPage * (page - 1);
  while (last + 1 <= page * maxPerPage && GTile::IsExistStage(last + 1, 1)) ++last;
  return {first, last};
}

std::string GData::GetStrStage() { return GetStrStage(current_chapter(), current_lv()); }

std::string GData::GetStrStage(int chapter, int level) { return fmt::format("{}-{}", chapter, level); }

std::optional<std::vector<int>> GData::GetLoopListFromStageLevel(int destChapter, int destLevel, int sourChapter,
                                                                 int sourLevel, int limit) {
  if (limit <= 0) limit = stageLimit;
  const int64_t source = (static_cast<int64_t>(sourChapter) - 1) * limit + sourLevel - 1;
  const int64_t dest = (static_cast<int64_t>(destChapter) - 1) * limit + destLevel - 1;
  if (source > dest) return std::nullopt;
  if (dest - source + 1 > kMaxLoopListLength || source < INT32_MIN || dest > INT32_MAX) {
    BoardLog::Error(
        fmt::format("stage range {}-{} .. {}-{} is too long", sourChapter, sourLevel, destChapter, destLevel));
    return std::nullopt;
  }
  std::vector<int> list;
  list.reserve(static_cast<size_t>(dest - source + 1));
  for (int64_t n = source; n <= dest; ++n) list.push_back(static_cast<int>(n));
  return list;
}

void GData::SetLevelStars(std::vector<int>& stars, int level, int starCount) {
  // Levels open in order, so the list normally grows by one. A level further on (a stage
  // started from a list or the editor, a record from another build) gets its own entry, the
  // levels between at no stars: entry level - 1 is always level's.
  if (static_cast<int>(stars.size()) < level) stars.resize(static_cast<size_t>(level), 0);
  stars[level - 1] = starCount;
}

int GData::GetStarCnt(const StarCntMap& hasStarCnt, int chapter, int level) {
  const std::string key = std::to_string(chapter);
  for (const auto& [chapterKey, stars] : hasStarCnt) {
    if (chapterKey != key) continue;
    return CExtension::ExIsValidIdx(stars, level - 1) ? stars[level - 1] : 0;
  }
  return 0;
}

void GData::SetStarCnt(StarCntMap& hasStarCnt, int chapter, int level, int starCount) {
  // A chapter has 20 levels: anything else (a damaged record's open level) is no level, and
  // must not grow a list without bound.
  if (level < 1 || level > stageLimit) {
    BoardLog::Warning(fmt::format("no star record for level {} of chapter {}", level, chapter));
    return;
  }
  const std::string key = std::to_string(chapter);
  std::vector<int>* stars = nullptr;
  for (auto& [chapterKey, list] : hasStarCnt) {
    if (chapterKey == key) stars = &list;
  }
  if (!stars) {
    hasStarCnt.emplace_back(key, std::vector<int>{0});
    stars = &hasStarCnt.back().second;
  }
  SetLevelStars(*stars, level, starCount);
}

int GData::GetStarCnt(int chapter, int level) {
  const std::optional<StarCountMap>& map = userData().hasStarCnt;
  if (!map) return 0;
  const std::vector<int>* stars = map->Find(std::to_string(chapter));
  return stars && CExtension::ExIsValidIdx(*stars, level - 1) ? (*stars)[level - 1] : 0;
}

void GData::SetStarCnt(int chapter, int level, int starCount) {
  // A chapter has 20 levels: anything else (a damaged record's open level) is no level, and
  // must not grow a list without bound.
  if (level < 1 || level > stageLimit) {
    BoardLog::Warning(fmt::format("no star record for level {} of chapter {}", level, chapter));
    return;
  }
  std::optional<StarCountMap>& map = userData().hasStarCnt;
  if (!map) map.emplace();  // a record read from a file that held none
  const std::string key = std::to_string(chapter);
  if (!map->Find(key)) (*map)[key] = std::vector<int>{0};
  SetLevelStars((*map)[key], level, starCount);
}

void GData::AddStarEntry(int chapter, int level) {
  const std::optional<StarCountMap>& map = userData().hasStarCnt;
  const std::vector<int>* stars = map ? map->Find(std::to_string(chapter)) : nullptr;
  if (stars && CExtension::ExIsValidIdx(*stars, level - 1)) return;
  SetStarCnt(chapter, level, 0);
}

int GData::GetTotalRating(int totalPlay, int totalWin) {
  if (totalPlay <= 0) return 0;
  const int64_t won = std::clamp<int64_t>(totalWin, 0, totalPlay);
  return static_cast<int>(won * 100 / totalPlay);
}

// --- the player record and the result of the stage

void GData::ResetGData() { PlayStatus::ResetResult(); }

void GData::ResetResult() { ResetGData(); }

int GData::GetOpenGlobalLevel() {
  const UserData& data = userData();
  const int64_t level = int64_t{data.openLevel} + (int64_t{data.openChapter} - 1) * stageLimit;
  return static_cast<int>(std::clamp<int64_t>(level, INT32_MIN, INT32_MAX));
}

void GData::ComputePlayCount() {
  UserData& data = userData();
  data.playCount = SaturatingAdd(data.playCount, 1);
  data.playLvCount = SaturatingAdd(data.playLvCount, 1);
  // The interstitial after a stage waits until the player has opened past the fifth stage.
  data.isFrontAdsOn = GetOpenGlobalLevel() > 5;
}

int GData::GetItemCnt(int itemType, int addCnt) { return ::GetItemCnt(userData(), itemType, addCnt); }

int GData::GetNormal_itemCnt(int itemType, int addCnt) {
  int stock = 0;
  switch (itemType) {
    case user_items::ITM_UNDO:
      stock = userData().itemCnt_undo;
      break;
    case user_items::ITM_HINT:
      stock = userData().itemCnt_hint;
      break;
    case user_items::ITM_SHUFFLE:
      stock = userData().itemCnt_shuffle;
      break;
    default:
      return -1;
  }
  // Badges have room for three digits.
  return std::clamp(SaturatingAdd(stock, addCnt), 0, 999);
}

bool GData::IsEnoughGold(int cost) { return ::IsEnoughGold(userData(), cost); }

void GData::ApplySoundSettings() {
  CSndManager* sound = CSndManager::Instance();
  const UserData& data = userData();
  sound->SetIsMuteBGSnd(data.isDisableBgm);
  sound->SetIsMuteFXSnds(data.isDisableFxSound);
  sound->SetIsDisableVibrate(data.isDisableVibrate);
}

bool GData::SaveGameData() { return CProgressSave::Save(&userData(), savePath()); }

bool GData::LoadGameData() {
  isLoadFirst() = false;
  user_save::LoadResult loaded = user_save::LoadGameData(savePath());
  if (loaded.status != user_save::LoadResult::Status::LOADED || !loaded.data) return false;
  userData() = std::move(*loaded.data);
  return true;
}

bool GData::IsSaveExist() { return user_save::IsSaveExist(savePath()); }

void GData::EnsureUserDataLoaded() {
  if (!isLoadFirst()) return;
  LoadGameData();
}

void GData::LoadSkinUis() {
  if (!qe::Engine::exists()) return;
  qe::Resources& resources = qe::Engine::get().resources();
  if (bgUis().empty()) bgUis() = resources.loadAllSprites(bgUis_path);
  if (tileUis().empty()) tileUis() = resources.loadAllSprites(tileUis_path);
}

std::string GData::GetTileSetName() {
  const std::optional<std::string>& name = userData().current_tileSetName;
  return name && !name->empty() ? *name : std::string(kDefaultTileSetName);
}
