#include "player/user_data_codec.h"

#include <limits>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace user_data_codec {
namespace {

template <class T>
Json Optional(const std::optional<T>& v) {
  return v ? Json(*v) : Json(nullptr);
}

Json StarsToJson(const std::optional<StarCountMap>& stars) {
  if (!stars) return nullptr;
  Json j = Json::object();
  for (const auto& [chapter, levels] : *stars) j[chapter] = levels;
  return j;
}

// --- readers: false with the reason when the element has the wrong kind

struct Reader {
  std::string error;

  bool Fail(int index, const char* what) {
    error = "element " + std::to_string(index) + " is not " + what;
    return false;
  }
  bool Int(const Json& j, int index, int& out) {
    if (j.is_number_unsigned()) {
      if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return Fail(index, "a 32-bit integer");
      out = static_cast<int>(j.get<uint64_t>());
      return true;
    }
    if (!j.is_number_integer()) return Fail(index, "an integer");
    int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return Fail(index, "a 32-bit integer");
    out = static_cast<int>(v);
    return true;
  }
  bool Bool(const Json& j, int index, bool& out) {
    if (!j.is_boolean()) return Fail(index, "a boolean");
    out = j.get<bool>();
    return true;
  }
  bool Text(const Json& j, int index, std::optional<std::string>& out) {
    if (j.is_null()) return out.reset(), true;
    if (!j.is_string()) return Fail(index, "a text");
    out = j.get<std::string>();
    return true;
  }
  bool Texts(const Json& j, int index, std::optional<std::vector<std::string>>& out) {
    if (j.is_null()) return out.reset(), true;
    if (!j.is_array()) return Fail(index, "a list of texts");
    std::vector<std::string> list;
    for (const auto& v : j) {
      if (!v.is_string()) return Fail(index, "a list of texts");
      list.push_back(v.get<std::string>());
    }
    out = std::move(list);
    return true;
  }
  bool Ints(const Json& j, int index, std::vector<int>& out) {
    if (!j.is_array()) return Fail(index, "a list of integers");
    out.clear();
    for (const auto& v : j) {
      int n = 0;
      if (!Int(v, index, n)) return false;
      out.push_back(n);
    }
    return true;
  }
  bool OptionalInts(const Json& j, int index, std::optional<std::vector<int>>& out) {
    if (j.is_null()) return out.reset(), true;
    std::vector<int> list;
    if (!Ints(j, index, list)) return false;
    out = std::move(list);
    return true;
  }
  bool Stars(const Json& j, int index, std::optional<StarCountMap>& out) {
    if (j.is_null()) return out.reset(), true;
    if (!j.is_object()) return Fail(index, "a map of star lists");
    StarCountMap stars;
    for (const auto& [chapter, levels] : j.items()) {
      // A nil star list of a chapter counts as a chapter without stars yet.
      if (levels.is_null()) {
        stars[chapter];
        continue;
      }
      if (!Ints(levels, index, stars[chapter])) return false;
    }
    out = std::move(stars);
    return true;
  }
};

// A record in which every field is 0, false or none: what a missing element gives.
UserData EmptyRecord() {
  UserData d;
  d.current_tileSetName.reset();
  d.current_bgIdx = 0;
  d.gameGolds = 0;
  d.openChapter = 0;
  d.openLevel = 0;
  d.currentLanguage.reset();
  d.hasStarCnt.reset();
  d.watchTutorial = 0;
  d.rewardChapter = 0;
  d.unlockSkinChapter = 0;
  d.openTileSet.reset();
  d.openBgSet.reset();
  d.logPassList.reset();
  d.appOpenTimeList.reset();
  return d;
}

bool ReadField(Reader& r, const Json& v, int i, UserData& d) {
  switch (i) {
    case 0:
      return r.Text(v, i, d.current_tileSetName);
    case 1:
      return r.Int(v, i, d.current_bgIdx);
    case 2:
      return r.Int(v, i, d.gameGolds);
    case 3:
      return r.Int(v, i, d.itemCnt_undo);
    case 4:
      return r.Int(v, i, d.itemCnt_hint);
    case 5:
      return r.Int(v, i, d.itemCnt_shuffle);
    case 6:
      return r.Bool(v, i, d.isOpenUndo);
    case 7:
      return r.Bool(v, i, d.isOpenHint);
    case 8:
      return r.Bool(v, i, d.isOpenShuffle);
    case 9:
      return r.Bool(v, i, d.isBuyAdsFree);
    case 10:
      return r.Bool(v, i, d.isBuyStarter);
    case 11:
      return r.Int(v, i, d.openChapter);
    case 12:
      return r.Int(v, i, d.openLevel);
    case 13:
      return r.Int(v, i, d.playCount);
    case 14:
      return r.Int(v, i, d.playLvCount);
    case 15:
      return r.Text(v, i, d.currentLanguage);
    case 16:
      return r.Bool(v, i, d.isDisableVibrate);
    case 17:
      return r.Bool(v, i, d.isDisableBgm);
    case 18:
      return r.Bool(v, i, d.isDisableFxSound);
    case 19:
      return r.Bool(v, i, d.isFrontAdsOn);
    case 20:
      return r.Stars(v, i, d.hasStarCnt);
    case 21:
      return r.Int(v, i, d.watchTutorial);
    case 22:
      return r.Int(v, i, d.rewardChapter);
    case 23:
      return r.Int(v, i, d.unlockSkinChapter);
    case 24:
      return r.Texts(v, i, d.openTileSet);
    case 25:
      return r.OptionalInts(v, i, d.openBgSet);
    case 26:
      return r.Int(v, i, d.appOpenCnt);
    case 27:
      return r.Int(v, i, d.adsViewCnt);
    case 28:
      return r.Int(v, i, d.adsRewardViewCnt);
    case 29:
      return r.Int(v, i, d.adsFrontViewCnt);
    case 30:
      return r.Texts(v, i, d.logPassList);
    case 31:
      return r.Texts(v, i, d.appOpenTimeList);
    default:
      return true;  // a later version's field: skipped
  }
}

}  // namespace

std::string ToJsonText(const UserData* a_pData) {
  if (!a_pData) return "null";
  const UserData& d = *a_pData;
  Json j = Json::array({Optional(d.current_tileSetName),
                        d.current_bgIdx,
                        d.gameGolds,
                        d.itemCnt_undo,
                        d.itemCnt_hint,
                        d.itemCnt_shuffle,
                        d.isOpenUndo,
                        d.isOpenHint,
                        d.isOpenShuffle,
                        d.isBuyAdsFree,
                        d.isBuyStarter,
                        d.openChapter,
                        d.openLevel,
                        d.playCount,
                        d.playLvCount,
                        Optional(d.currentLanguage),
                        d.isDisableVibrate,
                        d.isDisableBgm,
                        d.isDisableFxSound,
                        d.isFrontAdsOn,
                        StarsToJson(d.hasStarCnt),
                        d.watchTutorial,
                        d.rewardChapter,
                        d.unlockSkinChapter,
                        Optional(d.openTileSet),
                        Optional(d.openBgSet),
                        d.appOpenCnt,
                        d.adsViewCnt,
                        d.adsRewardViewCnt,
                        d.adsFrontViewCnt,
                        Optional(d.logPassList),
                        Optional(d.appOpenTimeList)});
  // Broken UTF-8 in a name must not stop a save: it is written as replacement characters.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

DecodeResult FromJsonText(std::string_view a_oText) {
  DecodeResult result;
  Json j = Json::parse(a_oText, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    result.error = "not JSON text";
    return result;
  }
  if (j.is_null()) {
    result.ok = true;
    return result;
  }
  if (!j.is_array()) {
    result.error = "not an array";
    return result;
  }
  UserData d = EmptyRecord();
  Reader r;
  for (int i = 0; i < static_cast<int>(j.size()) && i < UserData::kFieldCount; ++i) {
    if (!ReadField(r, j[i], i, d)) {
      result.error = r.error;
      return result;
    }
  }
  InitInvalidFromLoad(d);
  result.ok = true;
  result.data = std::move(d);
  return result;
}

void InitInvalidFromLoad(UserData& a_oLoad) {
  if (!a_oLoad.logPassList) a_oLoad.logPassList.emplace();
  if (!a_oLoad.appOpenTimeList) a_oLoad.appOpenTimeList.emplace();
}

}  // namespace user_data_codec
