#pragma once
// Game-wide constants and state of the board and its stages: the board's geometry, where stage
// files lie, which stage is being played or edited, stage numbering and star records.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/play_status.h"
#include "framework/core/static_state.h"
#include "platform/core/math.h"
#include "platform/res/sprite.h"
#include "player/user_data.h"

// A stage by its chapter and its level within the chapter.
struct StageNumber {
  int chapter = 0;
  int level = 0;
  bool operator==(const StageNumber&) const = default;
};

class GData {
 public:
  // --- the state of the run (one struct, so that a reset cannot forget a field)
  struct State {
    qe::Vec2 valid_zeroPos{0.0f, 0.0f};
    qe::Vec2 boardCenter{0.0f, 0.0f};
    int current_chapter = 1;
    int current_lv = 1;
    int current_depth = -1;      // first layer key of the last stage loaded
    int current_totalPlay = -1;  // -1 until the first stage has been loaded
    int current_totalWin = -1;
    int limitTileMaxTypes = -1;  // picture kinds of the stage being built
    int chapterIndex = 0;        // number of chapters, from the stage index
    int current_editLayer = -1;
    bool isInitScene = false;
    // --- the stage editor
    std::array<qe::Color, 10> layerColor{};  // filled by the editor scene when it starts
    bool isRunPC = false;                    // development build (--dev): editor saves also replace packaged stages
    bool isTestPlay = false;                 // the play scene is a test play of the editor's "TestStage"
    // A stage could not be read for play: the play scene went back to the title, which says so.
    bool isStageUnreadable = false;

    // --- the player and the stage being played
    UserData userData;        // the player record: one instance for the run
    bool isLoadFirst = true;  // the record has not been read from its file in this run
    bool isGameQuit = false;
    bool isAppOpen = true;  // the app-open history has not been updated in this run
    int adsPlayCnt = 0;     // qualifying result clicks since the last interstitial
    // The skin previews, in resource order: background k and tile set k of the skin screens and
    // of the unlock notice at the end of a chapter.
    std::vector<qe::SpritePtr> bgUis;
    std::vector<qe::SpritePtr> tileUis;
    bool operator==(const State&) const = default;
  };

  // --- board constants, in board units
  static constexpr float tileWidth = 95.0f;
  static constexpr float tileHeight = 94.0f;
  // Step between neighbouring cells: tiles overlap their neighbours by 15 and 14 units.
  static constexpr float tileOffset = 80.0f;
  static constexpr int tileMaxWidth = 8;                            // columns per layer
  static constexpr int tileMaxHeight = 9;                           // rows per layer
  static constexpr int tileCellCnt = tileMaxWidth * tileMaxHeight;  // cells 0..71 of a layer
  static constexpr int maxLayerDepth = 10;
  static constexpr int maxLayerCnt = 10;
  static constexpr int maxTileSetCnt = 23;                           // pictures of a tile set; default limit on kinds
  static constexpr int stageLimit = user_ranges::kLevelsPerChapter;  // levels per chapter
  // The highest chapter a stage number takes. The stage index of the build decides which exist
  // (twelve today); this only keeps outside numbers (the command line, a stage file's record)
  // small enough that counting stages, level + (chapter - 1) * stageLimit, stays inside an int.
  static constexpr int maxChapter = 999;
  // Chapters 1 to maxChapter, levels 1 to stageLimit.
  static constexpr bool IsStageNumber(int chapter, int level) {
    return chapter >= 1 && chapter <= maxChapter && level >= 1 && level <= stageLimit;
  }

  // Cell (0, 0) of an even layer; odd layers sit half a step right and half a step down.
  static constexpr qe::Vec2 tileInitPos{53.0f, -65.0f};
  static constexpr qe::Vec2 tileInitOddOffset{40.0f, -40.0f};
  // Columns grow to the right, rows downwards.
  static constexpr qe::Vec2 tileUnitVector{1.0f, -1.0f};
  // Set by the back board from its own size before the board is built.
  static qe::Vec2& valid_zeroPos() { return Shared().valid_zeroPos; }
  static qe::Vec2& boardCenter() { return Shared().boardCenter; }

  // --- where stage files lie
  static constexpr std::string_view saveDirName = "/Save";
  static constexpr std::string_view saveDirName_pkg = "Save";  // resource folder of packaged data
  static constexpr std::string_view saveExtension = ".txt";
  static constexpr std::string_view testSaveName = "TestStage";
  static constexpr std::string_view saveEncoding = "UTF-16LE";
  static constexpr bool isSaveSecured = false;  // stage files are plain text
  static constexpr std::string_view stageIndexPath = "Save/StageInfo/StageIndex";
  // The persistent data folder followed by "/Save" ("./Save" when no engine runs).
  static std::string savePath();
  // The packaged resource folder of stages; written only on a desktop development machine.
  static std::string savePath_pkg();

  // "/Stage_{chapter}.{level}", with ".txt" when asked.
  static std::string GetStageSaveName(int chapter, int level, bool isUseExtension);
  // "/" and the name, with ".txt" when asked.
  static std::string GetStageSaveName(std::string_view fileName, bool isUseExtension);
  static std::string GetStageSavePath(std::string_view folder, int chapter, int level, bool isUseExtension);
  static std::string GetStageSavePath(std::string_view folder, std::string_view fileName, bool isUseExtension);
  // "/Stage/Chapter_{chapter}".
  static std::string GetStageChapterDirName(int chapter);

  // --- the stage being played or edited
  static int& current_chapter() { return Shared().current_chapter; }
  static int& current_lv() { return Shared().current_lv; }
  static int& current_depth() { return Shared().current_depth; }
  static int& current_totalPlay() { return Shared().current_totalPlay; }
  static int& current_totalWin() { return Shared().current_totalWin; }
  static int& limitTileMaxTypes() { return Shared().limitTileMaxTypes; }
  static int& chapterIndex() { return Shared().chapterIndex; }
  static int& current_editLayer() { return Shared().current_editLayer; }
  // The editor's layer tints, one per layer (0 .. 1 channels).
  static std::array<qe::Color, 10>& layerColor() { return Shared().layerColor; }
  static bool& isRunPC() { return Shared().isRunPC; }
  static bool& isTestPlay() { return Shared().isTestPlay; }
  static bool& isStageUnreadable() { return Shared().isStageUnreadable; }
  // The app came through its start-up scenes; the scene controller copies the framework's flag.
  // Board components skip their set-up without it (a scene opened on its own in a tool).
  static bool& isInitScene() { return Shared().isInitScene; }
  // The play counters stop counting at this many plays.
  static constexpr int max_totalPlay = 1000000;
  // The share of test plays won, in whole percent; 0 while no play is counted (a stage nobody
  // has played yet has no rating to divide out, and 0 reads as "not won yet").
  static int GetTotalRating(int totalPlay, int totalWin);

  // Reads the number of chapters from the packaged stage index into chapterIndex.
  static void LoadChapterIndex();

  // --- the player record and the result of the stage
  static UserData& userData() { return Shared().userData; }
  static bool& isLoadFirst() { return Shared().isLoadFirst; }
  static bool& isGameQuit() { return Shared().isGameQuit; }
  // Set while this run has not yet counted its app opening (the first title scene does).
  static bool& isAppOpen() { return Shared().isAppOpen; }
  // The result declared by the bar and not yet taken by the result handler (PlayStatus owns
  // both: board/play_status.h).
  static bool isPlayerWin() { return PlayStatus::IsWinDeclared(); }
  static bool isPlayerLose() { return PlayStatus::IsLossDeclared(); }
  static int& adsPlayCnt() { return Shared().adsPlayCnt; }
  // Every second qualifying result click asks for an interstitial.
  static constexpr int adsPerPlayCount = 2;

  // --- the skin previews
  static constexpr std::string_view bgUis_path = "Images/OtherUIs/01.BgSetUI";
  static constexpr std::string_view tileUis_path = "Images/OtherUIs/00.TileSetUI";
  static constexpr std::string_view kDefaultTileSetName = "A";
  static std::vector<qe::SpritePtr>& bgUis() { return Shared().bgUis; }
  static std::vector<qe::SpritePtr>& tileUis() { return Shared().tileUis; }
  // Reads both preview lists from their folders, once per run (a list already read stays).
  static void LoadSkinUis();
  // The tile set a selection names: an unset one is the standard set "A".
  static std::string GetTileSetName();

  // A new stage: no result, no pending back-key action.
  static void ResetGData();
  // After a continue (and at the result's set-up): the same.
  static void ResetResult();
  // A play begins (a stage load or a continue): playCount and playLvCount + 1, and the
  // interstitial after a stage is on once the open level lies past the fifth stage.
  static void ComputePlayCount();
  // The open level counted over all chapters: openLevel + (openChapter - 1) * 20.
  static int GetOpenGlobalLevel();

  // Adds addCnt to the item's stock and returns the new stock; -1 for a type that is no item.
  static int GetItemCnt(int itemType, int addCnt);
  // The stock plus addCnt within 0..999, for display; -1 for a type that is no item.
  static int GetNormal_itemCnt(int itemType, int addCnt);
  static bool IsEnoughGold(int cost);

  // --- languages
  // The language of a code: "Korean" for "KR", "English" for any other.
  static std::string_view LanguageNameOf(std::string_view countryCode);
  // The text table of that language: the common table's path with "_" and the language's name
  // when such a table is shipped, else the English one. Loads it over the common table, so that
  // no text of the language shown before stays behind. False when no table could be read.
  static bool ChangeLanguage(std::string_view countryCode);
  // The path of that text table: the language's own when it is shipped, else the English one.
  static std::string LanguageTablePath(std::string_view countryCode);
  // The text of a key in the language of a code (its table over the common one), whatever
  // language is shown now; nothing when neither table has the key.
  static std::optional<std::string> TextInLanguage(std::string_view countryCode, std::string_view key);

  // The sound manager takes the record's settings: music, effects and vibration on or off.
  static void ApplySoundSettings();

  // The record's file: "{savePath}/User/UserData.txt".
  // Writes the record; a failure is logged, told to the player once and retried at the next save.
  static bool SaveGameData();
  // Reads the record into userData when the file (or its last good copy) holds one; false when
  // there is none (userData stays as it is). Clears isLoadFirst either way.
  static bool LoadGameData();
  static bool IsSaveExist();
  // A scene that needs the player's progress and was opened before any title scene of the run
  // (the first start, or a scene started directly): reads the record once, so that a later save
  // cannot overwrite the stored progress with a fresh record.
  static void EnsureUserDataLoaded();

  // --- stage numbering
  // Moves a level that lies outside 1..limit into the chapter it belongs to (a limit of 0 or less
  // means 20); stops as soon as the chapter is 0 or less. (1, 21) -> (2, 1), (1, 0) -> (0, 20).
  static StageNumber GetNormalStageLevel(int chapter, int level, int limit);
  // How many packaged levels of current_chapter exist in an unbroken run from level 1.
  static int GetLastLevel();
  static int GetLastChapter() { return chapterIndex(); }
  // (first chapter of the page, last chapter).
  static std::pair<int, int> GetLastChapter(int page, int maxPerPage);
  // (first chapter of the page, last chapter of the page whose level 1 exists).
  static std::pair<int, int> GetLastOpendChapter(int page, int maxPerPage);
  // "{chapter}-{level}" of the current stage, as 3-12.
  static std::string GetStrStage();
  static std::string GetStrStage(int chapter, int level);
  // Running stage numbers from 0, (chapter - 1) * limit + level - 1, from the source stage to the
  // destination stage inclusive; nothing when the source lies after the destination.
  static std::optional<std::vector<int>> GetLoopListFromStageLevel(int destChapter, int destLevel, int sourChapter,
                                                                   int sourLevel, int limit);

  // --- star records: chapter as decimal text -> stars per level, entry level - 1. Kept in
  // insertion order, as the player record stores it.
  using StarCntMap = std::vector<std::pair<std::string, std::vector<int>>>;
  // The entry, or 0 when the chapter has no list or the list is too short.
  static int GetStarCnt(const StarCntMap& hasStarCnt, int chapter, int level);
  // Overwrites the level's entry, filling a list that is too short with levels at no stars; a
  // chapter with no list first gets [0] (level 1, no stars).
  static void SetStarCnt(StarCntMap& hasStarCnt, int chapter, int level, int starCount);
  // Entry level - 1 of a chapter's list becomes the count; a list too short is filled to there
  // with levels at no stars.
  static void SetLevelStars(std::vector<int>& stars, int level, int starCount);
  // The same rules on the player record's stars.
  static int GetStarCnt(int chapter, int level);
  static void SetStarCnt(int chapter, int level, int starCount);
  // The level gets an entry at no stars when it has none; stars already won stay.
  static void AddStarEntry(int chapter, int level);

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
};
