/*
 * Gives the rest of the program one place for values fixed at compile time. There is nothing to
 * create or initialise and no order of calls to keep: the values can be read at any moment, even
 * while other globals are being built. The strings are views of literals, so they stay valid for
 * the whole run and may be returned or stored without copying, as CLocalizer::LanguageTablePath
 * does. Many of them are one half of an agreement whose other half is data, such as a table
 * header, a resource file or a scene name. The compiler cannot check that half, so a changed
 * spelling has to be carried over by hand.
 */
#pragma once
// The framework's compiled-in constants, grouped by prefix:
//   B_  basic values (screen, paths, formats, device commands, scene names)
//   U_  engine-level values (layers, sorting orders, durations, object names, resource paths, keys)
//   AS_, IS_, SS_  values of the consent, initialisation and set-up scenes
//   ST_ text-table keys, G_ the game's scene names.
// Resource paths are written out whole ("Tables/Global/ValueInfo/G_ValueTable_Common"): they are
// folder names joined in a fixed order, and keeping them literal makes them easy to grep for.
// Paths inside the writable folder depend on the device and are built by writable_paths.h.
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/core/math.h"

// Every member is static constexpr and therefore implicitly inline, so many sources can include
// the header without a separate definition. Order matters in one respect: a constant used to
// initialise another must be declared before it, which is why ST_KEYS stands after the keys it
// lists.
struct KDefine {
  // --- basic values
  static constexpr int B_SCREEN_WIDTH = 720;
  // With a width of 720 this gives the 9:16 shape, the same ratio that B_DESKTOP_WINDOW_WIDTH
  // holds. The two are written separately, so a new design size has to be entered in both.
  static constexpr int B_SCREEN_HEIGHT = 1280;
  static constexpr float B_UNIT_SCALE = 0.01f;  // 100 canvas units per world unit
  static constexpr float B_REF_PIXELS_UNIT = 1.0f;
  // The design size in world units, written out instead of computed: 720 * 0.01 = 7.2 here and
  // 1280 * 0.01 = 12.8 below. A change to the screen size or to B_UNIT_SCALE must be repeated in
  // these two values.
  static constexpr float B_WORLD_SCREEN_WIDTH = 7.2f;
  static constexpr float B_WORLD_SCREEN_HEIGHT = 12.8f;
  // Taken as seconds, this is 1 / 0.02 = 50 steps per second.
  static constexpr float B_DEF_FIXED_DELTA_TIME = 0.02f;
  static constexpr float B_DELTA_TIME_ASYNC_OPERATION = 0.15f;
  // A fixed standard-time offset, to be added to UTC: 18:00 becomes 10:00, and 03:00 becomes 19:00
  // of the day before. Being a constant, it does not follow daylight saving time.
  static constexpr float B_DELTA_TIME_UTC_TO_PST = -8.0f;  // hours
  // A desktop window 90 % of the display high, in the 9:16 shape of the design area.
  static constexpr float B_DESKTOP_WINDOW_HEIGHT = 0.9f;
  // A factor on the window's height, not on the display's width. On a display 1080 high the window
  // is 1080 * 0.9 = 972 high and 972 * 9 / 16 = 546.75 wide. The operands must stay floats,
  // because 9 / 16 in integers is 0.
  static constexpr float B_DESKTOP_WINDOW_WIDTH = 9.0f / 16.0f;

  // Lies below every zero-based index, so it cannot be mistaken for a real position. It needs a
  // signed variable: compared with a size_t it converts to the largest value of that type and
  // would pass a "greater than" test.
  static constexpr int B_INDEX_INVALID = -1;
  static constexpr int B_TIMES_INT_INFINITE = -1;
  // The largest 32-bit unsigned value, which is also what B_TIMES_INT_INFINITE (-1) becomes when
  // converted to uint32_t. The signed and the unsigned form therefore survive a cast into each
  // other.
  static constexpr uint32_t B_TIMES_UINT_INFINITE = 4294967295u;
  static constexpr int B_MAX_NUM_BACKUP_FILES = 50;

  static constexpr std::string_view B_UNKNOWN_ERROR_MSG = "Unknown";
  static constexpr std::string_view B_UNKNOWN_DEVICE_ID = "Unknown";
  // Longer than a two-letter code, so it can never equal a real one. CLocalizer::LanguageTablePath
  // treats it like any code other than "KR" and returns the English table.
  static constexpr std::string_view B_UNKNOWN_COUNTRY_CODE = "Unknown";
  // Compared character by character in CLocalizer::LanguageTablePath, so only upper case selects
  // the Korean table; "kr" would give the English one.
  static constexpr std::string_view B_KOREA_COUNTRY_CODE = "KR";
  // The 27 member states as the EU writes them (Greece is "EL", not "GR").
  static constexpr std::array<std::string_view, 27> B_EUROPEAN_UNION_COUNTRY_CODES = {
      "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "EL", "ES", "FR", "HR", "IT", "CY", "LV",
      "LT", "LU", "HU", "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE"};
  static constexpr std::string_view B_PLATFORM_NAME_GOOGLE = "Google";

  static constexpr std::string_view B_VERSION_STRING_FORMAT = "Ver.{0}";
  // The numbers in braces are argument positions: the size comes first and the text second, so 30
  // and "Play" give "<size=30>Play</size>".
  static constexpr std::string_view B_SIZE_FORMAT_STRING = "<size={0}>{1}</size>";
  // The "#" is already part of the format, so the first argument is the bare hex digits: "FF0000",
  // not "#FF0000".
  static constexpr std::string_view B_COLOR_FORMAT_STRING = "<color=#{0}>{1}</color>";
  static constexpr std::string_view B_DICTIONARY_FORMAT_STRING = "[{0}]{1}";
  // Case carries meaning in these patterns: MM is the month, mm the minutes, and HH the hour from
  // 00 to 23. Underscores replace the colons because Windows does not allow a colon in a file
  // name, so 14:07:09 is written 14_07_09. With the largest unit first and fixed widths, sorting
  // the names as text also sorts them by time.
  static constexpr std::string_view B_NAME_FORMAT_BACKUP = "yyyy_MM_dd HH_mm_ss";
  static constexpr std::string_view B_FILENAME_FORMAT_BACKUP = "{0} ({1})";
  static constexpr std::string_view B_DIR_NAME_BACKUP = "Backup";
  static constexpr std::string_view B_DATE_TIME_FORMAT_YYYY_MM_DD = "yyyyMMdd";
  // The time part contains colons, so unlike B_NAME_FORMAT_BACKUP this pattern suits text inside a
  // file or record, not a Windows file name.
  static constexpr std::string_view B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS = "yyyyMMdd HH:mm:ss";
  // CSVParser::SplitFields compares with its own ',' literal, so changing this constant does not
  // change how the tables are split.
  static constexpr std::string_view B_TOKEN_CSV_STRING = ",";
  static constexpr std::string_view B_TOKEN_POST_STRING = "&";
  static constexpr std::string_view B_TOKEN_VERSION_NUMBER = ".";
  static constexpr std::string_view B_KEY_JSON_ROOT_DATA = "Root";
  static constexpr std::string_view B_BUILD_MODE_DEBUG = "Debug";
  static constexpr std::string_view B_BUILD_MODE_RELEASE = "Release";

  // The writable folder is "{0}/{1}/" with the persistent data folder and the project folder.
  static constexpr std::string_view B_DIR_PATH_WRITABLE = "{0}/{1}/";
  // No slash follows "{0}", because the folder put there already ends with one, as
  // B_DIR_PATH_WRITABLE does. With the data folder "/data" and the project folder "Game", the
  // folder is "/data/Game/" and this becomes "/data/Game/Log.txt". A folder without its final
  // slash would run into the file name.
  static constexpr std::string_view B_DATA_PATH_LOG = "{0}Log.txt";
  static constexpr std::string_view B_DATA_PATH_APP_INFO = "{0}AppInfo.bytes";
  static constexpr std::string_view B_DATA_PATH_USER_INFO = "{0}UserInfo.bytes";
  static constexpr std::string_view U_IMG_PATH_SCREENSHOT = "{0}Screenshot.png";

  // Resource folders and sub-folders.
  static constexpr std::string_view B_DIR_PATH_FONTS = "Fonts/";
  static constexpr std::string_view B_DIR_PATH_DATAS = "Datas/";
  static constexpr std::string_view B_DIR_PATH_IMAGES = "Images/";
  static constexpr std::string_view B_DIR_PATH_SOUNDS = "Sounds/";
  // Each folder constant ends with a slash, so parts are joined without adding any: "Tables/" +
  // "Global/" + "ValueInfo/" + "G_ValueTable_Common" is the text of
  // U_TABLE_PATH_G_COMMON_VALUE_TABLE. The full paths further down do not use these parts, so
  // renaming a folder here leaves them unchanged and both places need the edit.
  static constexpr std::string_view B_DIR_PATH_TABLES = "Tables/";
  static constexpr std::string_view B_DIR_PATH_PREFABS = "Prefabs/";
  static constexpr std::string_view B_DIR_PATH_TEXTURES = "Textures/";
  static constexpr std::string_view B_DIR_PATH_MATERIALS = "Materials/";
  static constexpr std::string_view B_DIR_PATH_PIPELINES = "Pipelines/";
  static constexpr std::string_view B_DIR_PATH_SCRIPTABLES = "Scriptables/";
  static constexpr std::string_view B_DIR_PATH_SPRITE_ATLASES = "SpriteAtlases/";
  static constexpr std::string_view B_DIR_PATH_GLOBAL = "Global/";
  static constexpr std::string_view B_DIR_PATH_UTILITY = "Utility/";
  static constexpr std::string_view B_DIR_PATH_TUTORIAL = "Tutorial/";
  // The scene folders carry no number, while the scene names below do ("00.InitScene"), so one
  // cannot stand in for the other.
  static constexpr std::string_view B_DIR_PATH_INIT_SCENE = "InitScene/";
  static constexpr std::string_view B_DIR_PATH_SETUP_SCENE = "SetupScene/";
  static constexpr std::string_view B_DIR_PATH_LOADING_SCENE = "LoadingScene/";
  static constexpr std::string_view B_DIR_PATH_SPLASH_SCENE = "SplashScene/";
  static constexpr std::string_view B_DIR_PATH_AGREE_SCENE = "AgreeScene/";
  static constexpr std::string_view B_DIR_PATH_INTRO_SCENE = "IntroScene/";
  static constexpr std::string_view B_DIR_PATH_TEXT = "Text/";
  static constexpr std::string_view B_DIR_PATH_BUTTON = "Button/";
  static constexpr std::string_view B_DIR_PATH_SCROLL_VIEW = "ScrollView/";
  static constexpr std::string_view B_DIR_PATH_POPUP = "Popup/";
  static constexpr std::string_view B_DIR_PATH_RESPONDER = "Responder/";
  // Not the same folder as B_DIR_PATH_SOUNDS: "Sounds/" is a top-level folder, as in
  // "Sounds/Global/G_TouchBegan", while "Sound/" is a sub-folder, as in
  // "Prefabs/Utility/Sound/U_BGSnd".
  static constexpr std::string_view B_DIR_PATH_SOUND = "Sound/";
  static constexpr std::string_view B_DIR_PATH_STRING_INFO = "StringInfo/";
  static constexpr std::string_view B_DIR_PATH_VALUE_INFO = "ValueInfo/";

  // --- device commands (native layer)
  static constexpr std::string_view B_CMD_SET_BUILD_MODE = "SetBuildMode";
  // The command is identified by this text on both sides, so a new spelling here needs the same
  // change in the native layer.
  static constexpr std::string_view B_CMD_GET_STORE_VERSION = "GetStoreVersion";
  static constexpr std::string_view B_CMD_GET_DEVICE_ID = "GetDeviceID";
  static constexpr std::string_view B_CMD_GET_COUNTRY_CODE = "GetCountryCode";
  static constexpr std::string_view B_CMD_GET_SYSTEM_VERSION = "GetSystemVersion";
  static constexpr std::string_view B_CMD_SHOW_ALERT = "ShowAlert";
  static constexpr std::string_view B_CMD_SHOW_TOAST = "ShowToast";
  static constexpr std::string_view B_CMD_VIBRATE = "Vibrate";
  static constexpr std::string_view B_CMD_ACTIVITY_INDICATOR = "ActivityIndicator";

  // --- scene names
  static constexpr std::string_view B_SCENE_NAME_INIT = "00.InitScene";
  // The number is part of the name and must be kept when a scene is looked up. It is no unique
  // index: two scenes start with "00." and several with "01.".
  static constexpr std::string_view B_SCENE_NAME_SETUP = "00.SetupScene";
  static constexpr std::string_view B_SCENE_NAME_SPLASH = "01.SplashScene";
  static constexpr std::string_view B_SCENE_NAME_START = "01.StartScene";
  static constexpr std::string_view B_SCENE_NAME_AGREE = "01.AgreeScene";
  static constexpr std::string_view B_SCENE_NAME_INTRO = "01.IntroScene";
  static constexpr std::string_view B_SCENE_NAME_LOADING = "01.LoadingScene";
  static constexpr std::string_view G_SCENE_NAME_TITLE = "01.TitleScene";
  static constexpr std::string_view G_SCENE_NAME_PLAY = "02.PlayScene";
  static constexpr std::string_view G_SCENE_NAME_LIST = "03.ListScene";
  static constexpr std::string_view G_SCENE_NAME_GAME_LOADING = "04.GameLoadingScene";
  static constexpr std::string_view G_SCENE_NAME_EDITOR = "10.EditorScene";

  // --- log colours
  static constexpr qe::Color B_LOG_COLOR_INFO{0, 1, 0, 1};
  // Channels run from 0 to 1, so the green here is 165 / 255, which makes orange.
  static constexpr qe::Color B_LOG_COLOR_WARNING{1, 0.64705884f, 0, 1};
  static constexpr qe::Color B_LOG_COLOR_ERROR{1, 0, 0, 1};
  static constexpr qe::Color B_LOG_COLOR_SETUP{0, 0, 1, 1};
  // The byte values 255, 235 and 4 divided by 255: a slightly warm yellow.
  static constexpr qe::Color B_LOG_COLOR_PLUGIN{1, 0.92156863f, 0.015686275f, 1};
  // The same red as B_LOG_COLOR_ERROR, so colour alone does not tell these two kinds of entry
  // apart.
  static constexpr qe::Color B_LOG_COLOR_PLATFORM_INFO{1, 0, 0, 1};

  // --- engine-level values
  static constexpr int U_MAX_NUM_LAYERS = 32;
  // The value itself would fit into 32 bits. The 64-bit type lets it be compared with file lengths
  // and sums beyond 2147483647 without overflow.
  static constexpr int64_t U_MAX_LENGTH_LOG = 100000000;  // characters kept in the log file
  static constexpr float U_DELAY_INIT = 0.15f;
  static constexpr float U_MAX_PERCENT_ASYNC_SCENE_LOAD = 0.9f;
  static constexpr float U_DEF_DURATION_ANIMATION = 0.25f;
  static constexpr float U_DEF_DURATION_SCROLL_ANIMATION = 0.25f;
  static constexpr float U_DEF_DURATION_POPUP_ANIMATION = 0.15f;
  static constexpr float U_DEF_DURATION_SCREEN_FADE_IN_ANIMATION = 0.15f;
  static constexpr float U_DEF_DURATION_SCREEN_FADE_OUT_ANIMATION = 0.15f;
  static constexpr float U_DEF_DURATION_TOAST_POPUP = 2.0f;
  static constexpr float U_DEF_SCALE_TOUCH = 1.05f;
  static constexpr float U_DEF_SCALE_POPUP = 1.0f;
  // Small but above zero. A scale of exactly 0 collapses an object to a point and leaves its
  // transform without an inverse, which anything mapping positions back into the object would
  // need.
  static constexpr float U_MIN_SCALE_POPUP = 0.001f;
  static constexpr float U_DEF_SCALE_PAGE_SCROLL = 0.35f;
  static constexpr float U_DEF_DISTANCE_PAGE = 25.0f;
  static constexpr float U_DEF_TIMEOUT_NETWORK_CONNECTION = 30.0f;
  static constexpr float U_DELTA_TIME_PERMISSION_CHECK = 0.15f;
  // With one check every 0.15 seconds, 15 seconds leave room for about 100 checks.
  static constexpr float U_MAX_DELTA_TIME_PERMISSION_CHECK = 15.0f;
  // A burst of one effect (quick taps, a cascade of matches) rarely needs more than five
  // voices at once; more would only add noise, so the sixth request is dropped.
  static constexpr int U_MAX_NUM_DUPLICATE_FX_SNDS = 5;

  // The orders from here to the FPS counter run from 0 to 5 without a gap, so no two are equal.
  // Putting a new one in between means renumbering those above it.
  static constexpr int U_SORTING_ORDER_SCREEN_POPUP_UI = 0;
  static constexpr int U_SORTING_ORDER_SCREEN_TOPMOST_UI = 1;
  static constexpr int U_SORTING_ORDER_SCREEN_ABSOLUTE_UI = 2;
  static constexpr int U_SORTING_ORDER_SCREEN_BLIND_UI = 3;
  static constexpr int U_SORTING_ORDER_SCREEN_DEBUG_UI = 4;
  static constexpr int U_SORTING_ORDER_FPS_COUNTER = 5;
  // The largest signed 16-bit value, far above the other orders. Nothing can be placed above it
  // where orders are kept in 16 bits.
  static constexpr int U_SORTING_ORDER_FILE_BROWSER = 32767;

  static constexpr int U_LAYER_DEF = 0;
  static constexpr int U_LAYER_TRANSPARENT_FX = 1;
  static constexpr int U_LAYER_IGNORE_RAYCAST = 2;
  static constexpr int U_LAYER_WATER = 4;
  static constexpr int U_LAYER_UI = 5;
  // With U_MAX_NUM_LAYERS at 32, layer numbers end at 31, so 8 to 31 leaves 24 numbers from here
  // on. 32 layers are also what a 32-bit mask can hold, one bit each: layer 5 is 1 << 5 = 32.
  static constexpr int U_LAYER_CUSTOM = 8;

  static constexpr qe::Color U_DEF_COLOR_NORMAL{1, 1, 1, 1};
  static constexpr qe::Color U_DEF_COLOR_SELECT{0.5f, 0.5f, 0.5f, 1};
  // Equal to U_DEF_COLOR_SELECT but a constant of its own, so changing one does not change the
  // other.
  static constexpr qe::Color U_DEF_COLOR_DISABLE{0.5f, 0.5f, 0.5f, 1};
  // Transparent black, not transparent white: a blend from here to U_DEF_COLOR_NORMAL passes
  // through grey, with {0.5, 0.5, 0.5, 0.5} at the halfway point.
  static constexpr qe::Color U_DEF_COLOR_TRANSPARENT{0, 0, 0, 0};
  // The blinds over the unsafe edges draw nothing: the layout keeps every part inside the safe
  // area, and a notch or a home bar shows the scene's background, never a black bar.
  static constexpr qe::Color U_DEF_COLOR_BLIND_UI{0, 0, 0, 0};
  static constexpr qe::Color U_DEF_COLOR_SCREEN_FADE{0, 0, 0, 1};

  // The log file's record: time, log type, message, stack trace (which ends with its own break).
  static constexpr std::string_view U_FORMAT_LOG_M_LOG =
      "[{0}]\nLogType: {1}\nCondition: {2}\nStackTrace:\n{3}==============================\n\n";

  // Message names sent to every object.
  static constexpr std::string_view U_FUNC_NAME_RESET_LOCALIZE = "ResetLocalize";
  // A message name is plain text to its receiver. CLocalizer::onMessage, for one, reacts to
  // U_FUNC_NAME_RESET_LOCALIZE and silently ignores other names, this one included.
  static constexpr std::string_view AS_FUNC_NAME_AGREE_SCENE_MANAGER_EVENT = "OnReceiveAgreeSceneManagerEvent";

  // Object names of the sound manager's channels.
  static constexpr std::string_view U_OBJ_NAME_SND_M_BG_SND = "BGSnd";
  static constexpr std::string_view U_OBJ_NAME_SND_M_FX_SND = "FXSnd";

  // Column names of the value and text tables.
  static constexpr std::string_view U_KEY_VALUE_T_ID = "ID";
  // CSVParser::Parse uses the header fields as map keys just as they stand, without passing them
  // through CleanField. A header with quotes, spaces or other case would not match this constant.
  // A row with fewer fields than the header has no entry at all for the missing columns, so a
  // lookup must allow for that.
  static constexpr std::string_view U_KEY_VALUE_T_VALUE = "Value";
  static constexpr std::string_view U_KEY_VALUE_T_VALUE_TYPE = "ValueType";
  // Parse skips a row whose first field is empty, whichever column that is. With the ID column
  // first, rows without an ID are therefore never loaded.
  static constexpr std::string_view U_KEY_STRING_T_ID = "ID";
  static constexpr std::string_view U_KEY_STRING_T_STRING = "String";
  static constexpr std::string_view U_KEY_STRING_T_REPLACE = "Replace";

  // Keys of the native layer's replies.
  static constexpr std::string_view U_KEY_DEVICE_CMD = "Cmd";
  static constexpr std::string_view U_KEY_DEVICE_MSG = "Msg";
  static constexpr std::string_view U_KEY_DEVICE_MR_VERSION = "Version";
  static constexpr std::string_view U_KEY_DEVICE_MR_RESULT = "Result";

  // --- resource paths: tables, configuration assets, consent texts, framework templates
  static constexpr std::string_view U_TABLE_PATH_G_COMMON_VALUE_TABLE = "Tables/Global/ValueInfo/G_ValueTable_Common";
  // Written without a file extension, since the resource manager tries the known ones itself.
  static constexpr std::string_view U_TABLE_PATH_G_COMMON_STRING_TABLE =
      "Tables/Global/StringInfo/G_StringTable_Common";
  // Returned by CLocalizer::LanguageTablePath for the country code "KR" alone.
  static constexpr std::string_view U_TABLE_PATH_G_KOREAN_COMMON_STRING_TABLE =
      "Tables/Global/StringInfo/G_StringTable_Common_Korean";
  // The fallback of CLocalizer::LanguageTablePath: every country code but "KR" ends here, an empty
  // one too.
  static constexpr std::string_view U_TABLE_PATH_G_ENGLISH_COMMON_STRING_TABLE =
      "Tables/Global/StringInfo/G_StringTable_Common_English";

  static constexpr std::string_view U_SCRIPTABLE_PATH_G_PROJECT_INFO_TABLE = "Scriptables/Global/G_ProjectInfoTable";
  static constexpr std::string_view U_SCRIPTABLE_PATH_G_PLUGIN_INFO_TABLE = "Scriptables/Global/G_PluginInfoTable";
  static constexpr std::string_view U_SCRIPTABLE_PATH_G_DEFINE_SYMBOL_TABLE = "Scriptables/Global/G_DefineSymbolTable";
  static constexpr std::string_view U_SCRIPTABLE_PATH_G_DEVICE_INFO_TABLE = "Scriptables/Global/G_DeviceInfoTable";
  static constexpr std::string_view U_SCRIPTABLE_PATH_G_BUILD_INFO_TABLE = "Scriptables/Global/G_BuildInfoTable";
  static constexpr std::string_view U_SCRIPTABLE_PATH_G_BUILD_OPTION_TABLE = "Scriptables/Global/G_BuildOptionTable";

  // "KO" is the language code, while B_KOREA_COUNTRY_CODE holds the country code "KR", so the
  // suffix cannot be made from the country code.
  static constexpr std::string_view AS_DATA_PATH_KOREAN_SERVICE_TEXT = "Datas/AgreeScene/AS_Service_KO";
  static constexpr std::string_view AS_DATA_PATH_KOREAN_PERSONAL_TEXT = "Datas/AgreeScene/AS_Personal_KO";
  static constexpr std::string_view AS_DATA_PATH_ENGLISH_SERVICE_TEXT = "Datas/AgreeScene/AS_Service_EN";
  static constexpr std::string_view AS_DATA_PATH_ENGLISH_PERSONAL_TEXT = "Datas/AgreeScene/AS_Personal_EN";

  static constexpr std::string_view U_OBJ_PATH_ALERT_POPUP = "Prefabs/Utility/Popup/U_AlertPopup";
  static constexpr std::string_view U_OBJ_PATH_TOAST_POPUP = "Prefabs/Utility/Popup/U_ToastPopup";
  static constexpr std::string_view U_OBJ_PATH_TOUCH_RESPONDER = "Prefabs/Utility/Responder/U_TouchResponder";
  static constexpr std::string_view U_OBJ_PATH_BG_SND = "Prefabs/Utility/Sound/U_BGSnd";
  static constexpr std::string_view U_OBJ_PATH_FX_SND = "Prefabs/Utility/Sound/U_FXSnd";
  static constexpr std::string_view IS_PATH_SCREEN_BLIND_UI = "Prefabs/InitScene/IS_ScreenBlindUI";
  // A bare object name among resource paths: it has no folder, unlike its neighbours.
  static constexpr std::string_view IS_NAME_BLIND_UI = "BlindUI";
  static constexpr std::string_view IS_PATH_SCREEN_BLIND_IMG = "Prefabs/InitScene/IS_ScreenBlindImg";
  static constexpr std::string_view SS_PATH_SCREEN_POPUP_UI = "Prefabs/SetupScene/SS_ScreenPopupUI";
  static constexpr std::string_view SS_PATH_SCREEN_TOPMOST_UI = "Prefabs/SetupScene/SS_ScreenTopmostUI";
  static constexpr std::string_view SS_PATH_SCREEN_ABSOLUTE_UI = "Prefabs/SetupScene/SS_ScreenAbsoluteUI";
  static constexpr std::string_view U_OBJ_PATH_SS_TIMER_MANAGER = "Prefabs/SetupScene/SS_TimerManager";

  // --- popups, the activity indicator and touch feedback
  static constexpr std::string_view U_OBJ_NAME_POPUP_CONTENT_ROOT = "Contents";
  static constexpr std::string_view U_OBJ_NAME_POPUP_CLOSE_BTN = "CloseBtn";
  static constexpr std::string_view U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER = "ActivityIndicatorTouchResponder";
  // The smallest positive float: "show at the end of this frame" rather than after a delay.
  static constexpr float U_DEF_DELAY_POPUP_SHOW_ANIMATION = std::numeric_limits<float>::denorm_min();
  static constexpr std::string_view U_KEY_ALERT_P_TITLE = "Title";
  static constexpr std::string_view U_KEY_ALERT_P_MSG = "Msg";
  static constexpr std::string_view U_KEY_ALERT_P_OK_BTN_TEXT = "OKBtnText";
  static constexpr std::string_view U_KEY_ALERT_P_CANCEL_BTN_TEXT = "CancelBtnText";
  static constexpr std::string_view U_SND_PATH_G_TOUCH_BEGAN = "Sounds/Global/G_TouchBegan";
  static constexpr std::string_view U_SND_PATH_G_TOUCH_ENDED = "Sounds/Global/G_TouchEnded";

  // --- text-table keys (the key text is the constant's name without "ST_KEY_")
  static constexpr std::string_view ST_KEY_BTN_CONTINUE = "BTN_CONTINUE";
  // A new key needs two more edits at ST_KEYS: its entry in the list and the array size, now 50.
  // One entry too many fails to compile, but a size larger than the list compiles and fills the
  // rest with empty views.
  static constexpr std::string_view ST_KEY_BTN_RESTART = "BTN_RESTART";
  static constexpr std::string_view ST_KEY_BTN_NEXT = "BTN_NEXT";
  static constexpr std::string_view ST_KEY_BTN_SKIN = "BTN_SKIN";
  static constexpr std::string_view ST_KEY_BTN_MAIN = "BTN_MAIN";
  static constexpr std::string_view ST_KEY_BTN_SUPPORT = "BTN_SUPPORT";
  static constexpr std::string_view ST_KEY_BTN_LANGUAGE = "BTN_LANGUAGE";
  static constexpr std::string_view ST_KEY_BTN_RATE = "BTN_RATE";
  // Some keys begin with another whole key, as here with BTN_RATE, or BTN_QUIT_CANCEL with
  // BTN_QUIT. Keys must be compared in full, since a prefix search would find both.
  static constexpr std::string_view ST_KEY_BTN_RATE_BIG = "BTN_RATE_BIG";
  static constexpr std::string_view ST_KEY_BTN_TUTORIAL = "BTN_TUTORIAL";
  static constexpr std::string_view ST_KEY_BTN_SETTING = "BTN_SETTING";
  static constexpr std::string_view ST_KEY_BTN_STORE = "BTN_STORE";
  static constexpr std::string_view ST_KEY_BTN_BGM = "BTN_BGM";
  static constexpr std::string_view ST_KEY_BTN_SOUND = "BTN_SOUND";
  static constexpr std::string_view ST_KEY_BTN_VIBRATE = "BTN_VIBRATE";
  static constexpr std::string_view ST_KEY_BTN_CANCEL = "BTN_CANCEL";
  static constexpr std::string_view ST_KEY_BTN_APPLY = "BTN_APPLY";
  static constexpr std::string_view ST_KEY_BTN_STOP = "BTN_STOP";
  static constexpr std::string_view ST_KEY_BTN_FREE = "BTN_FREE";
  static constexpr std::string_view ST_KEY_BTN_OK = "BTN_OK";
  static constexpr std::string_view ST_KEY_BTN_BACK = "BTN_BACK";
  static constexpr std::string_view ST_KEY_BTN_LIST = "BTN_LIST";
  static constexpr std::string_view ST_KEY_BTN_QUIT = "BTN_QUIT";
  static constexpr std::string_view ST_KEY_BTN_QUIT_CANCEL = "BTN_QUIT_CANCEL";
  static constexpr std::string_view ST_KEY_BTN_MORE = "BTN_MORE";
  // CLocalizer reads its key as text from the m_oKey field of scene and template files. Renaming a
  // key therefore means changing the tables and those files as well as the constant.
  static constexpr std::string_view ST_KEY_TAB_SKIN = "TAB_SKIN";
  static constexpr std::string_view ST_KEY_TAB_TILE = "TAB_TILE";
  static constexpr std::string_view ST_KEY_TAB_SETTING = "TAB_SETTING";
  static constexpr std::string_view ST_KEY_TAB_TUTORIAL = "TAB_TUTORIAL";
  static constexpr std::string_view ST_KEY_TAB_STOP = "TAB_STOP";
  static constexpr std::string_view ST_KEY_TAB_STORE = "TAB_STORE";
  static constexpr std::string_view ST_KEY_TAB_COIN = "TAB_COIN";
  static constexpr std::string_view ST_KEY_TAB_VICTORY = "TAB_VICTORY";
  static constexpr std::string_view ST_KEY_TAB_FAIL = "TAB_FAIL";
  static constexpr std::string_view ST_KEY_TAB_NOTICE = "TAB_NOTICE";
  static constexpr std::string_view ST_KEY_TAB_UNDO = "TAB_UNDO";
  static constexpr std::string_view ST_KEY_TAB_HINT = "TAB_HINT";
  static constexpr std::string_view ST_KEY_TAB_SHUFFLE = "TAB_SHUFFLE";
  static constexpr std::string_view ST_KEY_TAB_TILE_EMPTY = "TAB_TILE_EMPTY";
  // The tutorial keys count from 1, with the digit directly after the word: a zero-based page 0
  // belongs to "DESC_TUTORIAL1" and page 3 to "DESC_TUTORIAL4".
  static constexpr std::string_view ST_KEY_DESC_TUTORIAL1 = "DESC_TUTORIAL1";
  static constexpr std::string_view ST_KEY_DESC_TUTORIAL2 = "DESC_TUTORIAL2";
  static constexpr std::string_view ST_KEY_DESC_TUTORIAL3 = "DESC_TUTORIAL3";
  static constexpr std::string_view ST_KEY_DESC_TUTORIAL4 = "DESC_TUTORIAL4";
  static constexpr std::string_view ST_KEY_DESC_UNLOCK_SKIN = "DESC_UNLOCK_SKIN";
  static constexpr std::string_view ST_KEY_DESC_EXIT_GAME = "DESC_EXIT_GAME";
  static constexpr std::string_view ST_KEY_DESC_TILE_EMPTY = "DESC_TILE_EMPTY";
  static constexpr std::string_view ST_KEY_DESC_GOLD_EMPTY = "DESC_GOLD_EMPTY";
  static constexpr std::string_view ST_KEY_NOTICE_ADS = "NOTICE_ADS";
  static constexpr std::string_view ST_KEY_RSRT_LOSE = "RSRT_LOSE";
  static constexpr std::string_view ST_KEY_RSRT_WIN = "RSRT_WIN";

  // Every key above, for checks over the shipped tables.
  static constexpr std::array<std::string_view, 50> ST_KEYS = {
      ST_KEY_BTN_CONTINUE,   ST_KEY_BTN_RESTART,     ST_KEY_BTN_NEXT,        ST_KEY_BTN_SKIN,
      ST_KEY_BTN_MAIN,       ST_KEY_BTN_SUPPORT,     ST_KEY_BTN_LANGUAGE,    ST_KEY_BTN_RATE,
      ST_KEY_BTN_RATE_BIG,   ST_KEY_BTN_TUTORIAL,    ST_KEY_BTN_SETTING,     ST_KEY_BTN_STORE,
      ST_KEY_BTN_BGM,        ST_KEY_BTN_SOUND,       ST_KEY_BTN_VIBRATE,     ST_KEY_BTN_CANCEL,
      ST_KEY_BTN_APPLY,      ST_KEY_BTN_STOP,        ST_KEY_BTN_FREE,        ST_KEY_BTN_OK,
      ST_KEY_BTN_BACK,       ST_KEY_BTN_LIST,        ST_KEY_BTN_QUIT,        ST_KEY_BTN_QUIT_CANCEL,
      ST_KEY_BTN_MORE,       ST_KEY_TAB_SKIN,        ST_KEY_TAB_TILE,        ST_KEY_TAB_SETTING,
      ST_KEY_TAB_TUTORIAL,   ST_KEY_TAB_STOP,        ST_KEY_TAB_STORE,       ST_KEY_TAB_COIN,
      ST_KEY_TAB_VICTORY,    ST_KEY_TAB_FAIL,        ST_KEY_TAB_NOTICE,      ST_KEY_TAB_UNDO,
      ST_KEY_TAB_HINT,       ST_KEY_TAB_SHUFFLE,     ST_KEY_TAB_TILE_EMPTY,  ST_KEY_DESC_TUTORIAL1,
      ST_KEY_DESC_TUTORIAL2, ST_KEY_DESC_TUTORIAL3,  ST_KEY_DESC_TUTORIAL4,  ST_KEY_DESC_UNLOCK_SKIN,
      ST_KEY_DESC_EXIT_GAME, ST_KEY_DESC_TILE_EMPTY, ST_KEY_DESC_GOLD_EMPTY, ST_KEY_NOTICE_ADS,
      ST_KEY_RSRT_LOSE,      ST_KEY_RSRT_WIN};
};
