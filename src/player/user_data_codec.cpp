#include "player/user_data_codec.h"

#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

using Json = nlohmann::ordered_json;

namespace user_data_codec {
namespace {

// None becomes null while an empty list becomes [], so the two stay distinct through a save and a
// load.
template <class T>
Json Optional(const std::optional<T>& v) {
  return v ? Json(*v) : Json(nullptr);
}

Json StarsToJson(const std::optional<StarCountMap>& stars) {
  if (!stars) return nullptr;
  Json j = Json::object();
  // The ordered JSON type keeps the chapters in the map's order; the library's default object
  // would sort them as text, with "10" before "2".
  for (const auto& [chapter, levels] : *stars) j[chapter] = levels;
  return j;
}

// --- readers: false with the reason when the element has the wrong kind

struct Reader {
  std::string error;

  // Returns false so that a reader can fail in one statement. The index is the field's position in
  // the record, also when the bad value lies deeper inside a list or map.
  bool Fail(int index, const char* what) {
    error = "element " + std::to_string(index) + " is not " + what;
    return false;
  }
  bool Int(const Json& j, int index, int& out) {
    // The parser stores whole numbers without a minus sign as unsigned, and they also pass the
    // integer test below, so they must be taken first. Read as signed 64-bit, 18446744073709551615
    // would turn into -1 and pass the range check.
    if (j.is_number_unsigned()) {
      if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return Fail(index, "a 32-bit integer");
      out = static_cast<int>(j.get<uint64_t>());
      return true;
    }
    // A number with a fraction part is refused even when it is whole: 3.0 is not an integer here.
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
    // The list is gathered aside and handed over when complete, so a bad entry leaves the output
    // as it was.
    std::vector<std::string> list;
    for (const auto& v : j) {
      if (!v.is_string()) return Fail(index, "a list of texts");
      list.push_back(v.get<std::string>());
    }
    out = std::move(list);
    return true;
  }
  // Fills the output directly and can leave it half filled on failure, so the callers below pass a
  // list of their own and drop it when this returns false.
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
        // The lookup alone adds the chapter with an empty list, which keeps its place in the
        // order.
        stars[chapter];
        continue;
      }
      if (!Ints(levels, index, stars[chapter])) return false;
    }
    out = std::move(stars);
    return true;
  }
};

// --- the ranges a loaded value must lie in

// The values a field may hold after a load; a number outside is taken as the nearer end. The
// whole int range is no rule at all.
struct Range {
  int lo = std::numeric_limits<int>::min();
  int hi = std::numeric_limits<int>::max();
};
constexpr Range kAny{};
// Coins and item stocks: never below none (a negative stock would be read as a free item,
// negative coins as a debt), and at most a billion less one. No play comes near that (a win
// pays at most a few hundred coins, an item is bought one at a time), so a real save keeps
// its value, while every amount the game adds (a doubled chapter reward of 400) stays far from
// the int range's end even without saturating sums.
constexpr Range kCount{0, 999'999'999};
// Stars of one level: a lost level has none, the best time earns three.
constexpr Range kStars{0, 3};
// The open stage: chapters and levels count from 1, a chapter has 20 levels; 0 is what an
// array too short to hold them gives, which the game reads as "before the first". A chapter
// beyond the ones this build ships is kept (it may be progress made with a newer build):
// starting it leads back to the title with the notice of a stage that cannot be read.
constexpr Range kChapter{0, std::numeric_limits<int>::max()};
constexpr Range kLevel{0, user_ranges::kLevelsPerChapter};

// Takes v into the range; the text of the change, for the log, when it was outside.
std::optional<std::string> Fit(int& v, Range range) {
  if (v >= range.lo && v <= range.hi) return std::nullopt;
  const int was = v;
  v = v < range.lo ? range.lo : range.hi;
  return std::to_string(was) + " is outside " + std::to_string(range.lo) + ".." + std::to_string(range.hi) + ", " +
         std::to_string(v) + " is used";
}

// --- the fields, one entry each in the order of the stored array

// How one kind of field is written and read, and how a loaded value is taken into its range
// (only numbers have one).
template <class T>
struct Kind;
template <>
struct Kind<int> {
  static Json Write(int v) { return v; }
  static bool Read(Reader& r, const Json& j, int i, int& out) { return r.Int(j, i, out); }
  static std::optional<std::string> Fit(int& v, Range range) { return user_data_codec::Fit(v, range); }
};
template <>
struct Kind<bool> {
  static Json Write(bool v) { return v; }
  static bool Read(Reader& r, const Json& j, int i, bool& out) { return r.Bool(j, i, out); }
};
template <>
struct Kind<std::optional<std::string>> {
  static Json Write(const std::optional<std::string>& v) { return Optional(v); }
  static bool Read(Reader& r, const Json& j, int i, std::optional<std::string>& out) { return r.Text(j, i, out); }
};
template <>
struct Kind<std::optional<std::vector<std::string>>> {
  static Json Write(const std::optional<std::vector<std::string>>& v) { return Optional(v); }
  static bool Read(Reader& r, const Json& j, int i, std::optional<std::vector<std::string>>& out) {
    return r.Texts(j, i, out);
  }
};
template <>
struct Kind<std::optional<std::vector<int>>> {
  static Json Write(const std::optional<std::vector<int>>& v) { return Optional(v); }
  static bool Read(Reader& r, const Json& j, int i, std::optional<std::vector<int>>& out) {
    return r.OptionalInts(j, i, out);
  }
};
template <>
struct Kind<std::optional<StarCountMap>> {
  static Json Write(const std::optional<StarCountMap>& v) { return StarsToJson(v); }
  static bool Read(Reader& r, const Json& j, int i, std::optional<StarCountMap>& out) { return r.Stars(j, i, out); }
  // Every level's stars; the first level outside is reported.
  static std::optional<std::string> Fit(std::optional<StarCountMap>& v, Range range) {
    if (!v) return std::nullopt;
    std::optional<std::string> first;
    for (auto& [chapter, levels] : *v) {
      for (size_t k = 0; k < levels.size(); ++k) {
        auto change = user_data_codec::Fit(levels[k], range);
        if (change && !first) first = "chapter " + chapter + " level " + std::to_string(k + 1) + ": " + *change;
      }
    }
    return first;
  }
};

// Texts, flags and lists have no range.
template <class T>
std::optional<std::string> FitOf(T& v, Range range) {
  if constexpr (requires { Kind<T>::Fit(v, range); })
    return Kind<T>::Fit(v, range);
  else
    return std::nullopt;
}

struct Field {
  Json (*write)(const UserData&);
  bool (*read)(Reader&, const Json&, int, UserData&);
  // What the field holds when the stored array ends before it: 0, false or none.
  void (*clear)(UserData&);
  // Takes a loaded value into the field's range; what changed, when anything did.
  std::optional<std::string> (*fit)(UserData&);
};

template <auto Member, Range R = kAny>
constexpr Field FieldOf() {
  using T = std::remove_cvref_t<decltype(std::declval<UserData&>().*Member)>;
  return {[](const UserData& d) { return Kind<T>::Write(d.*Member); },
          [](Reader& r, const Json& j, int i, UserData& d) { return Kind<T>::Read(r, j, i, d.*Member); },
          [](UserData& d) { d.*Member = T{}; }, [](UserData& d) { return FitOf(d.*Member, R); }};
}

// The one place that says where each field is stored and which values it may hold: writing,
// reading, the value of a missing element and the range after a load all follow it.
constexpr Field kFields[] = {
    FieldOf<&UserData::current_tileSetName>(),  // 0
    FieldOf<&UserData::current_bgIdx>(),
    FieldOf<&UserData::gameGolds, kCount>(),
    FieldOf<&UserData::itemCnt_undo, kCount>(),
    FieldOf<&UserData::itemCnt_hint, kCount>(),
    FieldOf<&UserData::itemCnt_shuffle, kCount>(),  // 5
    FieldOf<&UserData::isOpenUndo>(),
    FieldOf<&UserData::isOpenHint>(),
    FieldOf<&UserData::isOpenShuffle>(),
    FieldOf<&UserData::isBuyAdsFree>(),
    FieldOf<&UserData::isBuyStarter>(),  // 10
    FieldOf<&UserData::openChapter, kChapter>(),
    FieldOf<&UserData::openLevel, kLevel>(),
    FieldOf<&UserData::playCount>(),
    FieldOf<&UserData::playLvCount>(),
    FieldOf<&UserData::currentLanguage>(),  // 15
    FieldOf<&UserData::isDisableVibrate>(),
    FieldOf<&UserData::isDisableBgm>(),
    FieldOf<&UserData::isDisableFxSound>(),
    FieldOf<&UserData::isFrontAdsOn>(),
    FieldOf<&UserData::hasStarCnt, kStars>(),  // 20
    FieldOf<&UserData::watchTutorial>(),
    FieldOf<&UserData::rewardChapter>(),
    FieldOf<&UserData::unlockSkinChapter>(),
    FieldOf<&UserData::openTileSet>(),
    FieldOf<&UserData::openBgSet>(),  // 25
    FieldOf<&UserData::appOpenCnt>(),
    FieldOf<&UserData::adsViewCnt>(),
    FieldOf<&UserData::adsRewardViewCnt>(),
    FieldOf<&UserData::adsFrontViewCnt>(),
    FieldOf<&UserData::logPassList>(),  // 30
    FieldOf<&UserData::appOpenTimeList>(),
};
// This checks the number of entries, not their order. Two swapped entries of the same type would
// still compile and would read each other's values from existing files, so a new field belongs at
// the end.
static_assert(std::size(kFields) == UserData::kFieldCount, "every field of the record has its place in the file");

// Every field's value into its range; what changed.
std::vector<std::string> FitToRanges(UserData& a_oLoad) {
  std::vector<std::string> changes;
  for (int i = 0; i < UserData::kFieldCount; ++i) {
    if (auto change = kFields[i].fit(a_oLoad)) changes.push_back("element " + std::to_string(i) + ": " + *change);
  }
  return changes;
}

}  // namespace

std::string ToJsonText(const UserData* a_pData) {
  if (!a_pData) return "null";
  Json j = Json::array();
  for (const Field& f : kFields) j.push_back(f.write(*a_pData));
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
  UserData d;
  Reader r;
  for (int i = 0; i < UserData::kFieldCount; ++i) {
    const Field& f = kFields[i];
    if (i >= static_cast<int>(j.size())) {
      f.clear(d);
    } else if (!f.read(r, j[i], i, d)) {
      result.error = r.error;
      return result;
    }
  }
  InitInvalidFromLoad(d);
  result.outOfRange = FitToRanges(d);
  result.ok = true;
  result.data = std::move(d);
  return result;
}

// Lists that are present keep their entries, so running this again changes nothing.
void InitInvalidFromLoad(UserData& a_oLoad) {
  if (!a_oLoad.logPassList) a_oLoad.logPassList.emplace();
  if (!a_oLoad.appOpenTimeList) a_oLoad.appOpenTimeList.emplace();
}

}  // namespace user_data_codec
